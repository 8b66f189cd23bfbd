#include "app/settings_store.h"

#include <gtest/gtest.h>

#include <QString>
#include <sstream>

#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

QString Q(const std::string& path) { return QString::fromStdString(path); }

struct Loaded {
  ProgramSettings settings;
  std::string warnings;
};

Loaded Load(const std::string& path) {
  std::ostringstream warnings;
  Loaded l;
  l.settings = LoadSettings(Q(path), warnings);
  l.warnings = warnings.str();
  return l;
}

void ExpectDefaults(const ProgramSettings& s) {
  EXPECT_EQ(s.siteAddress, "http://www.zardi.ru");
  EXPECT_EQ(s.siteTimeoutSeconds, 30);
  EXPECT_EQ(s.developerCode, "zrdv");
  EXPECT_EQ(s.expertCodeHash, "");
}

TEST(SettingsFile, TheEnvironmentNamesItElseTheUsersConfigurationFolderHoldsIt) {
  qputenv("ZARDI_TICKET_SETTINGS", "/somewhere/else.ini");
  EXPECT_EQ(SettingsFilePath(), "/somewhere/else.ini");
  qputenv("ZARDI_TICKET_SETTINGS", "");
  EXPECT_TRUE(SettingsFilePath().endsWith("/zardi-ticket/zardi-ticket.ini"))
      << qPrintable(SettingsFilePath());
  qunsetenv("ZARDI_TICKET_SETTINGS");
  EXPECT_TRUE(SettingsFilePath().endsWith("/zardi-ticket/zardi-ticket.ini"));
}

TEST(LoadSettings, AMissingFileGivesTheShippedSettingsSilently) {
  testing::TempDir dir;
  const Loaded l = Load(dir.File("none.ini"));
  ExpectDefaults(l.settings);
  EXPECT_EQ(l.warnings, "");
}

TEST(LoadSettings, ReadsEveryKey) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  WriteBytes(path,
             "[site]\naddress=https://zardi.example:8080\ntimeout=120\n"
             "[developer]\ncode=зрдв\n"
             "[expert]\ncode_hash=$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\n"
             "[other]\nkept=1\n");
  const Loaded l = Load(path);
  EXPECT_EQ(l.warnings, "");
  EXPECT_EQ(l.settings.siteAddress, "https://zardi.example:8080");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 120);
  EXPECT_EQ(l.settings.developerCode, "зрдв");  // four characters, eight bytes
  EXPECT_EQ(l.settings.expertCodeHash, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
}

// A bad value is ignored with one line that names the key and the file; the other keys of the
// file still count.
TEST(LoadSettings, ABadValueKeepsItsDefaultAndSaysSoOnce) {
  const struct {
    std::string line;  // "section/key=value" as written in the file
    std::string says;
  } cases[] = {
      {"[developer]\ncode=abc", "developer/code in "},
      {"[developer]\ncode=abcde", "exactly 4 characters, not 5"},
      {"[developer]\ncode=зрд", "exactly 4 characters, not 3"},
      {"[developer]\ncode=", "exactly 4 characters, not 0"},
      {"[site]\ntimeout=0", "site/timeout in "},
      {"[site]\ntimeout=-5", "positive whole number"},
      {"[site]\ntimeout=2.5", "positive whole number"},
      {"[site]\ntimeout=30s", "positive whole number"},
      {"[site]\ntimeout=99999999999", "positive whole number"},
      {"[site]\naddress=www.zardi.ru", "site/address in "},
      {"[site]\naddress=ftp://www.zardi.ru", "http:// or https://"},
      {"[site]\naddress=http://", "http:// or https://"},
      {"[site]\naddress=http://www.zardi.ru/path", "http:// or https://"},
      {"[site]\naddress=http://user@www.zardi.ru", "http:// or https://"},
      {"[site]\naddress=http://www.zardi.ru?x=1", "http:// or https://"},
      {"[site]\naddress=http://a,b", "http:// or https://"},  // QSettings reads a list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::TempDir dir;
    const std::string path = dir.File("settings.ini");
    WriteBytes(path, c.line + "\n[expert]\ncode_hash=h\n");
    const Loaded l = Load(path);
    ProgramSettings expected;
    expected.expertCodeHash = "h";
    EXPECT_EQ(l.settings.siteAddress, expected.siteAddress);
    EXPECT_EQ(l.settings.siteTimeoutSeconds, expected.siteTimeoutSeconds);
    EXPECT_EQ(l.settings.developerCode, expected.developerCode);
    EXPECT_EQ(l.settings.expertCodeHash, "h");
    EXPECT_NE(l.warnings.find(c.says), std::string::npos) << l.warnings;
    EXPECT_NE(l.warnings.find(path), std::string::npos) << l.warnings;
    EXPECT_EQ(l.warnings.rfind("zardi-ticket: ", 0), 0u) << l.warnings;
    EXPECT_EQ(l.warnings.find('\n'), l.warnings.size() - 1) << "one line: " << l.warnings;
  }
}

TEST(LoadSettings, AnUnreadableFileGivesTheShippedSettingsWithOneLine) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const Loaded l = Load(dir.File("folder.ini"));
  ExpectDefaults(l.settings);
  EXPECT_NE(l.warnings.find("cannot read the settings file"), std::string::npos) << l.warnings;
}

struct Stored {
  bool ok = false;
  std::string err;
};

Stored Store(const std::string& path, const std::string& key, const std::string& value) {
  std::ostringstream err;
  Stored s;
  s.ok = StoreSetting(Q(path), key, value, err);
  s.err = err.str();
  return s;
}

TEST(StoreSetting, CreatesTheFolderAndKeepsTheFilesOtherKeys) {
  testing::TempDir dir;
  const std::string path = (dir.path() / "new" / "folder" / "settings.ini").u8string();
  // Values with what INI files treat specially come back as they were given.
  for (const auto& [key, value] :
       std::vector<std::pair<std::string, std::string>>{{"developer/code", "a;=\""},
                                                        {"site/timeout", "45"},
                                                        {"site/address", "http://127.0.0.1:8080"},
                                                        {"developer/code", "з, \\"}}) {
    const Stored s = Store(path, key, value);
    EXPECT_TRUE(s.ok) << key << ": " << s.err;
    EXPECT_EQ(s.err, "");
  }
  const Loaded l = Load(path);
  EXPECT_EQ(l.warnings, "");
  EXPECT_EQ(l.settings.developerCode, "з, \\");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 45);
  EXPECT_EQ(l.settings.siteAddress, "http://127.0.0.1:8080");

  // A key the program does not know, and the hash, survive a write of another key.
  WriteBytes(path, ReadBytes(path) + "[expert]\ncode_hash=h\n[later]\nfeature=on\n");
  ASSERT_TRUE(Store(path, "site/timeout", "46").ok);
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("feature=on"), std::string::npos) << bytes;
  EXPECT_EQ(Load(path).settings.expertCodeHash, "h");
  EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, 46);
}

TEST(StoreSetting, ARefusedKeyOrValueLeavesTheFileAsItWas) {
  const struct {
    std::string key, value, says;
  } cases[] = {
      {"developer/codes", "1234", "unknown setting 'developer/codes'"},
      {"", "1234", "unknown setting ''"},
      {"expert/code_hash", "x", "set-access-code"},
      {"developer/code", "abc", "developer/code is not changed: it must be exactly 4 characters"},
      {"developer/code", "ab\xFF\xFE", "not UTF-8"},
      {"site/timeout", "0", "site/timeout is not changed: it must be a positive whole number"},
      {"site/timeout", " 30", "positive whole number"},
      {"site/address", "zardi.ru", "site/address is not changed: it must be http:// or https://"},
      {"site/address", "https://zardi.ru/", "http:// or https://"},
  };
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  const std::string before = "; the user's own notes\n[developer]\ncode=1234\n";
  WriteBytes(path, before);
  for (const auto& c : cases) {
    const Stored s = Store(path, c.key, c.value);
    EXPECT_FALSE(s.ok) << c.says;
    EXPECT_NE(s.err.find(c.says), std::string::npos) << s.err;
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << "one line: " << s.err;
    EXPECT_EQ(ReadBytes(path), before) << c.says;
  }
  // Nor is a file created for a refused value.
  EXPECT_FALSE(Store(dir.File("absent.ini"), "site/timeout", "x").ok);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "absent.ini"));
}

// QSettings would write back only the part of a file it could read; such a file is left alone.
TEST(StoreSetting, AFileThatIsNotWhollySettingsIsNotRewritten) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  const std::string before = "[site\ntimeout=60\n[developer]\ncode=1234\n";
  WriteBytes(path, before);
  const Stored s = Store(path, "site/timeout", "90");
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.err.find("has lines that are not settings; it is left as it is"), std::string::npos)
      << s.err;
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(StoreSetting, AFileThatCannotBeWrittenIsReported) {
  testing::TempDir dir;
  WriteBytes(dir.File("plain"), "a file, not a folder");
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const struct {
    std::string path, says;
  } cases[] = {
      {(dir.path() / "plain" / "settings.ini").u8string(), "cannot create the folder"},
      {dir.File("folder.ini"), "cannot be read"},
  };
  for (const auto& c : cases) {
    const Stored s = Store(c.path, "site/timeout", "60");
    EXPECT_FALSE(s.ok) << c.path;
    EXPECT_NE(s.err.find(c.says), std::string::npos) << s.err;
    EXPECT_NE(s.err.find(c.path), std::string::npos) << s.err;
  }
  EXPECT_EQ(ReadBytes(dir.File("plain")), "a file, not a folder");
}

// A folder that exists and reads as empty but takes no new file: only the write itself fails.
TEST(StoreSetting, AFailedWriteIsReported) {
  const std::filesystem::path folder = "/proc/self";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no " << folder;
  const std::string path = (folder / "zardi-ticket.ini").u8string();
  const Stored s = Store(path, "site/timeout", "60");
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.err, "zardi-ticket: cannot write the settings file " + path + "\n");
}

}  // namespace
}  // namespace zardi
