#pragma once

#include <functional>

#include "toolkit/application.h"
#include "view/view_core.h"

namespace zardi {

// What a platform's view offers whoever runs it, the same on every platform: the core's
// bookkeeping of the user's input, and what a modal form's loop asks.
class NativeView {
 public:
  virtual ~NativeView() = default;

  Application& App() const { return Core().App(); }

  // How many user inputs the toolkit took or ignored so far, input stopped at the native window
  // of an unusable control counting as ignored.
  using InputCount = ViewCore::InputCount;
  InputCount Inputs() const { return Core().Inputs(); }
  // Runs after each user input has been handed on and the windows have caught up with it (a
  // modal loop watches the form's result here).
  void AddInputListener(std::function<void()> listener) {
    Core().AddInputListener(std::move(listener));
  }

  // An exception that left the toolkit while the view handed it input (a port that could not
  // serve a request, say) cannot travel through the window system's event delivery; it waits
  // here.
  bool HasPendingError() const { return Core().HasPendingError(); }
  void RethrowPendingError() { Core().RethrowPendingError(); }

  // A modal form's loop goes on while the form has no result, shows, the program is not ending
  // and no error waits.
  bool ModalGoesOn(const Form& form) const {
    return form.ModalResult() == ModalResult::None && form.Visible() && !App().Terminated() &&
           !HasPendingError();
  }
  // What the loop ends with: the waiting error, or the form's result (Cancel when it has none).
  ModalResult ModalEnd(const Form& form) {
    RethrowPendingError();
    const ModalResult r = form.ModalResult();
    return r == ModalResult::None ? ModalResult::Cancel : r;
  }

 protected:
  virtual ViewCore& Core() const = 0;
};

}  // namespace zardi
