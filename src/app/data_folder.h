#pragma once

#include <QString>

namespace zardi {

// The program's own folder for a start from the desktop's menu: "zardi-ticket" in the user's
// data location (QStandardPaths::GenericDataLocation: $XDG_DATA_HOME, by default
// ~/.local/share, on Linux; %LOCALAPPDATA% on Windows).
QString DataFolderPath();

// Creates the data folder when it is missing and makes it the current folder, so that every
// file the program keeps beside itself lands there. A folder that cannot be made or entered
// throws std::runtime_error saying which and why, in the window's language.
void EnterDataFolder();

}  // namespace zardi
