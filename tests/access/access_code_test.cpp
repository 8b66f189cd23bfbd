/*
 * These tests check that an access code matches the hash text stored for it and that near misses
 * and malformed texts match nothing. A typed code passes through HashAccessCode into a
 * self-describing text, and AccessCodeMatches checks a code against such a text. Two fixed hashes
 * made elsewhere keep the check from being tested only against its own output. The last tests go
 * below that, to the PBKDF2, Base64 and byte comparison helpers. The tests share only constants,
 * so their order does not matter.
 */
#include "access/access_code.h"

#include <gtest/gtest.h>

#include <string>

#include "access/password_hash.h"

namespace zardi {
namespace {

namespace ph = password_hash;

// Writes each byte as two digits, high half first: 0xaf gives 10 and 15, so "af". The casts matter
// where char is signed: a byte from 0x80 up would otherwise be negative and index before the
// digits.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += digits[static_cast<unsigned char>(c) >> 4];
    out += digits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

// The code "Зарди-2026" as each form stores it: Argon2id as libsodium wrote it, and PBKDF2 as a
// program that is not this one (Python's hashlib) computed it for the salt 10 11 .. 1f.
const std::string kArgon2Hash =
    "$argon2id$v=19$m=65536,t=2,p=1$P8QqlUNOGD0H40iY4kKyyA$"
    "euxAg4xXEKdXVMVHvXwbe9FvLH1UgVaQlFxoLIPxvYw";
const std::string kPbkdf2Hash =
    "$pbkdf2-sha256$i=600000$EBESExQVFhcYGRobHB0eHw==$25HucQspghFGZHuh3TepaUwOaAGZQ0xgrxLtSa6zb7c=";

TEST(AccessCode, OnlyTheExactCodeMatchesItsHash) {
  const std::string code = "Зарди-2026";
  const std::string hash = HashAccessCode(code);
  EXPECT_EQ(hash.find(code), std::string::npos) << "the hash must not hold the code";
  EXPECT_TRUE(AccessCodeMatches(code, hash));
  // Other case, a space at either end, one character short and nothing at all: the check must not
  // fold case, trim or accept a prefix.
  for (const char* other : {"зарди-2026", "Зарди-2026 ", " Зарди-2026", "Зарди-202", ""}) {
    EXPECT_FALSE(AccessCodeMatches(other, hash)) << '"' << other << '"';
  }
}

TEST(AccessCode, EachHashIsSaltedAndNoHashOpensNothing) {
  const std::string a = HashAccessCode("secret");
  const std::string b = HashAccessCode("secret");
  // The salt makes two hashes of one code differ, so stored texts cannot be compared with each
  // other; a code has to go through AccessCodeMatches.
  EXPECT_NE(a, b);
  EXPECT_TRUE(AccessCodeMatches("secret", b));
  EXPECT_FALSE(AccessCodeMatches("", ""));
  EXPECT_FALSE(AccessCodeMatches("secret", ""));
  EXPECT_FALSE(AccessCodeMatches("secret", "secret"));
}

// The form a build writes, and the forms it checks: PBKDF2 everywhere, Argon2 only where
// libsodium is.
TEST(AccessCode, EachBuildWritesItsFormAndChecksEveryFormItCanCompute) {
  const std::string hash = HashAccessCode("Зарди-2026");
#ifdef _WIN32
  ASSERT_EQ(AccessCodeHashForm(hash), "pbkdf2-sha256") << hash;
  const std::optional<ph::Pbkdf2Hash> parts = ph::ParsePbkdf2(hash);
  // ASSERT, not EXPECT: the lines below dereference parts, which is empty when parsing fails.
  ASSERT_TRUE(parts) << hash;
  EXPECT_EQ(parts->iterations, 600000u);
  EXPECT_EQ(parts->salt.size(), 16u);
  EXPECT_EQ(parts->hash.size(), 32u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(hash.rfind("$pbkdf2-sha256$i=600000$", 0), 0u) << hash;
  EXPECT_FALSE(CanCheckAccessCodeHash(kArgon2Hash));
  EXPECT_FALSE(AccessCodeMatches("Зарди-2026", kArgon2Hash));
#else
  EXPECT_EQ(AccessCodeHashForm(hash), "argon2id") << hash;
  EXPECT_TRUE(CanCheckAccessCodeHash(kArgon2Hash));
  EXPECT_TRUE(AccessCodeMatches("Зарди-2026", kArgon2Hash));
  EXPECT_FALSE(AccessCodeMatches("Зарди-2026 ", kArgon2Hash));
#endif
  // Naming the form needs no Argon2 code, so this holds in both builds.
  EXPECT_EQ(AccessCodeHashForm(kArgon2Hash), "argon2id");
  EXPECT_TRUE(CanCheckAccessCodeHash(kPbkdf2Hash));
  EXPECT_TRUE(AccessCodeMatches("Зарди-2026", kPbkdf2Hash));
  for (const char* other : {"зарди-2026", "Зарди-2026 ", "Зарди-202", ""}) {
    EXPECT_FALSE(AccessCodeMatches(other, kPbkdf2Hash)) << '"' << other << '"';
  }
  for (const char* unknown : {"$scrypt$ln=16,r=8,p=1$c2FsdA$aGFzaA", "plain text", "$", ""}) {
    EXPECT_FALSE(CanCheckAccessCodeHash(unknown)) << unknown;
    // The typed code equals one of the stored texts, so falling back to a plain comparison would
    // show here.
    EXPECT_FALSE(AccessCodeMatches("plain text", unknown)) << unknown;
  }
  EXPECT_EQ(AccessCodeHashForm("$scrypt$ln=16"), "scrypt");
  EXPECT_EQ(AccessCodeHashForm("plain text"), "");
}

// A stored PBKDF2 text that is not exactly the form opens nothing, whatever is typed; a count
// far above what the program writes is not computed at all.
TEST(AccessCode, AMalformedPbkdf2HashMatchesNothing) {
  // Salt and hash are those of kPbkdf2Hash and the code typed below is the right one, so a refusal
  // comes from the broken part alone.
  const std::string salt = "$EBESExQVFhcYGRobHB0eHw==";
  const std::string hash = "$25HucQspghFGZHuh3TepaUwOaAGZQ0xgrxLtSa6zb7c=";
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; 0600000 has the right value but a
  // leading zero.
  for (const std::string& bad : {
           "$pbkdf2-sha256$i=0" + salt + hash,
           "$pbkdf2-sha256$i=0600000" + salt + hash,
           "$pbkdf2-sha256$i=-600000" + salt + hash,
           "$pbkdf2-sha256$i=4294967297" + salt + hash,
           "$pbkdf2-sha256$i=99999999" + salt + hash,
           "$pbkdf2-sha256$i=600000$EBESExQVFg==" + hash,                       // a salt of 7 bytes
           "$pbkdf2-sha256$i=600000" + salt + "$25HucQspghFGZHuh3TepaUwOaA==",  // 16 bytes
           "$pbkdf2-sha256$i=600000$EBESExQVFhcYGRobHB0eHw" + hash,             // no padding
           "$pbkdf2-sha256$i=600000" + salt,
           "$pbkdf2-sha256$600000" + salt + hash,
           "$pbkdf2-sha1$i=600000" + salt + hash,
       }) {
    EXPECT_FALSE(AccessCodeMatches("Зарди-2026", bad)) << bad;
    EXPECT_FALSE(ph::ParsePbkdf2(bad)) << bad;
  }
}

TEST(PasswordHash, Pbkdf2GivesTheKnownKeys) {
  const struct {
    // Strings with a length, because the last case holds zero bytes: built from the bare literal,
    // its password would end after "pass".
    std::string password, salt;
    std::uint32_t iterations;
    // SHA-256 yields 32 bytes a block, so 64 takes two blocks and 16 cuts one short.
    std::size_t length;
    const char* key;
  } cases[] = {
      {"password", "salt", 1, 32,
       "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
      {"password", "salt", 2, 32,
       "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
      {"password", "salt", 4096, 32,
       "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
      // Longer than one HMAC: the second block starts from the index 2.
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d"
       "77ef317c71b845b1e30bd509112041d3a19783"},
      {"Password", "NaCl", 80000, 64,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51"
       "c9b3176a272bdebba1d078478f62b397f33c8d"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "89b69d0516f829893c696226650a8687"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password + " " + std::to_string(c.iterations));
    EXPECT_EQ(Hex(ph::Pbkdf2Sha256(c.password, c.salt, c.iterations, c.length)), c.key);
  }
}

TEST(PasswordHash, Base64RoundTripsAndRefusesEveryOtherText) {
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(ph::Base64Encode(bytes), text);
    // The empty text must decode to an empty result, not to a refusal.
    EXPECT_EQ(ph::Base64Decode(text), bytes) << text;
  }
  // "Zh==" differs from "Zg==" only in bits that padding discards, so a lax decoder would read
  // both as "f"; "Zm9=" stands to "Zm8=" in the same way.
  for (const char* bad :
       {"Zg", "Zg=", "Zg=a", "Z===", "=Zg=", "Zh==", "Zm9=", "Zm9v Yg==", "Zm-v", "Zm9vYg==Zm9v"}) {
    EXPECT_FALSE(ph::Base64Decode(bad)) << bad;
  }
  EXPECT_TRUE(ph::SameBytes("abc", "abc"));
  EXPECT_FALSE(ph::SameBytes("abc", "abd"));
  EXPECT_FALSE(ph::SameBytes("abc", "ab"));
}

}  // namespace
}  // namespace zardi
