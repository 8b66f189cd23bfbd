#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pieces of the access code's hash that differ between the builds: the system's random
// generator, PBKDF2-HMAC-SHA256 (CNG on Windows, libsodium's HMAC elsewhere) and libsodium's
// Argon2 where there is libsodium.
namespace zardi::password_hash {

// `count` bytes of the system's cryptographic random generator.
std::string RandomBytes(std::size_t count);

// PBKDF2 with HMAC-SHA256 (RFC 8018): `length` bytes of the key derived from `password`.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                         std::size_t length);

// Whether this build has Argon2, and with it the "argon2id" form.
bool HasArgon2();
// libsodium's own text of the hash ("$argon2id$v=19$m=...,t=...,p=...$salt$hash").
std::string Argon2Hash(std::string_view code);
bool Argon2Matches(std::string_view typed, const std::string& hash);

// The "pbkdf2-sha256" form: "$pbkdf2-sha256$i=ITERATIONS$SALT$HASH", salt and hash in base64.
inline constexpr const char* kPbkdf2Prefix = "$pbkdf2-sha256$";
// What OWASP asks of PBKDF2-HMAC-SHA256 today.
inline constexpr std::uint32_t kPbkdf2Iterations = 600000;
inline constexpr std::size_t kPbkdf2SaltBytes = 16;
inline constexpr std::size_t kPbkdf2HashBytes = 32;
// A stored count above this is refused rather than computed: a file should not be able to keep
// the password dialog busy for an hour.
inline constexpr std::uint32_t kPbkdf2MaxIterations = 20000000;

struct Pbkdf2Hash {
  std::uint32_t iterations = 0;
  std::string salt;
  std::string hash;
};
std::string FormatPbkdf2(const Pbkdf2Hash& hash);
// Nothing for a text that is not exactly that form (a count out of range, bad base64, a salt
// shorter than 8 bytes, a hash that is not 32 bytes).
std::optional<Pbkdf2Hash> ParsePbkdf2(std::string_view text);

// Whether a and b are equal, in a time that depends on their lengths only.
bool SameBytes(std::string_view a, std::string_view b);

// Standard base64 (RFC 4648) with its padding; Base64Decode refuses anything else.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace zardi::password_hash
