#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"

namespace zardi {
class Application;
class Form;
enum class FocusMove;
struct Change;
struct KeyStroke;
class TextField;

class ControlShow;
class FormShow;
class ViewBackend;

// What a view is on any platform, written once: which native window shows which control, when
// each is built, which property change goes to which setter, and what the user's input means to
// the toolkit. A backend (Qt's widgets, the Win32 controls) makes the native windows and sets
// what it is told; every rule that is not about a platform (the focus after an input, the keys
// and shortcuts, which control a key goes to, what the count of ignored input says) holds for
// both by construction.
//
// A form's window is built when the form is first shown or activated, or when someone asks for
// one of its controls, not when the form is created: the program creates all its forms at start
// and most stay hidden. So is a hidden control's native window, with everything in it: when it
// is first shown or asked for. What the controls were told before then is all brought in when
// their windows are built.
class ViewCore {
 public:
  // A native window or widget, as the backend has it.
  using Native = void*;

  ViewCore(Application& app, ViewBackend& backend, ControlShow& controls, FormShow& forms)
      : app_(app), backend_(backend), controls_(controls), forms_(forms) {}
  ViewCore(const ViewCore&) = delete;
  ViewCore& operator=(const ViewCore&) = delete;
  ~ViewCore() { Stop(); }

  // Follows the toolkit's changes from now on and builds the forms shown already; the backend
  // is to be ready for them.
  void Start();
  // From now on nothing is built, refreshed or handed on: the view is going.
  void Stop();

  Application& App() const { return app_; }

  // --- the registry: native window <-> control
  // `text` is where an edit's or a combo box's text is typed; nullptr for other kinds.
  void Bind(Control& c, Native window, Native text = nullptr);
  // An inner part of the control's native window (an up-down's arrow, a combo box's list).
  void Watch(Control& c, const void* part) { byNative_[part] = &c; }
  bool Has(const Control& c) const { return bound_.count(&c) != 0; }
  Native NativeOf(const Control& c) const;
  Native TextNativeOf(const Control& c) const;
  Control* ControlFor(const void* native) const;

  // The control's native window, with its form's window, built now unless it is there already.
  void EnsureBuilt(const Control& c);

  // --- what the windows show
  void Refresh(Control& c, Prop prop);
  void RefreshForm(Form& form, Prop prop);
  // Every property a control shows.
  void RefreshAll(Control& c, bool justBuilt = false);
  // The screen's scale changed: the places and fonts of every window built are shown anew.
  void Rescaled();

  // --- the moment
  bool Closing() const { return closing_; }
  // At work on the native windows itself: what the window system reports back meanwhile is
  // not the user's.
  bool Quiet() const { return closing_ || refreshing_ > 0; }
  // The control whose keys are arriving: its native window shows the text already.
  bool TypingInto(const Control& c) const { return typing_ == &c; }

  // Marks everything the view does to the native windows on the toolkit's behalf while it lives.
  class Refreshing {
   public:
    explicit Refreshing(ViewCore& core) : core_(core) { ++core_.refreshing_; }
    Refreshing(const Refreshing&) = delete;
    Refreshing& operator=(const Refreshing&) = delete;
    ~Refreshing() { --core_.refreshing_; }

   private:
    ViewCore& core_;
  };

  // --- the user's input, handed to the toolkit's User... entry points one at a time; after
  // each the control is brought back to what the toolkit made of it, so that an input the
  // toolkit ignored leaves the native window as the toolkit has it. Nothing is handed on while
  // the view is quiet.
  void Click(Control& c);
  void DblClick(Control& c);
  void MouseMove(Control& image, int x, int y);
  // The whole text of an edit or a combo box after a key.
  void Type(Control& c, const std::string& text);
  void Pick(Control& combo, int index);
  void Step(Control& upDown, bool up);
  // The caret or the selection moved in `shown`, the native text, counted in UTF-16 units; not
  // counted as an input, as it never runs a handler.
  void Select(Control& c, std::u16string_view shown, int anchor, int caret);
  // A click or Tab has moved the native focus into the control; `syncLater` when the native
  // window has not seen its own focus-in yet.
  void Focus(Control& c, FocusMove how, bool syncLater = false);
  void Activate(Form& form);
  void Close(Form& form);
  // A key pressed in `at`: true when it was the toolkit's (and ran, or was refused).
  bool Key(Control& at, const KeyStroke& key);
  // Whether an input to `c` stops at its native window: a control inside a disabled container
  // looks usable (as the classic library draws it) but is not, and input the toolkit would not
  // take anyway goes no further. The start of an input (a press, a key) counts as one ignored;
  // what follows it (the release, the character) does not.
  bool StopsAt(const Control& c, bool start);

  // How many user inputs the toolkit took or ignored so far.
  struct InputCount {
    int accepted = 0;
    int ignored = 0;
  };
  InputCount Inputs() const { return count_; }
  // Runs after each user input has been handed on and the windows have caught up with it.
  void AddInputListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
  }
  // An exception that left the toolkit while the view handed it input cannot travel through the
  // window system's event delivery; it waits here.
  bool HasPendingError() const { return static_cast<bool>(pending_); }
  void RethrowPendingError();

 private:
  struct Bound {
    Native window = nullptr;
    Native text = nullptr;
  };

  const Control* UnbuiltRoot(const Control& c) const;
  void BuildForm(Form& form);
  void BuildSubtree(const Control* root);
  void BuildControls(Form& form, const std::function<bool(const Control&)>& wanted);
  void KeepStackingOrder(const Control& c);
  void OnChange(const Change& change);
  void RefreshText(Control& c);
  void ContentMoved(const Control& c);
  void RefreshSelection(TextField& field);
  void Hand(Control& c, const std::function<bool()>& hand, bool syncLater = false);
  bool Shortcut(Control& at, const std::string& name);
  void Tab(Control& at, bool back);

  Application& app_;
  ViewBackend& backend_;
  ControlShow& controls_;
  FormShow& forms_;
  bool started_ = false;
  bool closing_ = false;
  int refreshing_ = 0;
  const Control* typing_ = nullptr;
  std::unordered_map<const Control*, Bound> bound_;
  std::unordered_map<const void*, Control*> byNative_;
  InputCount count_;
  std::vector<std::function<void()>> listeners_;
  std::exception_ptr pending_;
};

}  // namespace zardi
