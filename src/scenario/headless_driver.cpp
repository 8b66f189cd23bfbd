#include "scenario/headless_driver.h"

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zardi {

bool HeadlessDriver::Type(Control& control, const std::string& text) {
  return app_.UserType(control, text);
}

bool HeadlessDriver::Keys(Control& control, const std::string& text) {
  return app_.UserKeys(control, text);
}

bool HeadlessDriver::Leave(Control& control) { return app_.UserLeave(control) != nullptr; }

bool HeadlessDriver::Pick(Control& combo, int index) { return app_.UserPick(combo, index); }

bool HeadlessDriver::Arrow(Control& upDown, bool up) {
  return up ? app_.UserUp(upDown) : app_.UserDown(upDown);
}

bool HeadlessDriver::Click(Control& control) { return app_.UserClick(control); }

bool HeadlessDriver::DblClick(Control& control) {
  // A double click arrives as a click followed by the double click proper.
  return app_.UserClick(control) && app_.UserDblClick(control);
}

bool HeadlessDriver::MouseMove(Control& image, int x, int y) {
  return app_.UserMouseMove(image, x, y);
}

bool HeadlessDriver::Key(Form& form, const std::string& key) {
  // Escape is every window's own key, not a shortcut of one.
  if (key == "Escape") return app_.UserPressEscape(form);
  // The page keys go to the up-down of the edit that has the focus.
  if (key == "PageUp" || key == "PageDown") {
    auto* edit = dynamic_cast<Edit*>(form.ActiveControl());
    UpDown* upDown = edit != nullptr ? edit->Associate() : nullptr;
    return upDown != nullptr && app_.UserPage(*upDown, key == "PageUp");
  }
  return app_.UserShortcut(form, key);
}

bool HeadlessDriver::Activate(Form& form) { return app_.UserActivate(form); }

bool HeadlessDriver::Close(Form& form) { return app_.UserClose(form); }

bool HeadlessDriver::Shot(Form&, const std::string&) { return false; }

}  // namespace zardi
