#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/events.h"
#include "toolkit/font.h"

namespace zardi {

class Form;

enum class ControlKind {
  Form,
  Label,
  Edit,
  ComboBox,
  UpDown,
  CheckBox,
  Button,
  BitBtn,
  GroupBox,
  Panel,
  Image,
  ProgressBar,
  WebView,
};
const char* ControlKindName(ControlKind kind);  // "Form", "Label", "Edit", ...

// What a renderer must refresh after the program changed a control. Only real changes are
// reported.
enum class Prop {
  Text,  // also Caption
  Bounds,
  Visible,
  Enabled,
  Hint,  // hint text or ShowHint
  Font,
  Color,
  TabStop,
  ReadOnly,
  MaxLength,
  PasswordChar,
  Items,
  ItemIndex,
  Selection,  // an edit's or a combo box's caret and selection (SelStart, SelLength)
  Position,
  Range,  // Min, Max, Wrap
  Checked,
  Canvas,
  Url,
  Focus,        // on a form: its focused control changed (ActiveControl)
  Active,       // on a form: it became the application's active form
  ButtonKind,   // Default, Cancel, ModalResult or the kind of a bit button
  BorderStyle,  // on a form
  Created,      // on a form: it has been built (its OnCreate runs next); read it whole
};

class Control;

// One notification to a renderer: `control` changed in `prop`. For a form's own properties
// (caption, place, visibility, focus, activation) `control` is the form itself.
struct Change {
  Form* form = nullptr;
  Control* control = nullptr;
  Prop prop = Prop::Text;
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const Bounds& o) const { return !(*this == o); }
};

// Something a form owns and finds by name: a control, or a file dialog.
class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  const std::string& Name() const { return name_; }
  Form& OwnerForm() const { return *form_; }

 protected:
  Component(Form* form, std::string name) : form_(form), name_(std::move(name)) {}

 private:
  Form* form_;
  std::string name_;
};

// The state every control shares. Setters change the state and tell the renderer; they never
// check whether the control is usable: that only limits the user.
class Control : public Component {
 public:
  ControlKind Kind() const { return kind_; }
  // nullptr for a form; every other control has its container (the form, a panel, a group box).
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  const Bounds& Place() const { return bounds_; }
  void SetBounds(const Bounds& b);
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);

  // The control's own flags; Showing and Usable take the containers into account.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Showing() const;  // visible, and so is every container up to the form
  bool Usable() const;   // showing, and enabled with every container up to the form
  // Visible with every container below the form, whether the form itself is shown or not: what
  // a view builds with the form's window.
  bool ShowingInForm() const;
  // Whether the control is `root` or inside it.
  bool IsWithin(const Control& root) const;

  // Caption and Text are one property. Controls without a text (an up-down, an image, ...)
  // keep it but show nothing.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);

  const zardi::Font& Font() const { return font_; }
  void SetFont(const zardi::Font& f);
  void SetFontColor(Color c);
  void SetFontBold(bool v);
  void SetFontItalic(bool v);
  void SetFontUnderline(bool v);
  void SetFontHeight(int h);

  zardi::Color Color() const { return color_; }
  void SetColor(zardi::Color c);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // Whether the control can hold the focus at all (edits, combo boxes, check boxes, buttons).
  bool Focusable() const;
  bool Focused() const;

  // Events every kind may raise; which ones the user can trigger depends on the kind.
  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  NotifyEvent OnEnter;
  NotifyEvent OnExit;
  MouseMoveEvent OnMouseMove;

  // Runs a handler with this control as the sender, unless the form is still being built
  // (handlers never run while a form's constructor sets up its controls).
  void Fire(const NotifyEvent& handler);
  void FireMouseMove(int x, int y);

 protected:
  // Forms pass a null parent; every other control is created by Form::Add.
  Control(Form* form, Control* parent, ControlKind kind, std::string name);

  void Notify(Prop prop);
  // Runs after Text changed; edits raise OnChange here, combo boxes follow with ItemIndex.
  virtual void TextChanged() {}
  // Runs after Width or Height changed.
  virtual void Resized() {}

 private:
  friend class Form;

  ControlKind kind_;
  Control* parent_;
  std::vector<Control*> children_;
  Bounds bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  zardi::Font font_;
  zardi::Color color_ = clBtnFace;
  bool tabStop_ = false;
};

// Going up from `c` while `has` says no: the last control passed, the outermost one without it;
// null when `c` has it. A view that builds its windows only when they are needed builds from
// there down.
template <typename Has>
const Control* OutermostWithout(const Control& c, Has has) {
  const Control* root = nullptr;
  for (const Control* p = &c; p != nullptr && !has(*p); p = p->Parent()) root = p;
  return root;
}

}  // namespace zardi
