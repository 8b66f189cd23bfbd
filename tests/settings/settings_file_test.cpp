// The settings file without Qt (the Windows build's), in the words of the Linux build's adapter.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "files/file_io.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

struct Loaded {
  ProgramSettings settings;
  std::string warnings;
};

Loaded Load(const std::string& path) {
  std::ostringstream warnings;
  Loaded l;
  l.settings = LoadSettingsFile(PathFromUtf8(path), warnings);
  l.warnings = warnings.str();
  return l;
}

struct Stored {
  bool ok = false;
  std::string err;
};

Stored Store(const std::string& path, const std::string& key, const std::string& value) {
  std::ostringstream err;
  Stored s;
  s.ok = StoreSettingInFile(PathFromUtf8(path), key, value, err);
  s.err = err.str();
  return s;
}

std::string Shown(const std::string& path) { return ShownSettingsPath(PathFromUtf8(path)); }

TEST(SettingsFileModule, ReadsEveryKeyAndKeepsTheDefaultOfABadOneWithOneLine) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  WriteBytes(path,
             "[site]\r\naddress=https://zardi.example:8080\r\ntimeout=2.5\r\n"
             "[developer]\r\ncode=зрдв\r\n"
             "[expert]\r\ncode_hash=\"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\"\r\n");
  const Loaded l = Load(path);
  EXPECT_EQ(l.settings.siteAddress, "https://zardi.example:8080");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 30);
  EXPECT_EQ(l.settings.developerCode, "зрдв");
  EXPECT_EQ(l.settings.expertCodeHash, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
  EXPECT_EQ(l.warnings,
            "zardi-ticket: site/timeout in " + Shown(path) +
                " is ignored: it must be a positive whole number of seconds; using 30\n");
}

TEST(SettingsFileModule, WhatIsNotASmallSettingsFileGivesTheShippedSettings) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const std::string keys = "[site]\ntimeout=77\n";
  WriteBytes(dir.File("limit.ini"),
             keys + "[p]\nf=" + std::string(kMaxSettingsFileBytes - keys.size() - 7, 'x') + "\n");
  WriteBytes(dir.File("over.ini"),
             keys + "[p]\nf=" + std::string(kMaxSettingsFileBytes - keys.size() - 6, 'x') + "\n");
  WriteBytes(dir.File("broken.ini"), "[site\ntimeout=77\n");
  const struct {
    const char* name;
    int timeout;
    std::string says;
  } cases[] = {
      {"none.ini", 30, ""},
      {"limit.ini", 77, ""},
      {"over.ini", 30, " is larger than 64 KiB; the shipped settings are used\n"},
      {"folder.ini", 30, " is not a regular file; the shipped settings are used\n"},
      {"broken.ini", 77, " has lines that are not settings; they are skipped\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loaded l = Load(dir.File(c.name));
    EXPECT_EQ(l.settings.siteTimeoutSeconds, c.timeout);
    EXPECT_EQ(l.warnings, c.says.empty() ? ""
                                         : "zardi-ticket: the settings file " +
                                               Shown(dir.File(c.name)) + c.says);
  }
}

// A key set is in the file at once, in a folder made for it, and the user's other lines stay.
TEST(SettingsFileModule, StoringAKeyKeepsTheRestOfTheFile) {
  testing::TempDir dir;
  const std::string path = dir.File("new folder/zardi-ticket.ini");
  ASSERT_TRUE(Store(path, "site/timeout", "45").ok);
  ASSERT_TRUE(Store(path, "developer/code", "a;=\"").ok);
  std::ostringstream err;
  ASSERT_TRUE(
      StoreAccessCodeHashInFile(PathFromUtf8(path), "$pbkdf2-sha256$i=1$c2FsdHNhbHQ=$x=", err));
  const Loaded l = Load(path);
  EXPECT_EQ(l.warnings, "");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 45);
  EXPECT_EQ(l.settings.developerCode, "a;=\"");
  EXPECT_EQ(l.settings.expertCodeHash, "$pbkdf2-sha256$i=1$c2FsdHNhbHQ=$x=");

  WriteBytes(path, "; the user's own note\n[site]\ntimeout=45\n[mine]\nk=v\n");
  ASSERT_TRUE(Store(path, "site/timeout", "46").ok);
  EXPECT_EQ(ReadBytes(path), "; the user's own note\n[site]\ntimeout=46\n[mine]\nk=v\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"new folder"});
}

// A refused change says why in one line and leaves the file byte for byte as it was.
TEST(SettingsFileModule, ARefusedChangeLeavesTheFileAsItWas) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  const std::string broken = dir.File("broken.ini");
  const std::string before = "[site]\ntimeout=45\n";
  const struct {
    std::string file, key, value, says;
  } cases[] = {
      {path, "site/port", "1",
       "zardi-ticket: unknown setting 'site/port'; the settings are "
       "site/address, site/timeout and developer/code\n"},
      {path, "expert/code_hash", "x",
       "zardi-ticket: expert/code_hash cannot be set with config: it holds the access code's "
       "salted hash, which zardi-ticket set-access-code sets\n"},
      {path, "site/timeout", "0",
       "zardi-ticket: site/timeout is not changed: it must be a positive whole number of "
       "seconds\n"},
      {path, "developer/code", "ab\xFF\xFE",
       "zardi-ticket: the value for developer/code is not UTF-8 text\n"},
      {broken, "site/timeout", "5",
       "zardi-ticket: the settings file " + Shown(broken) +
           " has lines that are not settings; it is left as it is\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.value);
    WriteBytes(path, before);
    WriteBytes(broken, "[site\ntimeout=45\n");
    const std::string old = ReadBytes(c.file);
    const Stored s = Store(c.file, c.key, c.value);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.err, c.says);
    EXPECT_EQ(ReadBytes(c.file), old);
  }
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const Stored folder = Store(dir.File("folder.ini"), "site/timeout", "5");
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.err, "zardi-ticket: the settings file " + Shown(dir.File("folder.ini")) +
                            " is not a regular file; it is left as it is\n");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"broken.ini", "folder.ini", "settings.ini"}));
}

TEST(SettingsFileModule, TheEnvironmentNamesTheFileAndTheDataFolder) {
#ifdef _WIN32
  _wputenv_s(L"ZARDI_TICKET_SETTINGS", L"C:\\elsewhere\\s.ini");
  EXPECT_EQ(UserSettingsFile(), std::filesystem::path("C:\\elsewhere\\s.ini"));
  _wputenv_s(L"ZARDI_TICKET_SETTINGS", L"");
  _wputenv_s(L"APPDATA", L"C:\\Users\\Иван\\AppData\\Roaming");
  EXPECT_EQ(ShownSettingsPath(UserSettingsFile()),
            "C:\\Users\\Иван\\AppData\\Roaming\\zardi-ticket\\zardi-ticket.ini");
  _wputenv_s(L"LOCALAPPDATA", L"C:\\Users\\Иван\\AppData\\Local");
  EXPECT_EQ(ShownSettingsPath(UserDataFolder()), "C:\\Users\\Иван\\AppData\\Local\\zardi-ticket");
#else
  setenv("ZARDI_TICKET_SETTINGS", "/elsewhere/s.ini", 1);
  EXPECT_EQ(UserSettingsFile(), std::filesystem::path("/elsewhere/s.ini"));
  unsetenv("ZARDI_TICKET_SETTINGS");
  setenv("XDG_CONFIG_HOME", "/home/u/.config", 1);
  EXPECT_EQ(UserSettingsFile(),
            std::filesystem::path("/home/u/.config/zardi-ticket/zardi-ticket.ini"));
  setenv("XDG_DATA_HOME", "/home/u/.local/share", 1);
  EXPECT_EQ(UserDataFolder(), std::filesystem::path("/home/u/.local/share/zardi-ticket"));
#endif
}

}  // namespace
}  // namespace zardi
