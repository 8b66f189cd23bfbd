#pragma once

#include <string>
#include <string_view>

namespace zardi {

// The access code of expert mode is kept only as a slow, salted hash: a settings file that is
// read by someone else gives the code away to no one.
//
// A hash names its form at its start, between its first two '$': "argon2id" (libsodium's
// password hash, written by the Linux build) or "pbkdf2-sha256" (written by the Windows build,
// whose system cryptography has no Argon2). Each build checks every form it can compute.

// The hash to store for `code`, in the form this build writes.
std::string HashAccessCode(std::string_view code);

// Whether `typed` is exactly the code that `hash` was made of: the whole text, character for
// character, letter case included. No hash (none set), a hash of a form this build cannot check
// and a text that is no hash of a known form match nothing.
bool AccessCodeMatches(std::string_view typed, const std::string& hash);

// The form `hash` names ("argon2id", "pbkdf2-sha256"), empty when it names none.
std::string AccessCodeHashForm(const std::string& hash);

// Whether this build can check a hash of the form `hash` names (false for no hash at all).
bool CanCheckAccessCodeHash(const std::string& hash);

// The most characters the password dialog admits, and so the longest code that can be typed.
constexpr int kAccessCodeMaxChars = 19;

// Why `code` could never be typed into the password dialog, or empty when it could: a stored
// code that no one can type locks expert mode for good. The dialog gives UTF-8 text of 1 to
// kAccessCodeMaxChars characters, counted as characters, and no key types a control character
// into it.
std::string AccessCodeProblem(std::string_view code);

}  // namespace zardi
