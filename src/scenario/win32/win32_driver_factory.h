#pragma once

#include <memory>

#include "scenario/input_driver.h"

namespace zardi {
class Application;

// The scenario runner's Win32 driver for `app`, whose forms exist: draws them with the system's
// own controls and shows what the toolkit shows.
std::unique_ptr<InputDriver> MakeWin32Driver(Application& app);

}  // namespace zardi
