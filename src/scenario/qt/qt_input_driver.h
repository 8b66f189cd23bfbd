#pragma once

#include <QApplication>
#include <QPoint>
#include <memory>
#include <string>
#include <unordered_map>

#include "qtview/qt_view.h"
#include "scenario/input_driver.h"

namespace zardi {

// Carries out a scenario's user actions on the real widgets with synthesized input events, so
// that the scenario goes through the same Qt binding as the user: keys into line edits, focus
// moves, clicks on buttons, arrows and list items, mouse moves over images, activation and close
// requests to windows. An action fails when its widget could not take it (hidden, disabled,
// read-only, behind a modal window) or when the toolkit ignored what reached it.
class QtInputDriver : public InputDriver {
 public:
  // `qt` is the QApplication when the driver brought it along: it goes after the view.
  explicit QtInputDriver(std::unique_ptr<QtView> view, std::unique_ptr<QApplication> qt = nullptr);
  ~QtInputDriver() override;

  QtView& View() const { return *view_; }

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
  void FocusAsUser(const Control& control, Qt::FocusReason reason);
  // Runs the events of one action; true when nothing of it was ignored and, where the action
  // must reach the toolkit, something did.
  template <class F>
  bool Act(F&& events, bool mustReach);

  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QtView> view_;
  // Where the mouse was last moved over each image: a click lands there.
  std::unordered_map<const Control*, QPoint> mouseAt_;
};

}  // namespace zardi
