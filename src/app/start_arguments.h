#pragma once

#include <string>
#include <vector>

namespace zardi {

// The desktop entry starts the program with this option: it then works in a data folder of its
// own (the memo, the report, the marker file live there) instead of the folder it was started
// in, which for a menu is the home folder.
inline constexpr const char* kDataFolderOption = "--data-folder";

// Whether the first word of a command line belongs to the window program rather than to the
// sub-commands: one of Qt's options (a single dash, which no sub-command uses: -platform,
// -style, ...; "-h" stays the help), the data folder option, or a season file as a file manager
// passes it (an existing file, or any name ending in .kom). A sub-command's name is for the
// caller to rule out first.
bool StartsWindowProgram(const std::string& firstWord);

// What the window program takes from its arguments once Qt has taken its own.
struct StartArguments {
  bool dataFolder = false;
  // The season file to load at start-up, as given; empty for the one the memo names.
  std::string seasonFile;
  // Why the arguments are refused, in one line; empty when they are taken.
  std::string error;
};
StartArguments ParseStartArguments(const std::vector<std::string>& arguments);

}  // namespace zardi
