#pragma once

#include <functional>
#include <memory>

#include "scenario/input_driver.h"
#include "ui/program.h"

namespace zardi::tk {
class Application;
}

namespace zardi::qtview {

// The window program: a Qt application, the toolkit's application served by Qt ports, the
// program's forms drawn by a QtView, and the event loop until the main window is closed.
// Returns 0, also when an exception escaped (it is shown in the standard error box first).
int RunWindowProgram(int argc, char** argv);

// RunWindowProgram's part inside a running QApplication, with the forms `createForms` makes
// (and shows) in place of the program's own.
int RunForms(const std::function<void(tk::Application&)>& createForms);

// What the program takes from the desktop: the settings file (each ignored value reported on
// the standard error), the locale's decimal separator, the current folder.
ui::ProgramSettings WindowProgramSettings();

// The scenario runner's Qt driver for `app`, whose forms exist: creates the process's
// QApplication when there is none yet (on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise), draws the forms and shows what the toolkit shows.
std::unique_ptr<scenario::InputDriver> MakeQtDriver(tk::Application& app);

}  // namespace zardi::qtview
