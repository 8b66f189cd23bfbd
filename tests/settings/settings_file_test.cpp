// The settings file of both systems: what it reads, how a change is made, and what a change
// refuses; two programs changing it at once, a change killed part way.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/file_io.h"
#include "settings/setting_keys.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// What a load gives back, with the warnings caught as text so that a test can compare them word
// for word.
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

// Catches the error text along with the result, so one call shows both whether the change was made
// and what the user was told.
Stored Store(const std::string& path, const std::string& key, const std::string& value) {
  std::ostringstream err;
  Stored s;
  s.ok = StoreSettingInFile(PathFromUtf8(path), key, value, err);
  s.err = err.str();
  return s;
}

// Expected messages build the path with the program's own function, so they match however the
// platform writes it.
std::string Shown(const std::string& path) { return ShownSettingsPath(PathFromUtf8(path)); }

std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().u8string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SettingsFileModule, ReadsEveryKeyAndKeepsTheDefaultOfABadOneWithOneLine) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  // Only the timeout is bad. The sections after it must still be read, which shows that one
  // refused value does not end the load.
  WriteBytes(path,
             "[site]\r\naddress=https://zardi.example:8080\r\ntimeout=2.5\r\n"
             "[developer]\r\ncode=зрдв\r\n"
             "[expert]\r\ncode_hash=\"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\"\r\n");
  const Loaded l = Load(path);
  EXPECT_EQ(l.settings.siteAddress, "https://zardi.example:8080");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 30);
  EXPECT_EQ(l.settings.developerCode, "зрдв");
  EXPECT_EQ(l.settings.expertCodeHash, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
  // The whole warning text is compared, so a second line about any other key would fail the test
  // too.
  EXPECT_EQ(l.warnings,
            "zardi-ticket: site/timeout in " + Shown(path) +
                " is ignored: it must be a positive whole number of seconds; using 30\n");
}

TEST(SettingsFileModule, WhatIsNotASmallSettingsFileGivesTheShippedSettings) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const std::string keys = "[site]\ntimeout=77\n";
  // The text around the filler takes 7 bytes, 6 for "[p]\nf=" and 1 for the last line end, so this
  // file is exactly kMaxSettingsFileBytes long. The next one subtracts 6 and is one byte over the
  // limit.
  WriteBytes(dir.File("limit.ini"),
             keys + "[p]\nf=" + std::string(kMaxSettingsFileBytes - keys.size() - 7, 'x') + "\n");
  WriteBytes(dir.File("over.ini"),
             keys + "[p]\nf=" + std::string(kMaxSettingsFileBytes - keys.size() - 6, 'x') + "\n");
  // The section name lacks its closing bracket but still counts, so the timeout of 77 is read and
  // only a warning is given. A file over the limit is not used at all and leaves the default of
  // 30.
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
  EXPECT_EQ(EntriesOf(dir.path() / "new folder"),
            (std::vector<std::string>{"zardi-ticket.ini", "zardi-ticket.ini.lock"}))
      << "the lock file stays, nothing else";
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
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"broken.ini", "broken.ini.lock", "folder.ini",
                                                     "settings.ini"}));
}

// The program's own variable names the settings file itself, while the system's variables name a
// parent folder to which the program's folder is added. The values stay set in the process after
// this test; the other tests here pass their paths explicitly and do not depend on them.
TEST(SettingsFileModule, TheEnvironmentNamesTheFileAndTheDataFolder) {
#ifdef _WIN32
  _wputenv_s(L"ZARDI_TICKET_SETTINGS", L"C:\\elsewhere\\s.ini");
  EXPECT_EQ(UserSettingsFile(), std::filesystem::path("C:\\elsewhere\\s.ini"));
  // On Windows an empty value removes the variable, so the next lookup falls back to APPDATA.
  _wputenv_s(L"ZARDI_TICKET_SETTINGS", L"");
  // The wide call carries the Cyrillic folder name whatever the active code page is, and the shown
  // path must come out as UTF-8.
  _wputenv_s(L"APPDATA", L"C:\\Users\\Иван\\AppData\\Roaming");
  EXPECT_EQ(ShownSettingsPath(UserSettingsFile()),
            "C:\\Users\\Иван\\AppData\\Roaming\\zardi-ticket\\zardi-ticket.ini");
  _wputenv_s(L"LOCALAPPDATA", L"C:\\Users\\Иван\\AppData\\Local");
  EXPECT_EQ(ShownSettingsPath(UserDataFolder()), "C:\\Users\\Иван\\AppData\\Local\\zardi-ticket");
#else
  setenv("ZARDI_TICKET_SETTINGS", "/elsewhere/s.ini", 1);
  EXPECT_EQ(UserSettingsFile(), std::filesystem::path("/elsewhere/s.ini"));
  // While this variable is set it decides the path, so it has to go before the fallback can be
  // checked.
  unsetenv("ZARDI_TICKET_SETTINGS");
  setenv("XDG_CONFIG_HOME", "/home/u/.config", 1);
  EXPECT_EQ(UserSettingsFile(),
            std::filesystem::path("/home/u/.config/zardi-ticket/zardi-ticket.ini"));
  setenv("XDG_DATA_HOME", "/home/u/.local/share", 1);
  EXPECT_EQ(UserDataFolder(), std::filesystem::path("/home/u/.local/share/zardi-ticket"));
#endif
}

// Two programs changing the file at once (two `config`s, `config` and `set-access-code`) lose
// nothing: each change reads the file under the lock, so the other's last change is in it. Each
// writer checks its own key after every change, and at the end every writer's last value is in
// the file. The threads stand for programs: each takes the lock through a file of its own.
TEST(SettingsFileModule, WritersAtTheSameTimeLoseNoChange) {
  testing::TempDir dir;
  const std::string path = dir.File("zardi-ticket.ini");
  WriteBytes(path, "; mine\n[mine]\nk=v\n");
  constexpr int kChanges = 60;
  const auto timeoutOf = [](int i) { return std::to_string(100 + i); };
  const auto codeOf = [](int i) {
    return std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(100 + i).substr(0, 3);
  };
  const auto hashOf = [](int i) { return "$pbkdf2-sha256$i=1$c2FsdA==$" + std::to_string(i); };
  std::atomic<int> lost{0};
  std::atomic<int> failed{0};
  const auto writer = [&](int which) {
    for (int i = 0; i < kChanges; ++i) {
      std::ostringstream err;
      bool ok = false;
      if (which == 0)
        ok = StoreSettingInFile(PathFromUtf8(path), "site/timeout", timeoutOf(i), err);
      if (which == 1) ok = StoreSettingInFile(PathFromUtf8(path), "developer/code", codeOf(i), err);
      if (which == 2) ok = StoreAccessCodeHashInFile(PathFromUtf8(path), hashOf(i), err);
      if (!ok) ++failed;
      std::ostringstream warnings;
      const ProgramSettings now = LoadSettingsFile(PathFromUtf8(path), warnings);
      if ((which == 0 && now.siteTimeoutSeconds != 100 + i) ||
          (which == 1 && now.developerCode != codeOf(i)) ||
          (which == 2 && now.expertCodeHash != hashOf(i))) {
        ++lost;
      }
    }
  };
  std::vector<std::thread> writers;
  for (int which = 0; which < 3; ++which) writers.emplace_back(writer, which);
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(lost.load(), 0) << "changes lost to another writer";
  const Loaded l = Load(path);
  EXPECT_EQ(l.warnings, "");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 100 + kChanges - 1);
  EXPECT_EQ(l.settings.developerCode, codeOf(kChanges - 1));
  EXPECT_EQ(l.settings.expertCodeHash, hashOf(kChanges - 1));
  EXPECT_EQ(ReadBytes(path).rfind("; mine\n[mine]\nk=v\n", 0), 0u) << ReadBytes(path);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"zardi-ticket.ini", "zardi-ticket.ini.lock"}));
}

// A change waits for the lock another program holds, and then reads what that one wrote.
TEST(SettingsFileModule, AChangeWaitsForTheLockAndReadsTheFileAfresh) {
  testing::TempDir dir;
  const std::string path = dir.File("zardi-ticket.ini");
  WriteBytes(path, "[site]\ntimeout=45\n");
  FileLock held;
  ASSERT_TRUE(LockWithFile(PathFromUtf8(path + kSettingsLockSuffix), held));
  auto change =
      std::async(std::launch::async, [&] { return Store(path, "developer/code", "abcd"); });
  EXPECT_EQ(change.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
      << "the change did not wait for the lock";
  // The holder's own change, made while it holds the lock, is what the waiting one reads.
  WriteBytes(path, "[site]\ntimeout=77\n");
  held.Release();
  const Stored s = change.get();
  EXPECT_TRUE(s.ok) << s.err;
  const Loaded l = Load(path);
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 77);
  EXPECT_EQ(l.settings.developerCode, "abcd");
}

// What the file holds besides the keys stays as it was: a byte-order mark (and the file stays
// one that can be changed again), keys of [General] that both systems' earlier builds read (a
// '/' escaped in the key), comments.
TEST(SettingsFileModule, AByteOrderMarkAndGeneralKeysStay) {
  testing::TempDir dir;
  const std::string path = dir.File("zardi-ticket.ini");
  const std::string bom = "\xEF\xBB\xBF";
  WriteBytes(path, bom + "[General]\r\nsite%2Faddress=http://general.example\r\n; note\r\n");
  Loaded l = Load(path);
  EXPECT_EQ(l.warnings, "");
  EXPECT_EQ(l.settings.siteAddress, "http://general.example");
  ASSERT_TRUE(Store(path, "site/timeout", "50").ok);
  ASSERT_TRUE(Store(path, "site/address", "http://changed.example").ok);
  ASSERT_TRUE(Store(path, "site/timeout", "51").ok);
  EXPECT_EQ(ReadBytes(path), bom +
                                 "[General]\r\nsite%2Faddress=http://changed.example\r\n; note\r\n"
                                 "\r\n[site]\r\ntimeout=51\r\n");
  l = Load(path);
  EXPECT_EQ(l.settings.siteAddress, "http://changed.example");
  EXPECT_EQ(l.settings.siteTimeoutSeconds, 51);
}

// A file named by mistake (a season, a picture, a page of prose) is said to be no settings file:
// it gives the shipped settings and is not changed.
TEST(SettingsFileModule, AFileThatIsNoSettingsFileSaysSo) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a NUL byte", std::string("[site]\ntimeout=60\n\0\0\0", 21)},
      {"not UTF-8", "[developer]\ncode=\xEA\xEE\xE4\xFB\n"},
      {"prose", "Dear user,\nthis is a letter.\n"},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string path = dir.File("zardi-ticket.ini");
    WriteBytes(path, c.bytes);
    const Loaded l = Load(path);
    EXPECT_EQ(l.settings.siteTimeoutSeconds, 30);
    EXPECT_EQ(l.warnings, "zardi-ticket: the settings file " + Shown(path) +
                              " is not a settings file; the shipped settings are used\n");
    const Stored s = Store(path, "site/timeout", "90");
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.err, "zardi-ticket: the settings file " + Shown(path) +
                         " is not a settings file; it is left as it is\n");
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  // An empty file and one of comments only are settings files with nothing set yet.
  for (const std::string bytes : {"", "; nothing yet\n\n"}) {
    testing::TempDir dir;
    const std::string path = dir.File("zardi-ticket.ini");
    WriteBytes(path, bytes);
    EXPECT_EQ(Load(path).warnings, "");
    EXPECT_TRUE(Store(path, "site/timeout", "90").ok);
    EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, 90);
    EXPECT_EQ(ReadBytes(path).rfind(bytes, 0), 0u);
  }
}

// A settings file its owner made read-only is not replaced by a change (which could otherwise
// put a new file in its place beside it); it says so.
TEST(SettingsFileModule, AReadOnlyFileIsRefused) {
  testing::TempDir dir;
  const std::string path = dir.File("zardi-ticket.ini");
  const std::string before = "[site]\ntimeout=45\n";
  WriteBytes(path, before);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  const Stored s = Store(path, "site/timeout", "46");
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.err, "zardi-ticket: the settings file " + Shown(path) +
                       " is read-only; it is left as it is\n");
  EXPECT_EQ(ReadBytes(path), before);
}

#ifndef _WIN32

// A settings file kept elsewhere and linked to stays a link, whether the file it names exists or
// not yet; a link into a folder that does not exist is refused.
TEST(SettingsFileModule, ALinkStaysALink) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "dotfiles");
  const std::string real = (dir.path() / "dotfiles" / "zardi-ticket.ini").u8string();
  const std::string link = dir.File("settings.ini");
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "to a file" : "dangling");
    std::filesystem::remove(real);
    std::filesystem::remove(link);
    if (exists) WriteBytes(real, "[developer]\ncode=1234\n");
    std::filesystem::create_symlink("dotfiles/zardi-ticket.ini", link);
    const Stored s = Store(link, "site/timeout", "45");
    EXPECT_TRUE(s.ok) << s.err;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Load(real).settings.siteTimeoutSeconds, 45);
    EXPECT_EQ(Load(real).settings.developerCode, exists ? "1234" : "zrdv");
    EXPECT_EQ(EntriesOf(dir.path() / "dotfiles"),
              (std::vector<std::string>{"zardi-ticket.ini", "zardi-ticket.ini.lock"}));
  }
  const std::string nowhere = dir.File("nowhere.ini");
  std::filesystem::create_symlink("missing/zardi-ticket.ini", nowhere);
  const Stored s = Store(nowhere, "site/timeout", "45");
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.err, "zardi-ticket: the settings file " + nowhere + " is a link to " +
                       dir.File("missing/zardi-ticket.ini") +
                       ", whose folder does not exist; it is left as it is\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// The file may hold the code's hash: one the program creates is the user's alone, whatever the
// umask; one that exists keeps the mode its owner gave it.
TEST(SettingsFileModule, ANewFileIsTheUsersAloneAndAnExistingOneKeepsItsMode) {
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
    ASSERT_TRUE(StoreAccessCodeHashInFile(PathFromUtf8(path), "$argon2id$hash", err)) << err.str();
    ASSERT_TRUE(Store(path, "site/timeout", "45").ok);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    struct stat lock {};
    ASSERT_EQ(::stat((path + kSettingsLockSuffix).c_str(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
    EXPECT_EQ(Load(path).settings.expertCodeHash, "$argon2id$hash");
  }
  ::umask(mask);
}

// Only a process that may give a file away (root, editing a user's file) can keep its owner;
// there the file stays the user's.
TEST(SettingsFileModule, AnExistingFileKeepsItsOwnerWhereTheProcessMayGiveIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
  WriteBytes(path, "[developer]\ncode=1234\n");
  ASSERT_EQ(::chown(path.c_str(), 54321, 54322), 0);
  ASSERT_TRUE(Store(path, "site/timeout", "45").ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 54321u);
  EXPECT_EQ(st.st_gid, 54322u);
  EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, 45);
}

// A write that fails part way (a process limit on the size of the files it writes fails a write
// as a full disk would) is reported with the reason, and the old file stays whole.
TEST(SettingsFileModule, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string before = "[developer]\ncode=1234\n[other]\nnote=" + std::string(60, 'n') + "\n";
  for (const rlim_t limit : {rlim_t{30}, rlim_t{90}}) {
    SCOPED_TRACE(limit);
    testing::TempDir dir;
    const std::string path = dir.File("settings.ini");
    WriteBytes(path, before);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Stored s = Store(path, "site/address", "https://zardi.example:8080");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.err, "zardi-ticket: cannot write the settings file " + path + ": File too large\n");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
  }
}

// A FIFO would hang a change for good; it is refused unopened, as a huge file is.
TEST(SettingsFileModule, AFileThatLoadingWouldRefuseIsNotRewritten) {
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

// A change killed at any step of its write leaves the old file or the new one, and a temporary
// file (with the code's hash in it) at most where the write had named one: the next change
// removes it.
TEST(SettingsFileModule, AChangeKilledPartWayLeavesNoTemporaryAfterTheNext) {
  const std::string before = "[expert]\ncode_hash=$argon2id$secret\n[site]\ntimeout=45\n";
  for (const bool unnamed : {true, false}) {
    for (const WriteStep stop : {WriteStep::Created, WriteStep::Written, WriteStep::Synced,
                                 WriteStep::Named, WriteStep::Replaced}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(stop)) + (unnamed ? " unnamed" : " named"));
      testing::TempDir dir;
      const std::string path = dir.File("zardi-ticket.ini");
      WriteBytes(path, before);
      const pid_t child = fork();
      if (child == 0) {
        WriteHooks hooks;
        hooks.unnamedTemporary = unnamed;
        hooks.step = [stop](WriteStep step) {
          if (step == stop) raise(SIGKILL);
        };
        std::ostringstream err;
        StoreSettingInFileWith(PathFromUtf8(path), "site/timeout", "46", err, hooks);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the step was not reached";
      EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, stop == WriteStep::Replaced ? 46 : 45);
      EXPECT_EQ(Load(path).settings.expertCodeHash, "$argon2id$secret");
      // The dead change holds the lock no longer, and the next one clears what it left.
      const Stored next = Store(path, "site/timeout", "47");
      EXPECT_TRUE(next.ok) << next.err;
      EXPECT_EQ(dir.Entries(),
                (std::vector<std::string>{"zardi-ticket.ini", "zardi-ticket.ini.lock"}));
      EXPECT_EQ(Load(path).settings.siteTimeoutSeconds, 47);
    }
  }
}

#endif

}  // namespace
}  // namespace zardi
