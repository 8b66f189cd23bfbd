#include "app/settings_store.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_io.h"
#include "settings/setting_keys.h"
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

// A settings file that is not a small regular file is not handed to QSettings: a FIFO would
// hang every start, a huge file cost its whole size at each one.
TEST(LoadSettings, OnlyASmallRegularFileIsRead) {
  testing::TempDir dir;
  const std::string padding = "[padding]\nfill=";
  const std::string keys = "[site]\ntimeout=77\n";
  const auto sized = [&](std::size_t size) {
    return keys + padding + std::string(size - keys.size() - padding.size() - 1, 'x') + "\n";
  };
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  WriteBytes(dir.File("limit.ini"), sized(kMaxSettingsFileBytes));
  WriteBytes(dir.File("over.ini"), sized(kMaxSettingsFileBytes + 1));
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const struct {
    std::string name;
    const char* says;  // empty: read
  } cases[] = {
      {"limit.ini", ""},
      {"over.ini", "is larger than 64 KiB"},
      {"fifo.ini", "is not a regular file"},
      {"folder.ini", "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.name[0] == '/' ? c.name : dir.File(c.name);
    // A load that blocks fails the test instead of hanging it: opening the FIFO's other end
    // frees the reader.
    auto load = std::async(std::launch::async, [&] { return Load(path); });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "reading " << path << " did not end";
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    const Loaded l = load.get();
    if (*c.says == '\0') {
      EXPECT_EQ(l.warnings, "");
      EXPECT_EQ(l.settings.siteTimeoutSeconds, 77);
      continue;
    }
    ExpectDefaults(l.settings);
    EXPECT_EQ(l.warnings, "zardi-ticket: the settings file " + path + " " + c.says +
                              "; the shipped settings are used\n");
  }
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
      {dir.File("folder.ini"), "is not a regular file; it is left as it is"},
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

// The file may hold the code's hash: one the program creates is the user's alone; one that
// exists keeps the mode its owner gave it.
TEST(StoreSetting, ANewFileIsTheUsersAloneAndAnExistingOneKeepsItsMode) {
  const mode_t mask = ::umask(022);
  const struct {
    bool exists;
    mode_t before, after;
  } cases[] = {{false, 0, 0600}, {true, 0644, 0644}, {true, 0640, 0640}, {true, 0600, 0600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before));
    testing::TempDir dir;
    const std::string path = dir.File("settings.ini");
    if (c.exists) {
      WriteBytes(path, "[developer]\ncode=1234\n");
      std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.before));
    }
    std::ostringstream err;
    ASSERT_TRUE(StoreAccessCodeHash(Q(path), "$argon2id$hash", err)) << err.str();
    ASSERT_TRUE(Store(path, "site/timeout", "45").ok);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    EXPECT_EQ(Load(path).settings.expertCodeHash, "$argon2id$hash");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"}) << "nothing else is left";
  }
  ::umask(mask);
}

// Only a process that may give a file away (root, editing a user's file) can keep its owner;
// there the file stays the user's.
TEST(StoreSetting, AnExistingFileKeepsItsOwnerWhereTheProcessMayGiveIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  WriteBytes(path, "[developer]\ncode=1234\n");
  const uid_t user = 54321;
  const gid_t group = 54322;
  ASSERT_EQ(::chown(path.c_str(), user, group), 0);
  ASSERT_TRUE(Store(path, "site/timeout", "45").ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, user);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, 45);
}

// A settings file kept elsewhere and linked to stays a link; the file it names is written.
TEST(StoreSetting, ALinkedFileIsWrittenWhereTheLinkPoints) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "dotfiles");
  const std::string real = (dir.path() / "dotfiles" / "zardi-ticket.ini").u8string();
  WriteBytes(real, "[developer]\ncode=1234\n");
  const std::string link = dir.File("settings.ini");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(Store(link, "site/timeout", "45").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Load(real).settings.siteTimeoutSeconds, 45);
  EXPECT_EQ(Load(real).settings.developerCode, "1234");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"dotfiles", "settings.ini"}));
}

// A write that fails part way is reported, and the old file stays whole, wherever it fails: in
// the copy of the old file, or in QSettings' writing of the new one, where it sees some short
// writes and takes others for whole. A process limit on the size of the files it writes fails
// a write (EFBIG) as a full disk would.
TEST(StoreSetting, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string shortFile = "[developer]\ncode=1234\n";
  const std::string longFile = shortFile + "[other]\nnote=" + std::string(60, 'n') + "\n";
  const struct {
    const char* where;
    std::string before;
    rlim_t limit;
  } cases[] = {
      {"the copy", longFile, 50},
      {"the new file, the first write cut short", shortFile, 30},
      {"the new file, a later write cut short", longFile, 100},
      {"the new file, cut in its last section", longFile, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    testing::TempDir dir;
    const std::string path = dir.File("settings.ini");
    WriteBytes(path, c.before);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = c.limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Stored s = Store(path, "site/address", "https://zardi.example:8080");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.err, "zardi-ticket: cannot write the settings file " + path + "\n");
    EXPECT_EQ(ReadBytes(path), c.before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"}) << "nothing else is left";
  }
}

// A file that set-access-code or config could only half read, or would hang on, is left alone.
TEST(StoreSetting, AFileThatLoadingWouldRefuseIsNotRewritten) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  const std::string big =
      "[site]\ntimeout=60\n[padding]\nfill=" + std::string(kMaxSettingsFileBytes, 'x') + "\n";
  WriteBytes(dir.File("big.ini"), big);
  const struct {
    std::string name, says;
  } cases[] = {{"fifo.ini", "is not a regular file"}, {"big.ini", "is larger than 64 KiB"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    auto store = std::async(std::launch::async, [&] { return Store(path, "site/timeout", "90"); });
    if (store.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "writing " << path << " did not end";
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    const Stored s = store.get();
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.err,
              "zardi-ticket: the settings file " + path + " " + c.says + "; it is left as it is\n");
  }
  EXPECT_EQ(ReadBytes(dir.File("big.ini")), big);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"big.ini", "fifo.ini"}));
}

// The Windows build reads and writes the settings file without Qt: a file either build has
// written reads the same in the other, whichever of them changed it last.
TEST(SettingsFileOfBothBuilds, EachReadsWhatTheOtherWrote) {
  const struct {
    const char* key;
    std::string value;
  } values[] = {
      {"developer/code", "a;=\""},
      {"developer/code", " ,@\\"},
      {"developer/code", "@@зр"},
      {"developer/code", "#\t[]"},
      {"site/address", "http://[::1]:5000"},
      {"site/address", "https://зарди.рф"},
      {"site/timeout", "2147483647"},
  };
  const std::string hash =
      "$argon2id$v=19$m=65536,t=2,p=1$P8QqlUNOGD0H40iY4kKyyA$euxAg4xXEKdXVMVHvXwbe9FvLH1UgVaQlFx";
  for (const auto& v : values) {
    SCOPED_TRACE(std::string(v.key) + "=" + v.value);
    for (const bool qtFirst : {true, false}) {
      testing::TempDir dir;
      const std::string path = dir.File("zardi-ticket.ini");
      WriteBytes(path, "; the user's note\n[mine]\nk=\"a,b\"\n");
      std::ostringstream err;
      const std::filesystem::path file = PathFromUtf8(path);
      if (qtFirst) {
        ASSERT_TRUE(StoreAccessCodeHash(Q(path), hash, err)) << err.str();
        ASSERT_TRUE(StoreSettingInFile(file, v.key, v.value, err)) << err.str();
      } else {
        ASSERT_TRUE(StoreAccessCodeHashInFile(file, hash, err)) << err.str();
        ASSERT_TRUE(StoreSetting(Q(path), v.key, v.value, err)) << err.str();
      }
      std::ostringstream warnings;
      const ProgramSettings qt = LoadSettings(Q(path), warnings);
      const ProgramSettings plain = LoadSettingsFile(file, warnings);
      EXPECT_EQ(warnings.str(), "");
      for (const ProgramSettings* s : {&qt, &plain}) {
        EXPECT_EQ(s->expertCodeHash, hash);
        EXPECT_EQ(ShownSettings(*s), ShownSettings(qt));
      }
      const SettingKey* key = FindSettingKey(v.key);
      EXPECT_EQ(key->shown(plain), v.value);
      const QSettings ini(Q(path), QSettings::IniFormat);
      EXPECT_EQ(ini.value("mine/k").toString(), "a,b");
    }
  }
}

}  // namespace
}  // namespace zardi
