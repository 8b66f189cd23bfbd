#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "scenario/input_driver.h"
#include "scenario/key_name.h"
#include "view/native_view.h"

namespace zardi {
class Application;

// The synthetic input of one window system, as it would deliver the user's: what a platform's
// scenario driver supplies under the actions, which are written once, in WindowDriver.
class WindowPort {
 public:
  // A place inside a control's native window, in its pixels.
  struct Point {
    int x = 0;
    int y = 0;
  };

  explicit WindowPort(NativeView& view) : view_(view) {}
  virtual ~WindowPort() = default;

  NativeView& View() const { return view_; }

  // Lets the window system's pending work happen after an action.
  virtual void Settle() = 0;
  virtual bool Shot(Form& form, const std::string& pngPath) = 0;

  // --- what the window system says
  // The control's native window shows, takes input and is not behind a modal window.
  virtual bool Reachable(const Control& control) const = 0;
  // The form's window is there and shows.
  virtual bool Shown(Form& form) const = 0;
  // ... and no other window holds the input modally.
  virtual bool Activatable(Form& form) const = 0;
  // An edit's or a combo box's field is there.
  virtual bool HasField(const Control& field) const = 0;
  // The field has the window system's keyboard focus.
  virtual bool HasKeyFocus(const Control& field) const = 0;
  virtual int ItemCount(const Control& combo) const = 0;
  virtual Point Center(const Control& control) const = 0;
  // Across from the middle of a check box's box.
  virtual int CheckBoxMiddle(const Control& box) const = 0;
  // The layout's coordinates in the native window's pixels.
  virtual Point Native(int x, int y) const { return {x, y}; }

  // --- the synthetic input
  // Makes the form's window the active one as the user would; false when it did not become so.
  virtual bool MakeActive(Form& form) = 0;
  // The focus comes into the control as a click there brings it.
  virtual void ComeInto(const Control& control) = 0;
  // Tab, or the click into the next control, out of `from`.
  virtual void TabOut(const Control& from, const Control& next) = 0;
  virtual void SelectAllKeys(const Control& field) = 0;
  virtual void DeleteKey(const Control& field) = 0;
  virtual void TypeText(const Control& field, const std::string& text) = 0;
  // Opens the combo box's list and clicks the item; false when the list stayed open.
  virtual bool ChooseFromList(const Control& combo, int index) = 0;
  virtual void ClickArrow(const Control& upDown, bool up) = 0;
  // One event of the left button or the mouse at a place in the control's native window; the
  // second press of a double click is the one the window system reports as such.
  enum class Mouse { Press, Release, DoubleClickPress, Move };
  virtual void SendMouse(const Control& control, Mouse event, Point at) = 0;
  // To whatever has the focus in the form's window, as the keyboard sends it.
  virtual void PressKey(Form& form, const NamedKey& key) = 0;
  virtual void SendClose(Form& form) = 0;

 private:
  NativeView& view_;
};

// Carries out a scenario's user actions on the real windows of a view, with the input the user
// would give them: a click into a field and keys typed there, Tab, clicks on buttons, arrows and
// list items, mouse moves over images, activation and close requests to windows. Results are
// read back from the toolkit, which the view keeps the windows in step with. An action fails
// when its window could not take it (hidden, disabled, read-only, behind a modal window) or
// when the toolkit ignored what reached it.
class WindowDriver : public InputDriver {
 public:
  explicit WindowDriver(std::unique_ptr<WindowPort> port);
  ~WindowDriver() override;

  bool Type(Control& control, const std::string& text) override;
  bool Keys(Control& control, const std::string& text) override;
  bool Leave(Control& control) override;
  bool Pick(Control& combo, int index) override;
  bool Arrow(Control& upDown, bool up) override;
  bool Click(Control& control) override;
  bool DblClick(Control& control) override;
  bool MouseMove(Control& image, int x, int y) override;
  bool Key(Form& form, const std::string& key) override;
  bool Activate(Form& form) override;
  bool Close(Form& form) override;
  bool Shot(Form& form, const std::string& pngPath) override;
  void Settle() override;
  bool KeysGoTo(Control& field) override;

 private:
  using Point = WindowPort::Point;

  // Runs the events of one action; true when nothing of it was ignored and, where the action
  // must reach the toolkit, something did.
  template <class F>
  bool Act(F&& events, bool mustReach);
  bool Writable(const Control& field) const;

  std::unique_ptr<WindowPort> port_;
  // Where the mouse was last moved over each image: a click lands there.
  std::unordered_map<const Control*, Point> mouseAt_;
};

}  // namespace zardi
