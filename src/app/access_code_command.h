#pragma once

#include <iosfwd>

#include "app/cli.h"

namespace zardi {

// `set-access-code`: reads the new access code of expert mode as one line from `in` (the line end
// is not part of it; on a terminal nothing typed is echoed) and stores only its salted hash in the
// settings file, the other keys kept. An empty code or one longer than the password dialog
// admits is refused and nothing changes. Returns the exit code.
int RunSetAccessCodeCommand(const CliHooks& hooks, std::istream& in, bool fromTerminal,
                            std::ostream& out, std::ostream& err);

// Whether standard input is a terminal (and so what is typed must not be echoed).
bool StandardInputIsTerminal();

}  // namespace zardi
