#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "scenario/input_driver.h"
#include "win32view/win32_view.h"

namespace zardi {

// Carries out a scenario's user actions on the real Win32 controls with the window messages the
// system would send them: a click's button down and up, characters into edits, keys to the
// window with the focus, close and activation requests to the forms. Results are read back from
// the toolkit, which the view keeps the controls in step with. An action fails when its window
// could not take it (hidden, disabled, read-only, behind a modal window) or when the toolkit
// ignored what reached it.
class Win32InputDriver : public InputDriver {
 public:
  explicit Win32InputDriver(std::unique_ptr<Win32View> view);
  ~Win32InputDriver() override;

  Win32View& View() const { return *view_; }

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

 private:
  bool Reachable(const Control& control) const;
  bool MakeActive(Form& form);
  // A click into an edit or a combo box's field, near its left end, as the user moves there.
  void ClickInto(const Control& control);
  template <class F>
  bool Act(F&& events, bool mustReach);

  std::unique_ptr<Win32View> view_;
  // Where the mouse was last moved over each image: a click lands there.
  std::unordered_map<const Control*, POINT> mouseAt_;
};

}  // namespace zardi
