#pragma once

#include <string>
#include <string_view>

namespace zardi {

// The access code of expert mode is kept only as a slow, salted hash: a settings file that is
// read by someone else gives the code away to no one.

// The hash to store for `code` (a text in the password hash library's own format).
std::string HashAccessCode(std::string_view code);

// Whether `typed` is exactly the code that `hash` was made of: the whole text, character for
// character, letter case included. No hash (none set) matches nothing.
bool AccessCodeMatches(std::string_view typed, const std::string& hash);

// The most characters the password dialog admits, and so the longest code that can be typed.
constexpr int kAccessCodeMaxChars = 19;

// Why `code` could never be typed into the password dialog, or empty when it could: a stored
// code that no one can type locks expert mode for good. The dialog gives UTF-8 text of 1 to
// kAccessCodeMaxChars characters, counted as characters, and no key types a control character
// into it.
std::string AccessCodeProblem(std::string_view code);

}  // namespace zardi
