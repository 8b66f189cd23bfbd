/*
 * Keeps the controls and dialogs of one window, moves the focus among them, and shows or closes
 * the window. Register and AddFileDialog fill one shared name map, and the parent links of the
 * registered controls give the tab order that the focus search walks. Property changes go through
 * Changed to the application. ShowModal hands the form to the ports, and Close ends such a run by
 * setting modalResult_.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <stdexcept>

#include "text/convert.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

Form::Form(Application& app, std::string name)
    : Control(this, nullptr, ControlKind::Form, std::move(name)), app_(&app) {
  // A window appears only when the program shows it.
  Control::visible_ = false;
}

Form::~Form() = default;

// The checks come before the first change, so a refused control leaves the form as it was. The raw
// pointers in the name map, the creation list and the parent's children stay good because owned_
// holds the object itself.
void Form::Register(std::unique_ptr<Component> owned, Control* control, Control& parent) {
  if (&parent.OwnerForm() != this) {
    throw std::logic_error(control->Name() + ": its parent belongs to another form");
  }
  const ControlKind pk = parent.Kind();
  if (pk != ControlKind::Form && pk != ControlKind::GroupBox && pk != ControlKind::Panel) {
    throw std::logic_error(control->Name() + ": " + parent.Name() + " cannot hold controls");
  }
  if (control->Name().empty() || byName_.count(control->Name()) != 0) {
    throw std::logic_error("control name \"" + control->Name() + "\" is empty or not unique on " +
                           Name());
  }
  control->font_ = parent.font_;
  control->showHint_ = parent.showHint_;
  byName_.emplace(control->Name(), control);
  controls_.push_back(control);
  parent.children_.push_back(control);
  owned_.push_back(std::move(owned));
}

// A dialog gets no entry in controls_, so FindComponent finds it while FindControl, Controls and
// TabOrder pass it over. Its name must differ from the controls' names too.
FileDialog* Form::AddFileDialog(std::string name, FileDialog::Kind kind) {
  if (name.empty() || byName_.count(name) != 0) {
    throw std::logic_error("component name \"" + name + "\" is empty or not unique on " + Name());
  }
  auto owned = std::make_unique<FileDialog>(this, name, kind);
  FileDialog* dialog = owned.get();
  byName_.emplace(std::move(name), dialog);
  owned_.push_back(std::move(owned));
  return dialog;
}

Component* Form::FindComponent(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control* Form::FindControl(std::string_view name) const {
  return dynamic_cast<Control*>(FindComponent(name));
}

void Form::Changed(Prop prop, Control* control) {
  if (loading_) return;
  app_->Notify({this, control, prop});
}

// active_ changes before the handlers run, so OnExit already sees the new focus. A null control
// clears the focus, and the old control's OnExit still runs. An exception other than EConvertError
// leaves the focus on the new control and skips its OnEnter.
void Form::MoveFocus(Control* control, FocusBy by) {
  if (control == active_) return;
  if (control != nullptr && (&control->OwnerForm() != this || !control->Focusable())) {
    throw std::logic_error("cannot focus " + control->Name() + " on " + Name());
  }
  Control* previous = active_;
  active_ = control;
  Changed(Prop::Focus, this);
  if (previous != nullptr) {
    // A field the focus left shows no selection, the caret stays: the next focus decides anew.
    if (auto* field = dynamic_cast<TextField*>(previous)) field->SetSelection(field->Caret(), 0);
    try {
      if (auto* edit = dynamic_cast<Edit*>(previous); edit != nullptr && edit->Associate()) {
        edit->Associate()->ShowPosition();
      }
      previous->Fire(previous->OnExit);
    } catch (const EConvertError&) {
      // The text is wrong, not the move: the user corrects it where it is, and the box shows
      // once for this attempt. Nothing of the move had happened yet apart from the focus.
      if (active_ == control) {
        active_ = previous;
        Changed(Prop::Focus, this);
        if (auto* field = dynamic_cast<TextField*>(previous)) field->SelectAll();
      }
      throw;
    }
  }
  // OnExit may itself have moved the focus; that nested call has dealt with its own target, so
  // nothing is selected or entered here.
  if (control == nullptr || active_ != control) return;
  if (auto* field = dynamic_cast<TextField*>(control); field != nullptr && by != FocusBy::Click) {
    field->SelectAll();
  }
  control->Fire(control->OnEnter);
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  // Depth first, siblings in creation order: a container's controls come right after it.
  std::vector<const Control*> stack{this};
  // Children are pushed in reverse so that the first one comes off the stack first: a form with
  // group G (holding a and b) and then edit E gives G, a, b, E.
  while (!stack.empty()) {
    const Control* c = stack.back();
    stack.pop_back();
    for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(*it);
    if (c != this) order.push_back(const_cast<Control*>(c));
  }
  return order;
}

Control* Form::NextFocusTarget(const Control* from) const {
  return WalkTabOrder(from, +1, /*orWithoutTabStop=*/true);
}

Control* Form::PreviousFocusTarget(const Control* from) const {
  return WalkTabOrder(from, -1, /*orWithoutTabStop=*/false);
}

Control* Form::WalkTabOrder(const Control* from, int step, bool orWithoutTabStop) const {
  const std::vector<Control*> order = TabOrder();
  const int n = static_cast<int>(order.size());
  const auto found = std::find(order.begin(), order.end(), from);
  // A `from` outside the form is just before the first control going forward, just after the
  // last going back: every control is then tried once.
  const int at = found != order.end() ? static_cast<int>(found - order.begin()) : step > 0 ? -1 : n;
  // Once round, ending at `from` itself, which is never the answer.
  Control* withoutTabStop = nullptr;
  for (int k = 1; k <= n; ++k) {
    // Adding n keeps the index from going negative: with 4 controls, at = 0 and step = -1, k = 1
    // gives 3 and k = 4 gives 0. An empty order never enters the loop, so there is no division by
    // zero.
    Control* c = order[static_cast<std::size_t>((at + step * k + n) % n)];
    if (c == from || !c->Focusable() || !c->Usable()) continue;
    if (c->TabStop()) return c;
    if (withoutTabStop == nullptr) withoutTabStop = c;
  }
  return orWithoutTabStop ? withoutTabStop : nullptr;
}

void Form::SetVisible(bool v) {
  if (v) {
    Control::SetVisible(true);
    app_->Activate(*this);
  } else if (Visible()) {
    Control::SetVisible(false);
    app_->Deactivated(*this);
  }
}

void Form::HideQuietly() { Control::SetVisible(false); }

void Form::Close() {
  if (OnCloseQuery && !OnCloseQuery()) return;
  if (modal_) {
    // A modal form only gets its result here; ShowModal hides it once the ports return.
    modalResult_ = ModalResult::Cancel;
  } else if (app_->MainForm() == this) {
    app_->Terminate();
  } else {
    SetVisible(false);
  }
}

ModalResult Form::ShowModal() {
  if (modal_) throw std::logic_error(Name() + " is already shown modally");
  Ports& ports = app_->RequirePorts();
  ++app_->interruptions_;
  modalResult_ = ModalResult::None;
  modal_ = true;
  app_->modal_.push_back(this);
  // pop_back takes off the last entry, whichever it is, so nested modal forms must end in the
  // reverse of the order they began.
  auto end = [this] {
    modal_ = false;
    app_->modal_.pop_back();
  };
  // The type is qualified because the method ModalResult() hides it inside Form. Before `::`, as
  // in ModalResult::None, the lookup ignores functions, so the short name works there.
  zardi::ModalResult result = ModalResult::None;
  try {
    SetVisible(true);
    result = ports.RunModal(*this);
  } catch (...) {
    end();
    // Hidden without the Deactivated call that SetVisible(false) would make; the application is
    // told to forget the form instead.
    HideQuietly();
    app_->Forget(*this);
    throw;
  }
  end();
  modalResult_ = result;
  SetVisible(false);
  return result;
}

void Form::SetBorderStyle(zardi::BorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  Changed(Prop::BorderStyle, this);
}

void Form::SetSystemMenu(bool v) {
  if (v == systemMenu_) return;
  systemMenu_ = v;
  Changed(Prop::BorderStyle, this);
}

void Form::SetShortcut(std::string key, NotifyEvent handler) {
  shortcuts_[std::move(key)] = std::move(handler);
}

const NotifyEvent* Form::FindShortcut(std::string_view key) const {
  const auto it = shortcuts_.find(key);
  return it == shortcuts_.end() ? nullptr : &it->second;
}

}  // namespace zardi
