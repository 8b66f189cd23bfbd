#include "view/activation_watch.h"

#include <algorithm>

#include "toolkit/application.h"

namespace zardi {

bool ActivationWatch::Ask(const Form& form, bool activeAlready) {
  if (activeAlready && asked_.empty()) return false;
  asked_.push_back(&form);
  return true;
}

bool ActivationWatch::ReportedByUser(const Form& form, Form*& again) {
  again = nullptr;
  const auto it = std::find(asked_.begin(), asked_.end(), &form);
  const bool ours = it != asked_.end();
  if (ours) asked_.erase(it);
  if (app_.ActiveForm() == &form) return false;
  // What arrives while one of ours is still on its way is the window system catching up with
  // an older state, not the user.
  if (ours || !asked_.empty()) {
    again = app_.ActiveForm();
    return false;
  }
  return true;
}

}  // namespace zardi
