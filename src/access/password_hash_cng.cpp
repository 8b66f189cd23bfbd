// The access code's hash on Windows, with the system's cryptography (CNG): PBKDF2-HMAC-SHA256
// and the system's random generator. CNG has no Argon2, so a code set by a Linux build cannot
// be checked here.
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <stdexcept>

#include "access/password_hash.h"

namespace zardi::password_hash {
namespace {

bool Succeeded(NTSTATUS status) { return status >= 0; }

// The HMAC-SHA256 provider, opened once for the run.
BCRYPT_ALG_HANDLE HmacSha256() {
  static const BCRYPT_ALG_HANDLE handle = [] {
    BCRYPT_ALG_HANDLE h = nullptr;
    if (!Succeeded(BCryptOpenAlgorithmProvider(&h, BCRYPT_SHA256_ALGORITHM, nullptr,
                                               BCRYPT_ALG_HANDLE_HMAC_FLAG))) {
      h = nullptr;
    }
    return h;
  }();
  if (handle == nullptr) throw std::runtime_error("the system has no HMAC-SHA256 (CNG)");
  return handle;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (!Succeeded(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                                 static_cast<ULONG>(bytes.size()),
                                 BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    throw std::runtime_error("the system's random generator failed");
  }
  return bytes;
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                         std::size_t length) {
  std::string out(length, '\0');
  // CNG takes the buffers as writable pointers but only reads the password and the salt.
  std::string key(password);
  std::string seasoning(salt);
  const NTSTATUS status = BCryptDeriveKeyPBKDF2(
      HmacSha256(), reinterpret_cast<PUCHAR>(key.data()), static_cast<ULONG>(key.size()),
      reinterpret_cast<PUCHAR>(seasoning.data()), static_cast<ULONG>(seasoning.size()), iterations,
      reinterpret_cast<PUCHAR>(out.data()), static_cast<ULONG>(out.size()), 0);
  SecureZeroMemory(key.data(), key.size());
  if (!Succeeded(status)) throw std::runtime_error("the system cannot derive the code's hash");
  return out;
}

bool HasArgon2() { return false; }

std::string Argon2Hash(std::string_view) { throw std::logic_error("this build has no Argon2"); }

bool Argon2Matches(std::string_view, const std::string&) { return false; }

}  // namespace zardi::password_hash
