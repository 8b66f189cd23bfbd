/*
 * Checks the table of settings through its lookup by name: each key found there can judge a value
 * and put it into the program's settings. A value is judged first and applied only if no problem
 * is reported, and the problem is a text meant for the user. The last test covers the list of
 * settings as shown to the user, where the access code's hash must not appear.
 */
#include "settings/setting_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace zardi {
namespace {

// An empty result means the value is accepted. An unknown key fails the test here but still
// returns a text, so the null pointer is not followed; ASSERT cannot be used in a function that
// returns a value.
std::string ProblemOf(const std::string& key, const std::string& value) {
  const SettingKey* k = FindSettingKey(key);
  EXPECT_NE(k, nullptr) << key;
  return k == nullptr ? "no such key" : k->problem(value);
}

TEST(SettingKeys, AcceptedValuesGoWhereTheyBelong) {
  // All rows go into the same object, so the checks after the loop see the last accepted value of
  // each key.
  ProgramSettings s;
  const struct {
    const char* key;
    const char* value;
  } accepted[] = {
      {"site/address", "https://zardi.example:8080"},
      {"site/address", "http://127.0.0.1:5000"},
      {"site/address", "http://[::1]:5000"},
      {"site/address", "http://зарди.рф"},
      {"site/timeout", "120"},
      {"site/timeout", "2147483647"},
      {"developer/code", "зрдв"},  // four characters, eight bytes
      {"expert/code_hash", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    EXPECT_EQ(ProblemOf(c.key, c.value), "");
    FindSettingKey(c.key)->apply(s, c.value);
  }
  EXPECT_EQ(s.siteAddress, "http://зарди.рф");
  // The largest signed 32-bit number is still accepted; 2147483648, one more, is among the refused
  // values below.
  EXPECT_EQ(s.siteTimeoutSeconds, 2147483647);
  EXPECT_EQ(s.developerCode, "зрдв");
  EXPECT_EQ(s.expertCodeHash, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
}

TEST(SettingKeys, RefusedValuesSayWhy) {
  const struct {
    const char* key;
    const char* value;
    const char* says;
  } refused[] = {
      {"developer/code", "abcde", "it must be exactly 4 characters, not 5"},
      {"developer/code", "зрд", "it must be exactly 4 characters, not 3"},
      {"developer/code", "", "it must be exactly 4 characters, not 0"},
      {"site/timeout", "0", "it must be a positive whole number of seconds"},
      {"site/timeout", "-5", "it must be a positive whole number of seconds"},
      {"site/timeout", "2.5", "it must be a positive whole number of seconds"},
      {"site/timeout", "30s", "it must be a positive whole number of seconds"},
      {"site/timeout", "2147483648", "it must be a positive whole number of seconds"},
      {"site/timeout", "99999999999", "it must be a positive whole number of seconds"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    EXPECT_EQ(ProblemOf(c.key, c.value), c.says);
  }
  // Anything but a scheme and a host (and a port) would end up inside every page's address.
  for (const char* address :
       {"www.zardi.ru", "ftp://www.zardi.ru", "http://", "https://", "http://www.zardi.ru/",
        "http://www.zardi.ru/path", "http://user@www.zardi.ru", "http://www.zardi.ru?x=1",
        "http://www.zardi.ru#top", "http://a,b", "http://a b", "http://host:", "http://host:99999",
        "http://host:8x", "http://[::1", "http://[]", "HTTP://www.zardi.ru"}) {
    // Every address here gets the same message, whatever is wrong with it: a trailing slash, a
    // user name, a port above 65535 such as 99999, or a scheme in capitals.
    SCOPED_TRACE(address);
    EXPECT_EQ(ProblemOf("site/address", address),
              "it must be http:// or https:// followed by a host and nothing else, as in "
              "http://www.zardi.ru");
  }
}

TEST(SettingKeys, UnknownNamesAreNotKeys) {
  // A section alone is no key, and the case of the letters counts.
  EXPECT_EQ(FindSettingKey("site"), nullptr);
  EXPECT_EQ(FindSettingKey("site/Address"), nullptr);
  EXPECT_EQ(FindSettingKey(""), nullptr);
}

TEST(ShownSettings, TheCodeHashOnlyAsSetOrNotSet) {
  ProgramSettings s;
  const std::vector<std::pair<std::string, std::string>> defaults{
      {"site/address", "http://www.zardi.ru"},
      {"site/timeout", "30"},
      {"developer/code", "zrdv"},
      {"expert/code_hash", "not set"}};
  // Comparing the whole list fixes the order as well, which the check of the last entry below
  // relies on.
  EXPECT_EQ(ShownSettings(s), defaults);
  s.expertCodeHash = "secret-hash";
  EXPECT_EQ(ShownSettings(s).back().second, "set");
}

}  // namespace
}  // namespace zardi
