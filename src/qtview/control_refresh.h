#pragma once

#include "toolkit/control.h"

class QLineEdit;
class QWidget;

namespace zardi::tk {
class ComboBox;
class Edit;
}  // namespace zardi::tk

namespace zardi::qtview {

class FocusSync;
class WidgetRegistry;
struct ViewState;

// Brings a control's widget in step with the toolkit, one property at a time (a form's window
// is FormWindows' business).
class ControlRefresh {
 public:
  ControlRefresh(const WidgetRegistry& registry, const ViewState& state, FocusSync& focus)
      : registry_(registry), state_(state), focus_(focus) {}

  void Refresh(tk::Control& c, tk::Prop prop);
  // Every property a control shows.
  void RefreshAll(tk::Control& c);
  // After a container's font or colours changed: its controls that took them from it are given
  // their own again.
  void KeepChildrenOwnLook(tk::Control& c);

 private:
  void RefreshText(tk::Control& c, QWidget* w);
  void RefreshBounds(tk::Control& c, QWidget* w);
  void RefreshEnabled(tk::Control& c, QWidget* w);
  void RefreshFont(tk::Control& c, QWidget* w);
  void RefreshColor(tk::Control& c, QWidget* w);
  void SyncCombo(const tk::ComboBox& combo);

  const WidgetRegistry& registry_;
  const ViewState& state_;
  FocusSync& focus_;
  // While RefreshAll brings every property in, an auto-sized label is measured once, at the
  // end, not again for its font and its text.
  bool fitDeferred_ = false;
};

}  // namespace zardi::qtview
