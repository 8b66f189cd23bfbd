#include "scenario/window_driver.h"

#include <algorithm>
#include <optional>

#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

WindowDriver::WindowDriver(std::unique_ptr<WindowPort> port) : port_(std::move(port)) {}

WindowDriver::~WindowDriver() = default;

void WindowDriver::Settle() { port_->Settle(); }

bool WindowDriver::Shot(Form& form, const std::string& pngPath) {
  return port_->Shot(form, pngPath);
}

template <class F>
bool WindowDriver::Act(F&& events, bool mustReach) {
  const NativeView::InputCount before = port_->View().Inputs();
  const bool done = events();
  Settle();
  port_->View().RethrowPendingError();
  const NativeView::InputCount after = port_->View().Inputs();
  if (!done || after.ignored != before.ignored) return false;
  return !mustReach || after.accepted != before.accepted;
}

// A read-only edit takes the click, but none of the keys; and the keys go where the focus is,
// which another edit's failed exit may have kept.
bool WindowDriver::Writable(const Control& field) const {
  const auto* edit = dynamic_cast<const Edit*>(&field);
  return (edit == nullptr || !edit->ReadOnly()) && field.Focused();
}

bool WindowDriver::Type(Control& control, const std::string& text) {
  if (!IsTextField(control) || !port_->HasField(control) || !port_->Reachable(control))
    return false;
  return Act(
      [&] {
        if (!port_->MakeActive(control.OwnerForm())) return false;
        port_->ComeInto(control);
        Settle();
        if (!Writable(control)) return false;
        port_->SelectAllKeys(control);
        if (text.empty()) {
          port_->DeleteKey(control);
        } else {
          port_->TypeText(control, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool WindowDriver::Keys(Control& control, const std::string& text) {
  if (!IsTextField(control) || !port_->HasField(control) || !port_->Reachable(control))
    return false;
  return Act(
      [&] {
        if (!port_->MakeActive(control.OwnerForm())) return false;
        if (!Writable(control) || !port_->HasKeyFocus(control)) return false;
        if (text.empty()) {
          port_->DeleteKey(control);
        } else {
          port_->TypeText(control, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool WindowDriver::Leave(Control& control) {
  if (!control.Focusable() || !port_->Reachable(control)) return false;
  Form& form = control.OwnerForm();
  return Act(
      [&] {
        if (!port_->MakeActive(form)) return false;
        port_->ComeInto(control);
        Settle();
        if (form.ActiveControl() != &control) return false;
        const Control* next = form.NextFocusTarget(&control);
        if (next == nullptr) return false;
        const int boxes = port_->View().App().Interruptions();
        port_->TabOut(control, *next);
        // An exit that failed on the text showed its box and kept the focus: the leave was
        // carried out all the same.
        return form.ActiveControl() != &control || port_->View().App().Interruptions() != boxes;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Pick(Control& combo, int index) {
  if (combo.Kind() != ControlKind::ComboBox || !port_->Reachable(combo) || index < 0 ||
      index >= port_->ItemCount(combo)) {
    return false;
  }
  return Act(
      [&] {
        if (!port_->MakeActive(combo.OwnerForm())) return false;
        port_->ComeInto(combo);
        Settle();
        return combo.Focused() && port_->ChooseFromList(combo, index);
      },
      /*mustReach=*/true);
}

bool WindowDriver::Arrow(Control& upDown, bool up) {
  if (upDown.Kind() != ControlKind::UpDown || !port_->Reachable(upDown)) return false;
  return Act(
      [&] {
        if (!port_->MakeActive(upDown.OwnerForm())) return false;
        port_->ClickArrow(upDown, up);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Click(Control& control) {
  if (control.Kind() == ControlKind::Form || !port_->Reachable(control)) return false;
  Point at = port_->Center(control);
  if (control.Kind() == ControlKind::CheckBox) {
    // On the box itself: a narrow check box shows little else.
    at.x = std::min(at.x, port_->CheckBoxMiddle(control));
  } else if (const auto it = mouseAt_.find(&control); it != mouseAt_.end()) {
    at = it->second;
  }
  return Act(
      [&] {
        if (!port_->MakeActive(control.OwnerForm())) return false;
        port_->SendMouse(control, WindowPort::Mouse::Press, at);
        port_->SendMouse(control, WindowPort::Mouse::Release, at);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::DblClick(Control& control) {
  if (control.Kind() == ControlKind::Form || !port_->Reachable(control)) return false;
  const Point at = port_->Center(control);
  return Act(
      [&] {
        if (!port_->MakeActive(control.OwnerForm())) return false;
        // The first click, then the second, whose press the window system reports as the double
        // click.
        for (const WindowPort::Mouse event :
             {WindowPort::Mouse::Press, WindowPort::Mouse::Release,
              WindowPort::Mouse::DoubleClickPress, WindowPort::Mouse::Release}) {
          port_->SendMouse(control, event, at);
        }
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::MouseMove(Control& image, int x, int y) {
  if (image.Kind() != ControlKind::Image || !port_->Reachable(image)) return false;
  const Point at = port_->Native(x, y);
  mouseAt_[&image] = at;
  return Act(
      [&] {
        // Moving the mouse over a window does not activate it.
        port_->SendMouse(image, WindowPort::Mouse::Move, at);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Activate(Form& form) {
  if (!port_->Activatable(form)) return false;
  return Act([&] { return port_->MakeActive(form) && port_->View().App().ActiveForm() == &form; },
             /*mustReach=*/false);
}

bool WindowDriver::Key(Form& form, const std::string& key) {
  if (!port_->Shown(form) || !port_->MakeActive(form)) return false;
  const std::optional<NamedKey> named = ParseKeyName(key);
  if (!named) return false;
  return Act(
      [&] {
        port_->PressKey(form, *named);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::KeysGoTo(Control& field) {
  Form& form = field.OwnerForm();
  if (!IsTextField(field) || !field.Focused() || port_->View().App().ActiveForm() != &form ||
      !port_->Shown(form) || !port_->HasField(field)) {
    return true;
  }
  // The toolkit's active window is made the window system's too: that runs nothing, and only
  // there does the window system's focus say where the keys go.
  return port_->MakeActive(form) && port_->HasKeyFocus(field);
}

bool WindowDriver::Close(Form& form) {
  if (!port_->Shown(form)) return false;
  return Act(
      [&] {
        port_->SendClose(form);
        return true;
      },
      /*mustReach=*/true);
}

}  // namespace zardi
