#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/file_dialog.h"
#include "toolkit/ports.h"

namespace zardi {

class Application;

enum class BorderStyle { Sizeable, Single, Dialog };

// A window. A form of the program derives from it, creates its controls in its constructor
// with Add<T> and binds their events to its member functions:
//
//   TForm4::TForm4(Application& app) : Form(app, "Form4") {
//     SetBounds({335, 260, 249, 101});
//     Edit1 = Add<Edit>("Edit1", {40, 35, 73, 21});
//     Edit1->SetMaxLength(4);
//     BitBtn1 = Add<BitBtn>("BitBtn1", {136, 32, 75, 25});
//     BitBtn1->SetGlyphKind(BitBtnKind::Ok);
//     BitBtn1->OnClick = Bind(this, &TForm4::BitBtn1Click);
//     OnCreate = Bind(this, &TForm4::FormCreate);
//   }
//
// and is created with Application::CreateForm<TForm4>(). Until the constructor has returned no
// handler runs, so properties and handlers may be set in any order; OnCreate runs right after.
// Left/Top/Width/Height of a form are its outer place and size on the screen.
class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  Application& App() const { return *app_; }

  // Creates a control inside `parent` (the form or one of its containers). Parents come before
  // their children, so Controls() lists containers first. A control starts with its parent's
  // font and ShowHint. Names are unique per form; a repeated one throws std::logic_error.
  template <class T>
  T* Add(std::string name, Control& parent, const Bounds& bounds = {});
  template <class T>
  T* Add(std::string name, const Bounds& bounds = {}) {
    return Add<T>(std::move(name), *this, bounds);
  }
  FileDialog* AddFileDialog(std::string name, FileDialog::Kind kind);

  Control* FindControl(std::string_view name) const;
  Component* FindComponent(std::string_view name) const;
  // Every control of the form except the form itself, in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }

  NotifyEvent OnCreate;
  NotifyEvent OnActivate;
  NotifyEvent OnDestroy;
  // Asked before the form closes (not when a modal form ends by a button): false keeps it open.
  std::function<bool()> OnCloseQuery;

  // A key that runs a handler wherever the focus is on the form, named as the key is labelled
  // ("F9"); the sender is the form.
  void SetShortcut(std::string key, NotifyEvent handler);
  const NotifyEvent* FindShortcut(std::string_view key) const;

  // The focused control of this form, kept while another form is active. Moving the focus
  // raises OnExit of the control that had it, then OnEnter of the new one; an edit or a combo
  // box that gets it selects its whole text. An up-down's edit shows the position again as the
  // focus leaves it, before its OnExit. An OnExit that ends in a conversion error keeps the focus
  // where it was, with the text selected, and the error goes on to the caller.
  Control* ActiveControl() const { return active_; }
  void SetActiveControl(Control* control) { MoveFocus(control, FocusBy::Code); }
  // Where the focus goes when it leaves `from`: the next usable control in tab order with a tab
  // stop, else any other usable focusable control, else nullptr.
  Control* NextFocusTarget(const Control* from) const;
  // Where Shift+Tab takes the focus from `from`: the usable control with a tab stop before it
  // in tab order, from the last one round when it is the first; nullptr when there is none.
  Control* PreviousFocusTarget(const Control* from) const;
  // Every control of the form in tab order: depth first, siblings in creation order, so a
  // container's controls come right after it.
  std::vector<Control*> TabOrder() const;

  // Showing a form (SetVisible(true), Show) makes it visible and active, raising its
  // OnActivate when it was not the active one. Hiding the active form gives the activation back
  // to the form active before it.
  void SetVisible(bool v) override;
  // Closes the window: a modal form ends with Cancel, the main form ends the program, any other
  // form is hidden.
  void Close();
  // Shows the form modally through the ports and returns how it ended; afterwards the form is
  // hidden and the form active before is active again (raising its OnActivate).
  zardi::ModalResult ShowModal();
  bool InModal() const { return modal_; }
  zardi::ModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(zardi::ModalResult r) { modalResult_ = r; }

  zardi::BorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(zardi::BorderStyle s);
  // Without a system menu the title bar has no buttons at all, so no close box.
  bool SystemMenu() const { return systemMenu_; }
  void SetSystemMenu(bool v);

  // True while the constructor of the derived form runs.
  bool Loading() const { return loading_; }

 private:
  friend class Application;
  friend class Control;

  // A click puts the caret where the mouse is, so it selects nothing.
  enum class FocusBy { Code, Click };
  void MoveFocus(Control* control, FocusBy by);
  // The first usable focusable control with a tab stop from `from` round the tab order by
  // `step` (+1 or -1); where none has one, any other such control if `orWithoutTabStop`.
  Control* WalkTabOrder(const Control* from, int step, bool orWithoutTabStop) const;
  void Register(std::unique_ptr<Component> owned, Control* control, Control& parent);
  void Changed(Prop prop, Control* control);
  void HideQuietly();

  Application* app_;
  std::vector<std::unique_ptr<Component>> owned_;
  std::vector<Control*> controls_;
  std::map<std::string, Component*, std::less<>> byName_;
  std::map<std::string, NotifyEvent, std::less<>> shortcuts_;
  Control* active_ = nullptr;
  bool loading_ = true;
  bool modal_ = false;
  zardi::ModalResult modalResult_ = ModalResult::None;
  zardi::BorderStyle borderStyle_ = BorderStyle::Sizeable;
  bool systemMenu_ = true;
};

template <class T>
T* Form::Add(std::string name, Control& parent, const Bounds& bounds) {
  static_assert(std::is_base_of_v<Control, T> && !std::is_base_of_v<Form, T>,
                "Add creates controls; forms come from Application::CreateForm");
  auto owned = std::make_unique<T>(this, &parent, name);
  T* control = owned.get();
  Register(std::move(owned), control, parent);
  control->SetBounds(bounds);
  return control;
}

}  // namespace zardi
