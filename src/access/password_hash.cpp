/*
 * Holds the text side of the hashes: base64 both ways, the PBKDF2 record written and read, and the
 * comparison of derived bytes. ParsePbkdf2 leans on Count and Base64Decode, which each accept a
 * single spelling of a value, so a record that parses comes out of FormatPbkdf2 as the same text.
 */
#include "access/password_hash.h"

#include <array>

namespace zardi::password_hash {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// A decimal count without sign or leading zero, at most `max`.
std::optional<std::uint32_t> Count(std::string_view text, std::uint32_t max) {
  // Ten digits at most keep n below 10^10, far inside 64 bits, so the range can wait until after
  // the loop. A lone "0" passes here and is refused there.
  if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (n == 0 || n > max) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group <<= 8;
      // Without the unsigned cast a byte from 0x80 up could be sign-extended and overwrite the
      // bytes already in the group.
      if (k < n) group |= static_cast<unsigned char>(bytes[i + k]);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n bytes fill n + 1 sextets and the rest is padding: the single byte 'M' (0x4D) makes the
      // group 0x4D0000, sextets 19 and 16, written "TQ==".
      out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::size_t padding = 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      group <<= 6;
      // Padding counts only at the end of the last group, as "x=" or "==". In "TQ=A" the '=' fails
      // this test, falls through to SextetOf and is refused as no letter of the alphabet.
      if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        ++padding;
        continue;
      }
      const int sextet = SextetOf(c);
      if (sextet < 0 || padding > 0) return std::nullopt;
      group |= static_cast<std::uint32_t>(sextet);
    }
    // One '=' leaves two bytes, two leave one. "TR==" would also give 'M', but its group 0x4D1000
    // has a bit set in the low 16, so the check below refuses it.
    const std::size_t n = 3 - padding;
    // The bits the padding leaves over are zero in the one encoding of the bytes.
    if ((group & ((1u << (8 * padding)) - 1)) != 0) return std::nullopt;
    for (std::size_t k = 0; k < n; ++k) {
      out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
  }
  return out;
}

bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The differences are gathered over the whole length, and volatile keeps the compiler from
  // leaving the loop at the first mismatch.
  volatile unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    differ = differ | static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return differ == 0;
}

std::string FormatPbkdf2(const Pbkdf2Hash& hash) {
  return std::string(kPbkdf2Prefix) + "i=" + std::to_string(hash.iterations) + "$" +
         Base64Encode(hash.salt) + "$" + Base64Encode(hash.hash);
}

std::optional<Pbkdf2Hash> ParsePbkdf2(std::string_view text) {
  const std::string prefix = std::string(kPbkdf2Prefix) + "i=";
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  text.remove_prefix(prefix.size());
  const std::size_t countEnd = text.find('$');
  if (countEnd == std::string_view::npos) return std::nullopt;
  const std::size_t saltEnd = text.find('$', countEnd + 1);
  if (saltEnd == std::string_view::npos) return std::nullopt;
  const std::optional<std::uint32_t> iterations =
      Count(text.substr(0, countEnd), kPbkdf2MaxIterations);
  std::optional<std::string> salt = Base64Decode(text.substr(countEnd + 1, saltEnd - countEnd - 1));
  // Everything after the salt's '$' is taken as the hash, so a further field fails to decode, '$'
  // not being a base64 character.
  std::optional<std::string> hash = Base64Decode(text.substr(saltEnd + 1));
  if (!iterations || !salt || !hash || salt->size() < 8 || hash->size() != kPbkdf2HashBytes) {
    return std::nullopt;
  }
  return Pbkdf2Hash{*iterations, std::move(*salt), std::move(*hash)};
}

}  // namespace zardi::password_hash
