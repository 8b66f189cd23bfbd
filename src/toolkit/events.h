#pragma once

#include <functional>

namespace zardi {

class Control;

// Handlers receive the control whose event it is, so that one member function can serve
// several controls; the program also calls handlers directly, with any sender it likes.
using NotifyEvent = std::function<void(Control* sender)>;
using MouseMoveEvent = std::function<void(Control* sender, int x, int y)>;

// Binds an event to a member function of a form: `Edit42->OnChange = Bind(this,
// &TForm1::Edit42Change);`
template <class T>
NotifyEvent Bind(T* self, void (T::*method)(Control*)) {
  return [self, method](Control* sender) { (self->*method)(sender); };
}

template <class T>
MouseMoveEvent Bind(T* self, void (T::*method)(Control*, int, int)) {
  return [self, method](Control* sender, int x, int y) { (self->*method)(sender, x, y); };
}

}  // namespace zardi
