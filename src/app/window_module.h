#pragma once

#include <iosfwd>

#include "app/module_image.h"

// The window program lives in a module of its own, loaded only when it is wanted, so that the
// window-free commands start without Qt and its libraries.

// The module's entry: the program as it runs with its window (the window program itself, its
// sub-command script, and the command line around them), given the whole command line; returns
// the exit code.
extern "C" int ZardiTicketWindowMain(int argc, char** argv);

// The build the module is of (the version and a token drawn once for each build tree), which the
// program that loads it checks against its own.
extern "C" const char* ZardiTicketWindowBuild();

namespace zardi {

// The module's file name, beside the program in the build tree, in the folder
// ZARDI_WINDOW_MODULE_DIR (relative to the program's own) when installed.
inline constexpr const char* kWindowModuleFile = "zardi-ticket-window.so";

// The image of the module built with the program (written at build time).
extern const ModuleImage kBuiltWindowModule;

// Loads the module and runs its entry with the command line. Only the module of the program's
// own build is loaded: its image (length and checksum of what the loader maps) must be
// `expected`, checked before anything of it is mapped, and its build `build`. A module that is
// missing, of another build, cut short or damaged, or that does not load is said in one line on
// `err` (where it was looked for, or why it is refused), and the exit code is 1.
int RunWindowModule(int argc, char** argv, std::ostream& err, const ModuleImage& expected,
                    const char* build);

}  // namespace zardi
