/*
 * Makes the stored hash of an access code and checks typed text against one, going by the form
 * named at the start of the hash. AccessCodeHashForm reads that name, and both
 * CanCheckAccessCodeHash and AccessCodeMatches branch on it, so a form added to one belongs in the
 * other too. The rules for a code that can be typed stand apart in AccessCodeProblem;
 * HashAccessCode does not apply them.
 */
#include "access/access_code.h"

#include "access/password_hash.h"
#include "text/utf8.h"

namespace zardi {
namespace {

namespace ph = password_hash;

// C0, DEL and C1: the general category Cc.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool Pbkdf2Matches(std::string_view typed, const std::string& hash) {
  const std::optional<ph::Pbkdf2Hash> stored = ph::ParsePbkdf2(hash);
  if (!stored) return false;
  // Salt, count and length come from the stored text, not from the current constants, so raising
  // kPbkdf2Iterations leaves older hashes checkable.
  return ph::SameBytes(
      ph::Pbkdf2Sha256(typed, stored->salt, stored->iterations, stored->hash.size()), stored->hash);
}

// libsodium's password hash forms; it has written argon2id only, but checks argon2i as well.
bool IsArgon2(const std::string& form) {
  return ph::HasArgon2() && (form == "argon2id" || form == "argon2i");
}

}  // namespace

std::string AccessCodeProblem(std::string_view code) {
  if (code.empty()) return "the access code is empty";
  std::size_t length = 0;
  // pos moves in bytes while length counts code points: 19 Cyrillic letters take 38 bytes and
  // still pass.
  for (std::size_t pos = 0; pos < code.size(); ++length) {
    const utf8::Step step = utf8::Next(code, pos);
    // Bytes of another encoding (Windows-1251, say) would each count as a character of their
    // own, and the dialog never yields them.
    if (!step.valid) return "the access code is not UTF-8 text";
    if (IsControl(step.codePoint)) {
      return "the access code holds a control character, which no key types into the password"
             " dialog";
    }
    pos += step.size;
  }
  if (length > static_cast<std::size_t>(kAccessCodeMaxChars)) {
    return "the access code has " + std::to_string(length) +
           " characters; the password dialog admits at most " + std::to_string(kAccessCodeMaxChars);
  }
  return {};
}

std::string HashAccessCode(std::string_view code) {
  if (ph::HasArgon2()) return ph::Argon2Hash(code);
  ph::Pbkdf2Hash hash;
  hash.iterations = ph::kPbkdf2Iterations;
  hash.salt = ph::RandomBytes(ph::kPbkdf2SaltBytes);
  hash.hash = ph::Pbkdf2Sha256(code, hash.salt, hash.iterations, ph::kPbkdf2HashBytes);
  return ph::FormatPbkdf2(hash);
}

std::string AccessCodeHashForm(const std::string& hash) {
  if (hash.size() < 2 || hash[0] != '$') return {};
  // For "$argon2id$v=19..." the second '$' is at 9, and substr(1, 8) gives "argon2id".
  const std::size_t end = hash.find('$', 1);
  if (end == std::string::npos) return {};
  return hash.substr(1, end - 1);
}

bool CanCheckAccessCodeHash(const std::string& hash) {
  const std::string form = AccessCodeHashForm(hash);
  return form == "pbkdf2-sha256" || IsArgon2(form);
}

bool AccessCodeMatches(std::string_view typed, const std::string& hash) {
  const std::string form = AccessCodeHashForm(hash);
  if (form == "pbkdf2-sha256") return Pbkdf2Matches(typed, hash);
  if (IsArgon2(form)) return ph::Argon2Matches(typed, hash);
  return false;
}

}  // namespace zardi
