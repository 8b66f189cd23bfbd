#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "settings/program_settings.h"

namespace zardi {

class PageSource;

// The window program on Windows: the program's forms drawn by a Win32View, served by the
// system's dialogs, and the message loop until the main window is closed. `arguments` are the
// command line's after the program's name: a season file to open. Returns the program's exit
// code; 1, with one line on standard error, for arguments it does not take.
int RunWin32WindowProgram(const std::vector<std::string>& arguments);

// --- what the program takes from its surroundings on Windows, one function each

// The settings in effect, every ignored value of the settings file reported on `warnings`; the
// user's decimal separator and the current folder; the site's pages.
ProgramSettings WindowsSettings(std::ostream& warnings);
// Where the collect command gets the site's pages.
std::shared_ptr<PageSource> WindowsPageSource();
// The access code's hash as the settings file holds it now, asked each time the password
// dialog opens.
std::string WindowsCurrentCodeHash();

}  // namespace zardi
