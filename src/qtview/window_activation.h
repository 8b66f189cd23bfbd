#pragma once

#include <vector>

class QWidget;

namespace zardi {
class Application;
class Form;

class WidgetRegistry;

// Which window is active is the toolkit's to say. The view asks the window system to follow it
// and tells the reports of its own requests from the user's.
class WindowActivation {
 public:
  WindowActivation(Application& app, const WidgetRegistry& registry)
      : app_(app), registry_(registry) {}

  // Brings the form's window forward for the toolkit; the window system reports it later.
  void Request(Form& form);
  // The same for the toolkit's active form, if there is one.
  void RequestActive();
  // The window system reports the form's window active: true when that is the user's doing,
  // to be handed to the toolkit; otherwise the toolkit's choice is asked for again.
  bool ReportedByUser(Form& form);
  // The user is at the controls: whatever activation was on its way has arrived.
  void UserIsHere() { requested_.clear(); }
  // Brings the form's window forward as the user would.
  void ActivateAsUser(Form& form);

 private:
  Application& app_;
  const WidgetRegistry& registry_;
  // Activations asked for and not yet reported, oldest first.
  std::vector<QWidget*> requested_;
};

}  // namespace zardi
