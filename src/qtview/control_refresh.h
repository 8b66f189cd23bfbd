#pragma once

#include <QFont>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/font.h"

class QLineEdit;
class QWidget;

namespace zardi {
class ComboBox;
class Edit;
class TextField;

class FocusSync;
class WidgetRegistry;
struct ViewState;

// Brings a control's widget in step with the toolkit, one property at a time (a form's window
// is FormWindows' business).
class ControlRefresh {
 public:
  ControlRefresh(const WidgetRegistry& registry, const ViewState& state, FocusSync& focus)
      : registry_(registry), state_(state), focus_(focus) {}

  void Refresh(Control& c, Prop prop);
  // Every property a control shows.
  void RefreshAll(Control& c);
  // The same for a control whose widget has just been built along with those of the controls in
  // it, each of which is brought in afterwards in its turn: what they take from this one is seen
  // to then, not here as well.
  void RefreshBuilt(Control& c);
  // After a container's font or colours changed: its controls that took them from it are given
  // their own again.
  void KeepChildrenOwnLook(Control& c);

 private:
  void RefreshText(Control& c, QWidget* w);
  void RefreshBounds(Control& c, QWidget* w);
  void RefreshEnabled(Control& c, QWidget* w);
  void RefreshFont(Control& c, QWidget* w);
  void RefreshColor(Control& c, QWidget* w);
  void RefreshSelection(const TextField& field);
  void SyncCombo(const ComboBox& combo);

  // The Qt font of a control's font, kept for the few fonts the windows use.
  QFont FontOf(const Font& font);

  const WidgetRegistry& registry_;
  const ViewState& state_;
  FocusSync& focus_;
  std::vector<std::pair<Font, QFont>> fonts_;
  // While RefreshAll brings every property in, an auto-sized label is measured once, at the
  // end, not again for its font and its text.
  bool fitDeferred_ = false;
  // Set by RefreshBuilt: the controls inside are refreshed after this one anyway.
  bool childrenFollow_ = false;
};

}  // namespace zardi
