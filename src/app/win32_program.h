#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "settings/program_settings.h"

namespace zardi {

class PageSource;
struct SettingsStore;

// The window program on Windows: the program's forms drawn by a Win32View, served by the
// system's dialogs, and the message loop until the main window is closed. `arguments` are the
// command line's after the program's name: a season file to open. Returns the program's exit
// code; 1, with one line on standard error, for arguments it does not take. `store` is the
// settings file.
int RunWin32WindowProgram(const std::vector<std::string>& arguments, const SettingsStore& store);

// --- what the program takes from its surroundings on Windows, one function each

// The settings in effect in `store`, every ignored value of the file reported on `warnings`, the
// access code's hash read again each time the password dialog opens; the user's decimal
// separator and the current folder; the site's pages through WinHTTP.
ProgramSettings WindowsSettings(const SettingsStore& store, std::ostream& warnings);

}  // namespace zardi
