#pragma once

#include <memory>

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

 private:
  std::unique_ptr<Win32View> view_;
};

// The scenario runner's Win32 driver for `app`, whose forms exist: draws them with the system's
// own controls and shows what the toolkit shows.
std::unique_ptr<InputDriver> MakeWin32Driver(Application& app);

}  // namespace zardi
