#pragma once

#include <QApplication>
#include <memory>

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

 private:
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QtView> view_;
};

// The scenario runner's Qt driver for `app`, whose forms exist: creates the process's
// QApplication when there is none yet (on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise), draws the forms and shows what the toolkit shows.
std::unique_ptr<InputDriver> MakeQtDriver(Application& app);

}  // namespace zardi
