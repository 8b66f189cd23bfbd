#include "access/access_code.h"

#include <sodium.h>

#include <stdexcept>

#include "text/utf8.h"

namespace zardi {
namespace {

void InitSodium() {
  static const int ready = sodium_init();
  if (ready < 0) throw std::runtime_error("the password hash library cannot start");
}

// C0, DEL and C1: the general category Cc.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string AccessCodeProblem(std::string_view code) {
  if (code.empty()) return "the access code is empty";
  std::size_t length = 0;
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
  InitSodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("not enough memory to hash the access code");
  }
  return out;
}

bool AccessCodeMatches(std::string_view typed, const std::string& hash) {
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  InitSodium();
  return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace zardi
