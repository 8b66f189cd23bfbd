#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's texts are UTF-8; the window systems count and store UTF-16 units. Every text
// that crosses to one of them, and every caret or selection counted there, goes through here, so
// that a character beyond 16 bits is two units everywhere and one character for the toolkit.
//
// A byte that utf8::Next finds malformed becomes U+FFFD, and so does a lone surrogate on the way
// back, as the system's own conversions have it.
namespace zardi::utf16 {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

// The units the first `characters` characters of a UTF-8 text take.
std::size_t UnitsOf(std::string_view utf8, std::size_t characters);
// The characters in the first `units` units of a UTF-16 text (a pair cut in two counts as one).
std::size_t CharactersIn(std::u16string_view text, std::size_t units);

}  // namespace zardi::utf16
