#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/ports.h"

namespace zardi {

class UpDown;

// Every control below is created by Form::Add<T>(name, parent, bounds); constructors take the
// same arguments and are only meant for that.

class Label : public Control {
 public:
  Label(Form* form, Control* parent, std::string name);
  // The renderer sizes an auto-sized label to its text; Width and Height stay as set.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);

 private:
  bool autoSize_ = true;
};

// What an edit and a combo box share: a text the user types into, with a caret and a selection
// in it, counted in characters. The caret stands at the selection's end, as selecting all puts
// it. Typing replaces the selection, so a field that selects its text on entry is typed over.
class TextField : public Control {
 public:
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  int Caret() const { return selStart_ + selLength_; }
  std::string SelText() const;
  // Cut to the text; tells the renderer when it moved.
  void SetSelection(int start, int length);
  void SelectAll();

 protected:
  TextField(Form* form, Control* parent, ControlKind kind, std::string name);
  // A new text loses its selection. The caret stays where the user has it in a field being
  // typed in (focused on the active form), else it goes to the start, so that a long figure
  // shows its first digits; a renderer places its own caret by the same rule, so this is not
  // reported.
  void TextChanged() final;
  virtual void FieldTextChanged() {}

 private:
  int selStart_ = 0;
  int selLength_ = 0;
};

// Whether the user types into the control (an edit or a combo box).
bool IsTextField(const Control& c);

class Edit : public TextField {
 public:
  Edit(Form* form, Control* parent, std::string name);

  // Setting the text (SetText) raises OnChange when the text really changes, whoever sets it.
  NotifyEvent OnChange;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // The most characters the user can type; 0 means no limit. The program may set any text.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  // Shown in place of every character when not '\0'.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  // What the edit shows: the text, or one PasswordChar per character.
  std::string DisplayText() const;

  // The up-down control that shows its position here, if any (UpDown::SetAssociate).
  UpDown* Associate() const { return associate_; }

 protected:
  void FieldTextChanged() override;

 private:
  friend class UpDown;
  bool readOnly_ = false;
  int maxLength_ = 0;
  char passwordChar_ = '\0';
  UpDown* associate_ = nullptr;
};

// A drop-down list with an editable text.
class ComboBox : public TextField {
 public:
  ComboBox(Form* form, Control* parent, std::string name);

  // Raised only by the user: picking an item or typing. The program's SetItemIndex and
  // SetText raise nothing.
  NotifyEvent OnChange;

  const std::vector<std::string>& Items() const { return items_; }
  // Keeps the text; the item index follows it (its item, or -1).
  void SetItems(std::vector<std::string> items);
  int ItemIndex() const { return itemIndex_; }
  // Shows item i, or an empty text for -1 and any index outside the list.
  void SetItemIndex(int i);
  // Index of the item equal to text (exactly, first match), or -1.
  int IndexOf(const std::string& text) const;

 protected:
  void FieldTextChanged() override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

// Arrow buttons that step a 16-bit position within Min..Max and show it in an associated edit.
class UpDown : public Control {
 public:
  UpDown(Form* form, Control* parent, std::string name);

  int Min() const { return min_; }
  int Max() const { return max_; }
  // Range values are cut to 16 bits; changing the range leaves the position and the edit alone.
  void SetMin(int v);
  void SetMax(int v);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v);

  int Position() const { return position_; }
  // Clamps to the range and writes the position into the associated edit, which raises that
  // edit's OnChange when its text changes.
  void SetPosition(int v);
  // One arrow step as a click makes it: clamped, or wrapped around when Wrap is set.
  void Step(int delta);

  Edit* Associate() const { return associate_; }
  // Pairs the up-down with an edit (or none); the edit then shows the position.
  void SetAssociate(Edit* edit);
  // The edit shows the position again, whatever the user typed there; the focus leaving the
  // edit does this.
  void ShowPosition();

 private:
  friend class Edit;
  // The associated edit's text changed: a number becomes the position, one outside the range
  // the nearer end of it. Any other text leaves the position.
  void FollowText(const std::string& text);

  std::int16_t min_ = 0;
  std::int16_t max_ = 100;
  std::int16_t position_ = 0;
  bool wrap_ = false;
  Edit* associate_ = nullptr;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, Control* parent, std::string name);
  bool Checked() const { return checked_; }
  // Raises OnClick when the state really changes, whoever sets it.
  void SetChecked(bool v);

 private:
  bool checked_ = false;
};

class Button : public Control {
 public:
  Button(Form* form, Control* parent, std::string name);

  // A click first sets the form's ModalResult to this (when not None), then raises OnClick.
  zardi::ModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(zardi::ModalResult r);
  // Enter on the form presses the default button.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);

  // What a click does, without moving the focus.
  void Click();

 protected:
  Button(Form* form, Control* parent, ControlKind kind, std::string name);

 private:
  zardi::ModalResult modalResult_ = ModalResult::None;
  bool default_ = false;
  bool cancel_ = false;
};

enum class BitBtnKind { Custom, Ok, Cancel };

// A button with a glyph; the standard kinds come with their caption, result and glyph.
class BitBtn : public Button {
 public:
  BitBtn(Form* form, Control* parent, std::string name);
  BitBtnKind GlyphKind() const { return glyphKind_; }
  // Ok: caption "OK", result Ok, default button. Cancel: caption "Cancel", result Cancel,
  // cancel button. Custom changes nothing else.
  void SetGlyphKind(BitBtnKind k);

 private:
  BitBtnKind glyphKind_ = BitBtnKind::Custom;
};

class GroupBox : public Control {
 public:
  GroupBox(Form* form, Control* parent, std::string name);
};

class Panel : public Control {
 public:
  Panel(Form* form, Control* parent, std::string name);
};

class Image : public Control {
 public:
  Image(Form* form, Control* parent, std::string name);
  zardi::Canvas& Canvas() { return canvas_; }
  const zardi::Canvas& Canvas() const { return canvas_; }

 protected:
  void Resized() override;

 private:
  zardi::Canvas canvas_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form* form, Control* parent, std::string name);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int Position() const { return position_; }
  // Clamped to the range.
  void SetPosition(int v);

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

// A page the program draws itself, for a view that has no browser to embed: how tall it is at a
// width, and the part of it from `scrollY` down drawn onto a canvas sized as the visible part
// (the page's width, the view's height).
class DrawnPage {
 public:
  virtual ~DrawnPage() = default;
  virtual int Height(int width) const = 0;
  virtual void Draw(Canvas& canvas, int scrollY) const = 0;
};

// An embedded web page. It remembers where it was sent, and may carry the same page drawn by the
// program; a view with a browser loads the address, one without draws the page (see
// Application::ViewDrawsPages).
class WebView : public Control {
 public:
  WebView(Form* form, Control* parent, std::string name);
  const std::string& Url() const { return url_; }
  // Every call counts as a new navigation, also to the same address (a rewritten file). A
  // navigation without a drawn page leaves the view none.
  void Navigate(const std::string& url, std::shared_ptr<const DrawnPage> page = nullptr);
  int Navigations() const { return navigations_; }
  const DrawnPage* Page() const { return page_.get(); }

 private:
  std::string url_;
  std::shared_ptr<const DrawnPage> page_;
  int navigations_ = 0;
};

}  // namespace zardi
