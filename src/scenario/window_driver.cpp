#include "scenario/window_driver.h"

#include <algorithm>
#include <optional>

#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

template <class F>
bool WindowDriver::Act(F&& events, bool mustReach) {
  const InputCount before = Inputs();
  const bool done = events();
  Settle();
  RethrowPendingError();
  const InputCount after = Inputs();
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
  if (!IsTextField(control) || !HasField(control) || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        ComeInto(control);
        Settle();
        if (!Writable(control)) return false;
        SelectAllKeys(control);
        if (text.empty()) {
          DeleteKey(control);
        } else {
          TypeText(control, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool WindowDriver::Keys(Control& control, const std::string& text) {
  if (!IsTextField(control) || !HasField(control) || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        if (!Writable(control) || !HasKeyFocus(control)) return false;
        if (text.empty()) {
          DeleteKey(control);
        } else {
          TypeText(control, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool WindowDriver::Leave(Control& control) {
  if (!control.Focusable() || !Reachable(control)) return false;
  Form& form = control.OwnerForm();
  return Act(
      [&] {
        if (!MakeActive(form)) return false;
        ComeInto(control);
        Settle();
        if (form.ActiveControl() != &control) return false;
        const Control* next = form.NextFocusTarget(&control);
        if (next == nullptr) return false;
        const int boxes = App().Interruptions();
        TabOut(control, *next);
        // An exit that failed on the text showed its box and kept the focus: the leave was
        // carried out all the same.
        return form.ActiveControl() != &control || App().Interruptions() != boxes;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Pick(Control& combo, int index) {
  if (combo.Kind() != ControlKind::ComboBox || !Reachable(combo) || index < 0 ||
      index >= ItemCount(combo)) {
    return false;
  }
  return Act(
      [&] {
        if (!MakeActive(combo.OwnerForm())) return false;
        ComeInto(combo);
        Settle();
        return combo.Focused() && ChooseFromList(combo, index);
      },
      /*mustReach=*/true);
}

bool WindowDriver::Arrow(Control& upDown, bool up) {
  if (upDown.Kind() != ControlKind::UpDown || !Reachable(upDown)) return false;
  return Act(
      [&] {
        if (!MakeActive(upDown.OwnerForm())) return false;
        ClickArrow(upDown, up);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Click(Control& control) {
  if (control.Kind() == ControlKind::Form || !Reachable(control)) return false;
  Point at = Center(control);
  if (control.Kind() == ControlKind::CheckBox) {
    // On the box itself: a narrow check box shows little else.
    at.x = std::min(at.x, CheckBoxMiddle(control));
  } else if (const auto it = mouseAt_.find(&control); it != mouseAt_.end()) {
    at = it->second;
  }
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        ClickAt(control, at);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::DblClick(Control& control) {
  if (control.Kind() == ControlKind::Form || !Reachable(control)) return false;
  const Point at = Center(control);
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        ClickAt(control, at);
        DoubleClickAt(control, at);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::MouseMove(Control& image, int x, int y) {
  if (image.Kind() != ControlKind::Image || !Reachable(image)) return false;
  const Point at = Native(x, y);
  mouseAt_[&image] = at;
  return Act(
      [&] {
        // Moving the mouse over a window does not activate it.
        MoveMouseTo(image, at);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Activate(Form& form) {
  if (!Activatable(form)) return false;
  return Act([&] { return MakeActive(form) && App().ActiveForm() == &form; },
             /*mustReach=*/false);
}

bool WindowDriver::Key(Form& form, const std::string& key) {
  if (!Shown(form) || !MakeActive(form)) return false;
  const std::optional<NamedKey> named = ParseKeyName(key);
  if (!named) return false;
  return Act(
      [&] {
        PressKey(form, *named);
        return true;
      },
      /*mustReach=*/true);
}

bool WindowDriver::Close(Form& form) {
  if (!Shown(form)) return false;
  return Act(
      [&] {
        SendClose(form);
        return true;
      },
      /*mustReach=*/true);
}

}  // namespace zardi
