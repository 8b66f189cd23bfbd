#pragma once

#include <cstddef>
#include <iosfwd>

#include "settings/settings_store.h"

namespace zardi {

// `set-access-code`: reads the new access code of expert mode as one line from `in` (the line end
// is not part of it; on a terminal nothing typed is echoed) and stores only its salted hash in the
// settings file, the other keys kept. A code the password dialog could not take (see
// AccessCodeProblem) is refused and nothing changes; so is a line longer than kMaxCodeLineBytes,
// of which no more is read. Returns the exit code.
int RunSetAccessCodeCommand(const SettingsStore& settings, std::istream& in, bool fromTerminal,
                            std::ostream& out, std::ostream& err);

// Whether standard input is a terminal (and so what is typed must not be echoed).
bool StandardInputIsTerminal();

// The longest line set-access-code reads: room for the longest code of four-byte characters and
// a line end, and no more than a few hundred bytes.
constexpr std::size_t kMaxCodeLineBytes = 256;

}  // namespace zardi
