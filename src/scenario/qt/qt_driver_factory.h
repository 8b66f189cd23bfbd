#pragma once

#include <memory>

#include "scenario/input_driver.h"

namespace zardi {
class Application;

// The scenario runner's Qt driver for `app`, whose forms exist: creates the process's
// QApplication when there is none yet (on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise), draws the forms and shows what the toolkit shows.
std::unique_ptr<InputDriver> MakeQtDriver(Application& app);

}  // namespace zardi
