/*
 * Implements the concrete controls on top of Control's compare, store and notify pattern. A text
 * change reaches TextField::TextChanged, which settles the caret and selection and then calls
 * FieldTextChanged, where an edit updates its up-down and raises OnChange, and a combo box looks
 * up its item. An edit and its up-down point at each other and pass values both ways; this ends
 * because FollowText moves the position without writing text back.
 */
#include "toolkit/controls.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "text/convert.h"
#include "text/utf8.h"
#include "toolkit/application.h"
#include "toolkit/form.h"

namespace zardi {

namespace {

// Clamped before the cast, so a large value stops at the end of the 16-bit range: 40000 becomes
// 32767 instead of turning negative.
std::int16_t To16(int v) {
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// --- Label

Label::Label(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::Label, std::move(name)) {}

void Label::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  Notify(Prop::Bounds);
}

// --- TextField

bool IsTextField(const Control& c) { return dynamic_cast<const TextField*>(&c) != nullptr; }

TextField::TextField(Form* form, Control* parent, ControlKind kind, std::string name)
    : Control(form, parent, kind, std::move(name)) {}

// Positions count characters while substr counts bytes, so the byte offset comes from the size of
// the first prefix. For "añb" with start 1 and length 1 the prefixes are "a" and "añ", which
// leaves "ñ".
std::string TextField::SelText() const {
  const std::string before = utf8::Prefix(Text(), static_cast<std::size_t>(selStart_));
  const std::string through = utf8::Prefix(Text(), static_cast<std::size_t>(Caret()));
  return through.substr(before.size());
}

void TextField::SetSelection(int start, int length) {
  const int size = static_cast<int>(utf8::Length(Text()));
  // The start is cut first, because the room left for the length depends on it: in a text of 5
  // characters, (3, 10) becomes (3, 2) and (9, 1) becomes (5, 0).
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  Notify(Prop::Selection);
}

void TextField::SelectAll() { SetSelection(0, static_cast<int>(utf8::Length(Text()))); }

void TextField::TextChanged() {
  const bool typedIn = Focused() && OwnerForm().App().ActiveForm() == &OwnerForm();
  const int size = static_cast<int>(utf8::Length(Text()));
  // Caret() still includes the old selLength_, so this must come before the reset below. In a
  // field being typed in, start 2 and length 3 with a new text of 4 characters put the caret at 4.
  selStart_ = typedIn ? std::min(Caret(), size) : 0;
  selLength_ = 0;
  FieldTextChanged();
}

// --- Edit

Edit::Edit(Form* form, Control* parent, std::string name)
    : TextField(form, parent, ControlKind::Edit, std::move(name)) {}

void Edit::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Notify(Prop::ReadOnly);
}

void Edit::SetMaxLength(int n) {
  n = std::max(n, 0);
  if (n == maxLength_) return;
  maxLength_ = n;
  Notify(Prop::MaxLength);
}

void Edit::SetPasswordChar(char c) {
  if (c == passwordChar_) return;
  passwordChar_ = c;
  Notify(Prop::PasswordChar);
}

std::string Edit::DisplayText() const {
  if (passwordChar_ == '\0') return Text();
  return std::string(utf8::Length(Text()), passwordChar_);
}

void Edit::FieldTextChanged() {
  // The up-down follows first, so that a change handler reading its position sees the new one.
  if (associate_ != nullptr) associate_->FollowText(Text());
  Fire(OnChange);
}

// --- ComboBox

ComboBox::ComboBox(Form* form, Control* parent, std::string name)
    : TextField(form, parent, ControlKind::ComboBox, std::move(name)) {}

int ComboBox::IndexOf(const std::string& text) const {
  const auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::SetItems(std::vector<std::string> items) {
  if (items == items_) return;
  items_ = std::move(items);
  Notify(Prop::Items);
  // Looked up afresh by text, so among equal items the first wins: if the last of "a", "b", "a"
  // was chosen, a new list starting with "a" moves the index from 2 to 0.
  const int index = IndexOf(Text());
  if (index != itemIndex_) {
    itemIndex_ = index;
    Notify(Prop::ItemIndex);
  }
}

void ComboBox::SetItemIndex(int i) {
  if (i < 0 || i >= static_cast<int>(items_.size())) i = -1;
  // The index is stored before the text is set, so that FieldTextChanged finds the item already
  // matching and keeps it. In "a", "b", "a", going from "b" to index 2 would otherwise end at 0,
  // the first match.
  if (i != itemIndex_) {
    itemIndex_ = i;
    Notify(Prop::ItemIndex);
  }
  SetText(i < 0 ? std::string() : items_[static_cast<std::size_t>(i)]);
}

void ComboBox::FieldTextChanged() {
  // Keep the chosen item when it shows this text (the list may hold the same text twice).
  if (itemIndex_ >= 0 && items_[static_cast<std::size_t>(itemIndex_)] == Text()) return;
  const int index = IndexOf(Text());
  if (index != itemIndex_) {
    itemIndex_ = index;
    Notify(Prop::ItemIndex);
  }
}

// --- UpDown

UpDown::UpDown(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::UpDown, std::move(name)) {}

void UpDown::SetMin(int v) {
  const std::int16_t m = To16(v);
  if (m == min_) return;
  min_ = m;
  Notify(Prop::Range);
}

void UpDown::SetMax(int v) {
  const std::int16_t m = To16(v);
  if (m == max_) return;
  max_ = m;
  Notify(Prop::Range);
}

void UpDown::SetWrap(bool v) {
  if (v == wrap_) return;
  wrap_ = v;
  Notify(Prop::Range);
}

void UpDown::SetPosition(int v) {
  // Min may lie above Max, and std::clamp needs its bounds in order. The result lies between two
  // 16-bit numbers, so the cast loses nothing.
  const int lo = std::min<int>(min_, max_);
  const int hi = std::max<int>(min_, max_);
  const auto p = static_cast<std::int16_t>(std::clamp(v, lo, hi));
  if (p != position_) {
    position_ = p;
    Notify(Prop::Position);
  }
  // Always rewritten, so the edit shows the position even after the user typed something else;
  // the edit itself reports a change only when its text differs.
  if (associate_ != nullptr) associate_->SetText(IntToStr(position_));
}

void UpDown::Step(int delta) {
  const int lo = std::min<int>(min_, max_);
  const int hi = std::max<int>(min_, max_);
  // With Wrap set, overshooting goes to the opposite end whatever the excess: in 0..100, 98 plus 5
  // gives 0, not 2. Otherwise SetPosition clamps it to 100.
  int next = position_ + delta;
  if (wrap_) {
    if (next > hi) next = lo;
    if (next < lo) next = hi;
  }
  SetPosition(next);
}

void UpDown::SetAssociate(Edit* edit) {
  if (edit == associate_) return;
  // Each side has at most one partner, so old pairs are undone before the new one is complete; a
  // stale pointer would keep an up-down writing into an edit it is no longer paired with.
  if (associate_ != nullptr) associate_->associate_ = nullptr;
  associate_ = edit;
  if (edit == nullptr) return;
  if (edit->associate_ != nullptr) edit->associate_->associate_ = nullptr;
  edit->associate_ = this;
  edit->SetText(IntToStr(position_));
}

void UpDown::ShowPosition() {
  if (associate_ != nullptr) associate_->SetText(IntToStr(position_));
}

// Clamped, not ignored: a figure typed key by key passes through texts outside the range ("3"
// on the way to "30"), and only a rule that depends on the text alone ends at the same position
// however the text came about.
void UpDown::FollowText(const std::string& text) {
  const std::optional<int> v = ParseInt(text);
  if (!v) return;
  const auto p = static_cast<std::int16_t>(
      std::clamp(*v, std::min<int>(min_, max_), std::max<int>(min_, max_)));
  if (p == position_) return;
  // Stored directly, not through SetPosition, which would rewrite the edit while the user types:
  // in 10..50, "3" sets the position to 10 but the text stays "3", and "30" then gives 30.
  position_ = p;
  Notify(Prop::Position);
}

// --- CheckBox

CheckBox::CheckBox(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::CheckBox, std::move(name)) {}

void CheckBox::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notify(Prop::Checked);
  // The new state is already stored, so a handler reads the state after the change.
  Fire(OnClick);
}

// --- Button, BitBtn

Button::Button(Form* form, Control* parent, std::string name)
    : Button(form, parent, ControlKind::Button, std::move(name)) {}

Button::Button(Form* form, Control* parent, ControlKind kind, std::string name)
    : Control(form, parent, kind, std::move(name)) {}

void Button::SetModalResult(zardi::ModalResult r) {
  if (r == modalResult_) return;
  modalResult_ = r;
  Notify(Prop::ButtonKind);
}

void Button::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Notify(Prop::ButtonKind);
}

void Button::SetCancel(bool v) {
  if (v == cancel_) return;
  cancel_ = v;
  Notify(Prop::ButtonKind);
}

void Button::Click() {
  // The result is set before the handler runs, so the handler may still change it.
  if (modalResult_ != ModalResult::None) OwnerForm().SetModalResult(modalResult_);
  Fire(OnClick);
}

BitBtn::BitBtn(Form* form, Control* parent, std::string name)
    : Button(form, parent, ControlKind::BitBtn, std::move(name)) {}

void BitBtn::SetGlyphKind(BitBtnKind k) {
  if (k != glyphKind_) {
    glyphKind_ = k;
    Notify(Prop::ButtonKind);
  }
  // Runs even when the kind is unchanged, so setting Ok again restores a caption or result changed
  // since. Custom leaves caption, result and flags as they are.
  switch (k) {
    case BitBtnKind::Ok:
      SetCaption("OK");
      SetModalResult(ModalResult::Ok);
      SetDefault(true);
      break;
    case BitBtnKind::Cancel:
      SetCaption("Cancel");
      SetModalResult(ModalResult::Cancel);
      SetCancel(true);
      break;
    case BitBtnKind::Custom:
      break;
  }
}

// --- containers

GroupBox::GroupBox(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::GroupBox, std::move(name)) {}

Panel::Panel(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::Panel, std::move(name)) {}

// --- Image

Image::Image(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::Image, std::move(name)) {
  canvas_.SetChangedCallback([this] { Notify(Prop::Canvas); });
}

// Not reached when only the position changes, so moving an image leaves its canvas alone.
void Image::Resized() { canvas_.SetSize(Width(), Height()); }

// --- ProgressBar

ProgressBar::ProgressBar(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::ProgressBar, std::move(name)) {}

void ProgressBar::SetMin(int v) {
  if (v == min_) return;
  min_ = v;
  Notify(Prop::Range);
}

void ProgressBar::SetMax(int v) {
  if (v == max_) return;
  max_ = v;
  Notify(Prop::Range);
}

void ProgressBar::SetPosition(int v) {
  // The ends are put in order first, as in UpDown. A later range change does not move the
  // position; it is clamped on the next call.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == position_) return;
  position_ = v;
  Notify(Prop::Position);
}

// --- WebView

WebView::WebView(Form* form, Control* parent, std::string name)
    : Control(form, parent, ControlKind::WebView, std::move(name)) {}

void WebView::Navigate(const std::string& url, std::shared_ptr<const DrawnPage> page) {
  url_ = url;
  page_ = std::move(page);
  ++navigations_;
  // Address, page and count are in place before the report, so a renderer reading them sees the
  // whole navigation.
  Notify(Prop::Url);
}

}  // namespace zardi
