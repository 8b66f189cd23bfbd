#pragma once

#include <string>
#include <string_view>

namespace zardi {

// `text` (UTF-8) as it may go to a terminal: a control character shows as an escape ("\t", "\n",
// "\r", "\x1B" for the other C0 codes and DEL, "\u0098" for a C1 code) and a byte that is not
// part of a UTF-8 character as U+FFFD, so that nothing a stored text holds can break a line or
// steer the terminal.
std::string Printable(std::string_view text);

}  // namespace zardi
