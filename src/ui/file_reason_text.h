#pragma once

#include <string>

namespace zardi {

// Why a file did not open, for the window, which speaks Russian: the reasons the file reads give
// (the system's words, in English on every system) in Russian words.
std::string RussianFileReason(const std::string& reason);

}  // namespace zardi
