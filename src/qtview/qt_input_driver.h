#pragma once

#include <QApplication>
#include <QPoint>
#include <memory>
#include <string>
#include <unordered_map>

#include "qtview/qt_view.h"
#include "scenario/input_driver.h"

namespace zardi::qtview {

// Carries out a scenario's user actions on the real widgets with synthesized input events, so
// that the scenario goes through the same Qt binding as the user: keys into line edits, focus
// moves, clicks on buttons, arrows and list items, mouse moves over images, activation and close
// requests to windows. An action fails when its widget could not take it (hidden, disabled,
// read-only, behind a modal window) or when the toolkit ignored what reached it.
class QtInputDriver : public scenario::InputDriver {
 public:
  // `qt` is the QApplication when the driver brought it along: it goes after the view.
  explicit QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt = nullptr);
  ~QtInputDriver() override;

  QtView& View() const { return *view_; }

  bool Type(tk::Control& control, const std::string& text) override;
  bool Leave(tk::Control& control) override;
  bool Pick(tk::Control& combo, int index) override;
  bool Arrow(tk::Control& upDown, bool up) override;
  bool Click(tk::Control& control) override;
  bool DblClick(tk::Control& control) override;
  bool MouseMove(tk::Control& image, int x, int y) override;
  bool Key(tk::Form& form, const std::string& key) override;
  bool Activate(tk::Form& form) override;
  bool Close(tk::Form& form) override;
  bool Shot(tk::Form& form, const std::string& pngPath) override;
  void Settle() override;

 private:
  bool Reachable(const tk::Control& control) const;
  bool MakeActive(tk::Form& form);
  void FocusAsUser(const tk::Control& control, Qt::FocusReason reason);
  // Runs the events of one action; true when nothing of it was ignored and, where the action
  // must reach the toolkit, something did.
  template <class F>
  bool Act(F&& events, bool mustReach);

  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QtView> view_;
  // Where the mouse was last moved over each image: a click lands there.
  std::unordered_map<const tk::Control*, QPoint> mouseAt_;
};

}  // namespace zardi::qtview
