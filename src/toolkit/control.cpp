/*
 * Holds the state controls share and changes it by one pattern: a setter compares the new value
 * with the stored one, returns if they match, otherwise stores it and reports the change to the
 * owning form through Notify. Size and text changes then run a virtual hook, Resized or
 * TextChanged, so derived classes react after the report. Visibility and usability are answered by
 * walking up the parent chain. Handlers run through Fire and FireMouseMove, which do nothing while
 * the form is loading.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"

namespace zardi {

const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Form:
      return "Form";
    case ControlKind::Label:
      return "Label";
    case ControlKind::Edit:
      return "Edit";
    case ControlKind::ComboBox:
      return "ComboBox";
    case ControlKind::UpDown:
      return "UpDown";
    case ControlKind::CheckBox:
      return "CheckBox";
    case ControlKind::Button:
      return "Button";
    case ControlKind::BitBtn:
      return "BitBtn";
    case ControlKind::GroupBox:
      return "GroupBox";
    case ControlKind::Panel:
      return "Panel";
    case ControlKind::Image:
      return "Image";
    case ControlKind::ProgressBar:
      return "ProgressBar";
    case ControlKind::WebView:
      return "WebView";
  }
  return "?";
}

namespace {

// Kinds not listed take the default and cannot hold the focus, so a new kind needs a case here to
// become focusable. The constructor also uses the answer as the initial tab stop.
bool FocusableKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::BitBtn:
      return true;
    default:
      return false;
  }
}

}  // namespace

Control::Control(Form* form, Control* parent, ControlKind kind, std::string name)
    : Component(form, std::move(name)),
      kind_(kind),
      parent_(parent),
      color_(kind == ControlKind::Edit || kind == ControlKind::ComboBox ? clWindow : clBtnFace),
      tabStop_(FocusableKind(kind)) {}

void Control::Notify(Prop prop) { OwnerForm().Changed(prop, this); }

void Control::SetBounds(const Bounds& b) {
  if (b == bounds_) return;
  // Compared before bounds_ is overwritten, since the old size is gone afterwards. Moving {10, 10,
  // 80, 20} to {15, 10, 80, 20} is reported but does not run Resized.
  const bool resized = b.width != bounds_.width || b.height != bounds_.height;
  bounds_ = b;
  Notify(Prop::Bounds);
  if (resized) Resized();
}

void Control::SetLeft(int v) { SetBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
void Control::SetTop(int v) { SetBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
void Control::SetWidth(int v) { SetBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
void Control::SetHeight(int v) { SetBounds({bounds_.left, bounds_.top, bounds_.width, v}); }

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notify(Prop::Visible);
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notify(Prop::Enabled);
}

bool Control::Showing() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::Usable() const {
  if (!Showing()) return false;
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

// Stops before the form, so a hidden form does not count; called on a form it is true at once.
bool Control::ShowingInForm() const {
  for (const Control* c = this; c != nullptr && c->kind_ != ControlKind::Form; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::IsWithin(const Control& root) const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c == &root) return true;
  }
  return false;
}

void Control::SetText(const std::string& text) {
  if (text == text_) return;
  // Stored before the report and the hook, because a change handler run from TextChanged may read
  // the text or set it again.
  text_ = text;
  Notify(Prop::Text);
  TextChanged();
}

void Control::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Notify(Prop::Hint);
}

void Control::SetShowHint(bool v) {
  if (v == showHint_) return;
  showHint_ = v;
  Notify(Prop::Hint);
}

void Control::SetFont(const zardi::Font& f) {
  if (f == font_) return;
  font_ = f;
  Notify(Prop::Font);
}

// The single-attribute font setters edit a copy and hand it to SetFont, whose comparison with
// font_ then still sees the old value and drops a call that changes nothing.
void Control::SetFontColor(zardi::Color c) {
  zardi::Font f = font_;
  f.color = c;
  SetFont(f);
}

void Control::SetFontBold(bool v) {
  zardi::Font f = font_;
  f.bold = v;
  SetFont(f);
}

void Control::SetFontItalic(bool v) {
  zardi::Font f = font_;
  f.italic = v;
  SetFont(f);
}

void Control::SetFontUnderline(bool v) {
  zardi::Font f = font_;
  f.underline = v;
  SetFont(f);
}

void Control::SetFontHeight(int h) {
  zardi::Font f = font_;
  f.height = h;
  SetFont(f);
}

void Control::SetColor(zardi::Color c) {
  if (c == color_) return;
  color_ = c;
  Notify(Prop::Color);
}

void Control::SetTabStop(bool v) {
  if (v == tabStop_) return;
  tabStop_ = v;
  Notify(Prop::TabStop);
}

bool Control::Focusable() const { return FocusableKind(kind_); }

bool Control::Focused() const { return OwnerForm().ActiveControl() == this; }

// The handler is copied first: it may rebind the very event that runs it.
void Control::Fire(const NotifyEvent& handler) {
  // An event raised while loading is dropped, not kept for later.
  if (!handler || OwnerForm().Loading()) return;
  const NotifyEvent run = handler;
  run(this);
}

void Control::FireMouseMove(int x, int y) {
  if (!OnMouseMove || OwnerForm().Loading()) return;
  const MouseMoveEvent run = OnMouseMove;
  run(this, x, y);
}

}  // namespace zardi
