#pragma once

#include <vector>

namespace zardi {
class Application;
class Form;

// Which window is active is the toolkit's to say, and a view asks the window system to follow
// it. Where the window system reports an activation later than it was asked for, a report may be
// of the view's own request, of an older state the window system is catching up with, or of the
// user: this tells them apart.
class ActivationWatch {
 public:
  explicit ActivationWatch(Application& app) : app_(app) {}

  // The view is to ask for the form's window to be made active; false when it need not, as that
  // window is the window system's active one and no other request is on its way.
  bool Ask(const Form& form, bool activeAlready);
  // The window system reports the form's window active: true when that is the user's doing, to
  // be handed to the toolkit. Otherwise `again` is the window to ask for anew (the toolkit's
  // active form, which the report went against), or nullptr when the report was of it.
  bool ReportedByUser(const Form& form, Form*& again);
  // The user is at the controls: whatever activation was on its way has arrived.
  void UserIsHere() { asked_.clear(); }

 private:
  Application& app_;
  // Activations asked for and not yet reported, oldest first.
  std::vector<const Form*> asked_;
};

}  // namespace zardi
