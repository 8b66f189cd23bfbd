#pragma once

#include <memory>
#include <string>

#include "scenario/window_driver.h"
#include "win32view/win32_view.h"

namespace zardi {

// The scenario's user actions as the window messages the system would send the view's Win32
// controls: a click's button down and up, characters into edits, keys to the window with the
// focus, close and activation requests to the forms.
class Win32InputDriver : public WindowDriver {
 public:
  explicit Win32InputDriver(std::unique_ptr<Win32View> view);
  ~Win32InputDriver() override;

  Win32View& View() const { return *view_; }

  bool Shot(Form& form, const std::string& pngPath) override;
  void Settle() override;

 protected:
  Application& App() const override { return view_->App(); }
  InputCount Inputs() const override;
  void RethrowPendingError() override { view_->RethrowPendingError(); }
  bool Reachable(const Control& control) const override;
  bool Shown(Form& form) const override;
  bool Activatable(Form& form) const override;
  bool HasField(const Control& field) const override;
  bool HasKeyFocus(const Control& field) const override;
  int ItemCount(const Control& combo) const override;
  Point Center(const Control& control) const override;
  int CheckBoxMiddle(const Control& box) const override;
  Point Native(int x, int y) const override;
  bool MakeActive(Form& form) override;
  void ComeInto(const Control& control) override;
  void TabOut(const Control& from, const Control& next) override;
  void SelectAllKeys(const Control& field) override;
  void DeleteKey(const Control& field) override;
  void TypeText(const Control& field, const std::string& text) override;
  bool ChooseFromList(const Control& combo, int index) override;
  void ClickArrow(const Control& upDown, bool up) override;
  void ClickAt(const Control& control, Point at) override;
  void DoubleClickAt(const Control& control, Point at) override;
  void MoveMouseTo(const Control& control, Point at) override;
  void PressKey(Form& form, const NamedKey& key) override;
  void SendClose(Form& form) override;

 private:
  std::unique_ptr<Win32View> view_;
};

}  // namespace zardi
