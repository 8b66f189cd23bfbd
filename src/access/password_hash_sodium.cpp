// The access code's hash where libsodium is: Argon2id for the codes this build sets, PBKDF2 on
// libsodium's HMAC-SHA256 for the codes a Windows build has set.
#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "access/password_hash.h"

namespace zardi::password_hash {
namespace {

void InitSodium() {
  // The static runs sodium_init once, even with several threads calling. It returns 1 when the
  // library was already initialised, so only a negative result is a failure.
  static const int ready = sodium_init();
  if (ready < 0) throw std::runtime_error("the password hash library cannot start");
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  InitSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                         std::size_t length) {
  InitSodium();
  using State = crypto_auth_hmacsha256_state;
  // The key's inner and outer pads are hashed once; every round starts from a copy.
  State keyed;
  crypto_auth_hmacsha256_init(&keyed, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
  std::string out;
  // Each block yields 32 bytes and the blocks are numbered from 1, as PBKDF2 defines. A length of
  // 40 takes two blocks, with 8 bytes used from the second.
  for (std::uint32_t block = 1; out.size() < length; ++block) {
    unsigned char u[crypto_auth_hmacsha256_BYTES];
    unsigned char t[crypto_auth_hmacsha256_BYTES];
    // The block number follows the salt with its high byte first; another byte order would give
    // hashes that no other PBKDF2 implementation matches.
    const unsigned char index[4] = {
        static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
        static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
    State s = keyed;
    crypto_auth_hmacsha256_update(&s, reinterpret_cast<const unsigned char*>(salt.data()),
                                  salt.size());
    crypto_auth_hmacsha256_update(&s, index, sizeof index);
    crypto_auth_hmacsha256_final(&s, u);
    std::memcpy(t, u, sizeof t);
    // t already holds the first round's output, so the loop starts at 1 and does the remaining
    // iterations - 1 rounds, each the HMAC of the previous output, folded in by XOR.
    for (std::uint32_t round = 1; round < iterations; ++round) {
      // Finalising uses up the state, so it is set back to the keyed copy before each round.
      s = keyed;
      crypto_auth_hmacsha256_update(&s, u, sizeof u);
      crypto_auth_hmacsha256_final(&s, u);
      for (std::size_t k = 0; k < sizeof t; ++k) t[k] ^= u[k];
    }
    out.append(reinterpret_cast<const char*>(t), std::min(sizeof t, length - out.size()));
    sodium_memzero(u, sizeof u);
    sodium_memzero(&s, sizeof s);
  }
  sodium_memzero(&keyed, sizeof keyed);
  return out;
}

bool HasArgon2() { return true; }

std::string Argon2Hash(std::string_view code) {
  InitSodium();
  char out[crypto_pwhash_STRBYTES];
  // The limits and the random salt are written into the text itself, so changing the limits here
  // affects new codes only.
  if (crypto_pwhash_str(out, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("not enough memory to hash the access code");
  }
  return out;
}

bool Argon2Matches(std::string_view typed, const std::string& hash) {
  // crypto_pwhash_STRBYTES counts the terminating zero, so a genuine hash is at least one
  // character shorter than it.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  InitSodium();
  return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace zardi::password_hash
