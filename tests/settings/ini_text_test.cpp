// The settings file's INI text, held to what the Linux build's QSettings reads from and writes
// into the same bytes.
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zardi {
namespace {

TEST(IniText, ReadsValuesAsQSettingsDoes) {
  const struct {
    const char* text;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"[site]\naddress=http://a\n", "site/address", "http://a"},
      {"[site]\n  timeout  =  30  \n", "site/timeout", "30"},
      {"[site]\naddress=http://a;b\n", "site/address", "http://a"},  // ';' starts a comment
      {"[site]\nx=\"a;b\" c\n", "site/x", "a;bc"},
      {"[site]\ny=a,b, c\n", "site/y", "a,b,c"},  // a list, its items trimmed
      {"[site]\ny=\" a \", b\n", "site/y", " a ,b"},
      {"[site]\nz=@@at\n", "site/z", "@at"},
      {"[site]\nw=\\x41\\101\\q\n", "site/w", "AA"},
      {"[site]\nv=\"q\\\"x\"\n", "site/v", "q\"x"},
      {"[site]\nt=tab\\there\\\\\n", "site/t", "tab\there\\"},
      {"[site]\na=1\\\n2\n", "site/a", "12"},  // a backslash continues the line
      {"[site]\na=1\r\nb=2\r\n", "site/b", "2"},
      {"\xEF\xBB\xBF[site]\na=1\n", "site/a", "1"},
      {"[developer]\ncode=\" ab \"\n", "developer/code", " ab "},
      {"[developer]\ncode=зрдв\n", "developer/code", "зрдв"},
      {"[site]\naddress=q\naddress=r\n", "site/address", "r"},  // the last line counts
      {"[General]\nsite/address=q\n[site]\naddress=r\n", "site/address", "r"},
      {"[General]\ng=1\n", "g", "1"},
      {"#a=1\n", "#a", "1"},  // '#' is no comment
      {"[Site]\naddress=z\n", "site/address", std::nullopt},
      {"[site]\n; address=z\n", "site/address", std::nullopt},
      {"[site]\naddress\n", "site/address", std::nullopt},
      {"[site]\na = \n", "site/a", ""},
      {"[expert]\ncode_hash=\"$argon2id$v=19$m=65536,t=2,p=1$P8Q\"\n", "expert/code_hash",
       "$argon2id$v=19$m=65536,t=2,p=1$P8Q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IniText(c.text).Value(c.key), c.value);
  }
  EXPECT_TRUE(IniText("[site\naddress=x\n").HasBrokenSection());
  EXPECT_EQ(IniText("[site\naddress=x\n").Value("site/address"), "x");
  EXPECT_FALSE(IniText("[site]\nstray line\n").HasBrokenSection());
}

// Each value as QSettings writes it, and read back as it was.
TEST(IniText, WritesValuesAsQSettingsDoesAndReadsThemBack) {
  const struct {
    std::string value;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"a,b", "\"a,b\""},
      {"a;b", "\"a;b\""},
      {"a=b", "\"a=b\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"@at", "@@at"},
      {"q\"uote", "q\\\"uote"},
      {"back\\slash", "back\\\\slash"},
      {"tab\there", "tab\\there"},
      {"nl\nx", "nl\\nx"},
      {"Зарди", "Зарди"},
      {"\x01x", "\\x1x"},
      {"\x01"
       "1",
       "\\x1\\x31"},  // a hex digit after \x is escaped too
      {"#hash", "#hash"},
      {";semi", "\";semi\""},
      {"[br]", "[br]"},
      {"\"", "\\\""},
      {"a\"b,c", "\"a\\\"b,c\""},
      {"$pbkdf2-sha256$i=600000$EBES+/w==$25H=", "\"$pbkdf2-sha256$i=600000$EBES+/w==$25H=\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(IniText::Escaped(c.value), c.written);
    IniText ini;
    ini.Set("site/address", c.value);
    EXPECT_EQ(ini.Bytes(), std::string("[site]\naddress=") + c.written + "\n");
    EXPECT_EQ(IniText(ini.Bytes()).Value("site/address"), c.value);
  }
}

// A change rewrites its key's line and nothing else: comments, other keys and sections, stray
// lines and the file's line ends stay as the user left them.
TEST(IniText, AChangeKeepsEveryOtherLine) {
  const struct {
    const char* before;
    const char* key;
    const char* after;
  } cases[] = {
      {"; mine\n[site]\naddress=http://a ; old\ntimeout=5\n\n[other]\nk=v\n", "site/address",
       "; mine\n[site]\naddress=http://b\ntimeout=5\n\n[other]\nk=v\n"},
      {"[site]\ntimeout=5\nstray\n\n[other]\nk=v\n", "site/address",
       "[site]\ntimeout=5\naddress=http://b\nstray\n\n[other]\nk=v\n"},
      {"[other]\r\nk=v\r\n", "site/address",
       "[other]\r\nk=v\r\n\r\n[site]\r\naddress=http://b\r\n"},
      {"[other]\nk=v", "site/address", "[other]\nk=v\n\n[site]\naddress=http://b\n"},
      {"[site]\naddress=1\\\n2\ntimeout=5\n", "site/address",
       "[site]\naddress=http://b\ntimeout=5\n"},
      {"[site]\naddress=x\n[site]\naddress=y\n", "site/address",
       "[site]\naddress=x\n[site]\naddress=http://b\n"},
      {"", "site/address", "[site]\naddress=http://b\n"},
      // A line continued by its backslash would take the added line in.
      {"[site]\ntimeout=5\\\n", "site/address", "[site]\ntimeout=5\\\n\naddress=http://b\n"},
      {"\xEF\xBB\xBF[site]\na=1\n", "site/address", "\xEF\xBB\xBF[site]\na=1\naddress=http://b\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    IniText ini(c.before);
    ini.Set(c.key, "http://b");
    EXPECT_EQ(ini.Bytes(), c.after);
    EXPECT_EQ(IniText(ini.Bytes()).Value(c.key), "http://b");
    EXPECT_EQ(IniText(ini.Bytes()).Value("site/timeout"), IniText(c.before).Value("site/timeout"));
  }
  IniText windows("", "\r\n");
  windows.Set("expert/code_hash", "h");
  EXPECT_EQ(windows.Bytes(), "[expert]\r\ncode_hash=h\r\n");
}

}  // namespace
}  // namespace zardi
