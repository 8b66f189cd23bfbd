#pragma once

#include <iosfwd>

// The window program lives in a module of its own, loaded only when it is wanted, so that the
// window-free commands start without Qt and its libraries.

// The module's entry: the program as it runs with its window (the window program itself, its
// sub-commands script, config and set-access-code, and the command line around them), given
// the whole command line; returns the exit code.
extern "C" int ZardiTicketWindowMain(int argc, char** argv);

namespace zardi {

// The module's file name, beside the program in the build tree, in the folder
// ZARDI_WINDOW_MODULE_DIR (relative to the program's own) when installed.
inline constexpr const char* kWindowModuleFile = "zardi-ticket-window.so";

// Loads the module and runs its entry with the command line. A module that is missing or does
// not load is said in one line on `err` (where it was looked for, or why it did not load), and
// the exit code is 1.
int RunWindowModule(int argc, char** argv, std::ostream& err);

}  // namespace zardi
