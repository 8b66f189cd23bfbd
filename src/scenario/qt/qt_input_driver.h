#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "qtview/qt_view.h"
#include "scenario/window_driver.h"

namespace zardi {

// The scenario's user actions as synthesized Qt input events on the view's widgets, so that the
// scenario goes through the same Qt binding as the user.
class QtInputDriver : public WindowDriver {
 public:
  // `qt` is the QApplication when the driver brought it along: it goes after the view.
  explicit QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt = nullptr);
  ~QtInputDriver() override;

  QtView& View() const { return *view_; }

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
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QtView> view_;
};

}  // namespace zardi
