#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/program.h"

namespace zardi {
class Application;

// The window program: a Qt application, the toolkit's application served by Qt ports, the
// program's forms drawn by a QtView, and the event loop until the main window is closed.
// Returns 0, also when an exception escaped (it is shown in the standard error box first); 1
// without a display to show the windows on (a -platform option names one), said in one line on
// standard error. Qt takes its options from argv; the rest goes to RunWindowProgramWith.
int RunWindowProgram(int argc, char** argv);

// RunWindowProgram's part inside a running QApplication, with the arguments Qt left (the
// program's name not among them): the data folder option and a season file to open. Arguments
// it does not take are said in one line on standard error, and it returns 1 without a window.
int RunWindowProgramWith(const std::vector<std::string>& arguments);

// RunWindowProgram's part inside a running QApplication, with the forms `createForms` makes
// (and shows) in place of the program's own.
int RunForms(const std::function<void(Application&)>& createForms);

// What the program takes from the desktop: the settings file (each ignored value reported on
// the standard error), the locale's decimal separator, the current folder; and the game site
// over HTTP.
ProgramSettings WindowProgramSettings();

}  // namespace zardi
