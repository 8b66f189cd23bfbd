#pragma once

#include <string>

namespace zardi {

// Why a file did not open or was not written, for the window, which speaks Russian: the reasons
// the file reads and writes give (the system's words, in English on every system, and their
// own) in Russian words. A reason with no Russian words becomes the general one of its kind.
std::string RussianFileReason(const std::string& reason);
std::string RussianWriteReason(const std::string& reason);

}  // namespace zardi
