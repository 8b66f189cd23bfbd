#pragma once

#include "view/activation_watch.h"

namespace zardi {
class Application;
class Form;

class WidgetRegistry;

// Which window is active is the toolkit's to say. The view asks the window system to follow it;
// the window system reports it later, and the watch tells the reports of the view's own requests
// from the user's.
class WindowActivation {
 public:
  WindowActivation(Application& app, const WidgetRegistry& registry)
      : registry_(registry), watch_(app) {}

  // Brings the form's window forward for the toolkit; the window system reports it later.
  void Request(Form& form);
  // The window system reports the form's window active: true when that is the user's doing,
  // to be handed to the toolkit; otherwise the toolkit's choice is asked for again.
  bool ReportedByUser(Form& form);
  // The user is at the controls: whatever activation was on its way has arrived.
  void UserIsHere() { watch_.UserIsHere(); }
  // Brings the form's window forward as the user would.
  void ActivateAsUser(Form& form);

 private:
  const WidgetRegistry& registry_;
  ActivationWatch watch_;
};

}  // namespace zardi
