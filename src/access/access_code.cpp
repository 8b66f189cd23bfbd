#include "access/access_code.h"

#include <sodium.h>

#include <stdexcept>

namespace zardi {
namespace {

void InitSodium() {
  static const int ready = sodium_init();
  if (ready < 0) throw std::runtime_error("the password hash library cannot start");
}

}  // namespace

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
