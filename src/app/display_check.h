#pragma once

#include <functional>
#include <string>

namespace zardi {

// Why the window program cannot open a window here, in one line that says how to run it; empty
// when it can. Only a Linux desktop names its display in the environment, where an absent one
// would have Qt abort with a page about its platform plugins; `isSet` says whether a variable
// of the environment is set and not empty.
std::string MissingDisplay(const std::function<bool(const char* name)>& isSet);

}  // namespace zardi
