// What a save does with what it finds at the target's name: links, permissions, things that are
// not files, and what is left when it is cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

// Both ways a save can make its new file: unnamed where the system has such files, named
// everywhere else.
const bool kTemporaryKinds[] = {true, false};

WriteHooks Hooks(bool unnamed) {
  WriteHooks hooks;
  hooks.unnamedTemporary = unnamed;
  return hooks;
}

TEST(WriteFileWhole, ARefusedTargetIsLeftAsItWasAndTheReasonNamesIt) {
  struct Case {
    const char* name;
    // Makes the target in the folder and returns its path; nothing when this system cannot.
    std::function<std::optional<std::string>(const TempDir&)> make;
    const char* reason;
  };
  const auto readOnly = [](fs::perms perms) {
    return [perms](const TempDir& d) -> std::optional<std::string> {
      const std::string file = d.File("season.kom");
      WriteBytes(file, "old contents");
      fs::permissions(file, perms);
      return file;
    };
  };
  const std::vector<Case> cases = {
      // By the bits, not by what the system would allow this process: root is refused too.
      {"ReadOnly", readOnly(fs::perms::owner_read | fs::perms::group_read),
       "the file is read-only"},
      {"NoBitsAtAll", readOnly(fs::perms::none), "the file is read-only"},
      {"Folder",
       [](const TempDir& d) -> std::optional<std::string> {
         fs::create_directory(d.path() / "season.kom");
         return d.File("season.kom");
       },
       "Is a directory"},
#ifndef _WIN32
      {"LinkToAReadOnlyFile",
       [&readOnly](const TempDir& d) -> std::optional<std::string> {
         readOnly(fs::perms::owner_read)(d);
         fs::create_symlink("season.kom", d.path() / "link.kom");
         return d.File("link.kom");
       },
       "the file is read-only"},
      {"Pipe",
       [](const TempDir& d) -> std::optional<std::string> {
         const std::string fifo = d.File("season.kom");
         if (mkfifo(fifo.c_str(), 0644) != 0) return std::nullopt;
         return fifo;
       },
       "not a regular file (a named pipe)"},
      {"LinkToThePipe",
       [](const TempDir& d) -> std::optional<std::string> {
         if (mkfifo(d.File("season.kom").c_str(), 0644) != 0) return std::nullopt;
         fs::create_symlink("season.kom", d.path() / "link.kom");
         return d.File("link.kom");
       },
       "not a regular file (a named pipe)"},
      {"LinkToADevice",
       [](const TempDir& d) -> std::optional<std::string> {
         if (!fs::exists("/dev/null")) return std::nullopt;
         fs::create_symlink("/dev/null", d.path() / "season.kom");
         return d.File("season.kom");
       },
       "not a regular file (a device)"},
      {"Socket",
       [](const TempDir& d) -> std::optional<std::string> {
         const std::string path = d.File("season.kom");
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.size() >= sizeof address.sun_path) return std::nullopt;
         std::copy(path.begin(), path.end(), address.sun_path);
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound =
             fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         if (fd >= 0) close(fd);
         if (!bound) return std::nullopt;
         return path;
       },
       "not a regular file (a socket)"},
      {"HardLinked",
       [](const TempDir& d) -> std::optional<std::string> {
         WriteBytes(d.File("season.kom"), "old contents");
         fs::create_hard_link(d.path() / "season.kom", d.path() / "copy.kom");
         return d.File("season.kom");
       },
       "the file has other hard links"},
#endif
  };
  for (const Case& c : cases) {
    for (const bool unnamed : kTemporaryKinds) {
      SCOPED_TRACE(std::string(c.name) + (unnamed ? " unnamed" : " named"));
      TempDir dir;
      const std::optional<std::string> made = c.make(dir);
      if (!made) continue;
      const std::vector<std::string> before = dir.Entries();
      std::string reason;
      EXPECT_FALSE(WriteFileWholeWith(PathFromUtf8(*made), "new", &reason, Hooks(unnamed)));
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(dir.Entries(), before);
      std::error_code ec;
      const fs::file_status file = fs::symlink_status(dir.path() / "season.kom", ec);
      if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadBytes(dir.File("season.kom")), "old contents");
      }
    }
  }
}

#ifndef _WIN32
std::vector<std::string> TemporariesOf(const TempDir& dir, const std::string& target) {
  std::vector<std::string> found;
  for (const std::string& name : dir.Entries()) {
    if (IsTemporaryNameOf(name, target)) found.push_back(name);
  }
  return found;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The link is the user's way to keep the season elsewhere: the file it points to gets the bytes,
// keeping its permission bits, and the link stays a link.
TEST(WriteFileWhole, WritesIntoTheFileALinkPointsToWithItsPermissionBits) {
  struct Case {
    const char* name;
    mode_t mode;  // of the existing file; 0 for none
    // The links from the name saved to, each relative to the folder; the last names the file.
    std::vector<std::pair<std::string, std::string>> links;
    std::string saved;
    std::string file;
  } cases[] = {
      {"PrivateFile", 0600, {}, "season.kom", "season.kom"},
      {"GroupReadable", 0640, {}, "season.kom", "season.kom"},
      {"NewFile", 0, {}, "season.kom", "season.kom"},
      {"Link", 0600, {{"link.kom", "data/season.kom"}}, "link.kom", "data/season.kom"},
      {"LinkToALink",
       0640,
       {{"link.kom", "other.kom"}, {"other.kom", "data/season.kom"}},
       "link.kom",
       "data/season.kom"},
      {"LinkFromASubfolder",
       0600,
       {{"data/link.kom", "../season.kom"}},
       "data/link.kom",
       "season.kom"},
      // A link to a file not yet there: the file is made where the link points.
      {"DanglingLink", 0, {{"link.kom", "data/season.kom"}}, "link.kom", "data/season.kom"},
  };
  for (const Case& c : cases) {
    for (const bool unnamed : kTemporaryKinds) {
      SCOPED_TRACE(std::string(c.name) + (unnamed ? " unnamed" : " named"));
      TempDir dir;
      fs::create_directory(dir.path() / "data");
      const std::string file = dir.File(c.file);
      if (c.mode != 0) {
        WriteBytes(file, "old contents");
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
      }
      for (const auto& [from, to] : c.links) fs::create_symlink(to, dir.path() / from);
      std::string reason;
      ASSERT_TRUE(WriteFileWholeWith(PathFromUtf8(dir.File(c.saved)), "new contents", &reason,
                                     Hooks(unnamed)))
          << reason;
      EXPECT_EQ(ReadBytes(file), "new contents");
      EXPECT_EQ(ModeOf(file), c.mode != 0 ? c.mode : NewFileMode());
      for (const auto& [from, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / from)) << from;
        EXPECT_EQ(fs::read_symlink(dir.path() / from), to);
      }
      // Nothing but the file and the links, in either folder.
      std::vector<std::string> left;
      for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        left.push_back(entry.path().lexically_relative(dir.path()).generic_string());
      }
      std::vector<std::string> expected = {"data", c.file};
      for (const auto& link : c.links) expected.push_back(link.first);
      std::sort(left.begin(), left.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(left, expected);
    }
  }
}

// Root saving a user's season must not take it from the user.
TEST(WriteFileWhole, AFileKeepsItsOwnerWhereThisProcessMayGiveIt) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  for (const bool unnamed : kTemporaryKinds) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    TempDir dir;
    const std::string file = dir.File("season.kom");
    WriteBytes(file, "old contents");
    const uid_t user = 4321;
    const gid_t group = 4322;
    ASSERT_EQ(chown(file.c_str(), user, group), 0);
    ASSERT_TRUE(WriteFileWholeWith(PathFromUtf8(file), "new", nullptr, Hooks(unnamed)));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(ReadBytes(file), "new");
  }
}

// In a folder that others may write and whose sticky bit keeps each one's files their own, a
// link that neither the user nor the folder's owner made is not followed: another user could
// point it at any of the user's files. Elsewhere, and for the user's or the folder owner's own
// links, a link is followed as always. Every file the program writes goes this way.
TEST(WriteFileWhole, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may make a link of another user";
  const uid_t self = geteuid();
  const uid_t other = 4321;
  const struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"another's link, sticky folder all may write", 01777, self, other, false},
      {"another's link, sticky folder the group may write", 01770, self, other, false},
      {"the user's own link", 01777, self, self, true},
      {"the folder owner's link", 01777, other, other, true},
      {"another's link, folder without the sticky bit", 0777, self, other, true},
      {"another's link, sticky folder only its owner writes", 01755, self, other, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string victim = dir.File("victim.txt");
    WriteBytes(victim, "the user's own file");
    const fs::path shared = dir.path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
    const fs::path link = shared / "match.htm";
    fs::create_symlink(victim, link);
    ASSERT_EQ(lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
    std::string reason;
    EXPECT_EQ(WriteFileWhole(link, "planted", &reason), c.followed) << reason;
    EXPECT_EQ(ReadBytes(victim), c.followed ? "planted" : "the user's own file");
    EXPECT_TRUE(fs::is_symlink(link));
    if (!c.followed) {
      EXPECT_EQ(reason,
                "the name is a link of another user (uid 4321) in a folder others may "
                "write; it is not followed");
    }
  }
}

// Whether this folder's file system can make unnamed files: where it cannot, a save names its new
// file from the start.
bool HasUnnamedFiles(const fs::path& folder) {
#ifdef O_TMPFILE
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
#else
  (void)folder;
  return false;
#endif
}

// Where a save is cut off. Steps are those of WriteStep; kMidWrite stops halfway through the
// bytes.
constexpr int kMidWrite = -1;

struct Stop {
  int at;
  const char* name;
};

const Stop kStops[] = {{static_cast<int>(WriteStep::Created), "Created"},
                       {kMidWrite, "MidWrite"},
                       {static_cast<int>(WriteStep::Written), "Written"},
                       {static_cast<int>(WriteStep::Synced), "Synced"},
                       {static_cast<int>(WriteStep::Named), "Named"},
                       {static_cast<int>(WriteStep::Replaced), "Replaced"}};

// Runs a save in a child process that is killed (SIGKILL, as by the system or the user) at
// `stop`; true when it died there.
bool SaveKilledAt(const std::string& target, const std::string& bytes, bool unnamed, int stop) {
  const pid_t child = fork();
  if (child == 0) {
    WriteHooks hooks = Hooks(unnamed);
    hooks.step = [stop](WriteStep step) {
      if (static_cast<int>(step) == stop) raise(SIGKILL);
    };
    hooks.write = [stop](std::FILE* f, const char* data, std::size_t n) {
      if (stop != kMidWrite) return std::fwrite(data, 1, n, f);
      std::fwrite(data, 1, n / 2, f);
      std::fflush(f);
      raise(SIGKILL);
      return n / 2;
    };
    WriteFileWholeWith(PathFromUtf8(target), bytes, nullptr, hooks);
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

// Wherever a save dies, the target is the old file or the whole new one. An unnamed new file dies
// with the program; only in the moment between its temporary name and the target's is there a
// file to clear, as there is for the whole save where no unnamed file can be made: the next save
// removes it.
TEST(WriteFileWhole, ASaveKilledAtAnyStepLeavesTheOldFileOrTheNewAndNoTemporaryFile) {
  const std::string oldBytes(5000, 'o');
  const std::string newBytes(7000, 'n');
  for (const bool unnamed : kTemporaryKinds) {
    for (const bool existed : {true, false}) {
      for (const Stop& stop : kStops) {
        SCOPED_TRACE(std::string(stop.name) + (unnamed ? " unnamed" : " named") +
                     (existed ? " over a file" : " a new file"));
        TempDir dir;
        const bool reallyUnnamed = unnamed && HasUnnamedFiles(dir.path());
        const std::string target = dir.File("season.kom");
        if (existed) WriteBytes(target, oldBytes);
        ASSERT_TRUE(SaveKilledAt(target, newBytes, unnamed, stop.at)) << "the step was not reached";

        const bool replaced = stop.at == static_cast<int>(WriteStep::Replaced);
        const bool leftover =
            !replaced && (!reallyUnnamed || stop.at == static_cast<int>(WriteStep::Named));
        std::vector<std::string> expected;
        if (existed || replaced) expected.push_back("season.kom");
        const std::vector<std::string> temporaries = TemporariesOf(dir, "season.kom");
        EXPECT_EQ(temporaries.size(), leftover ? 1u : 0u);
        expected.insert(expected.end(), temporaries.begin(), temporaries.end());
        EXPECT_EQ(dir.Entries(), expected);
        if (existed || replaced) {
          EXPECT_EQ(ReadBytes(target), replaced ? newBytes : oldBytes);
        }

        // The dead save holds its file no longer: the next one clears it.
        ASSERT_TRUE(WriteFileWhole(PathFromUtf8(target), "after"));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"});
        EXPECT_EQ(ReadBytes(target), "after");
      }
    }
  }
}

// A save clears the leftovers of its own target only, and only those no running save holds: a
// second program saving the same season at the same moment keeps its file and completes.
TEST(WriteFileWhole, ASaveRemovesOnlyItsOwnTargetsLeftoversThatNoRunningSaveHolds) {
  for (const bool unnamed : kTemporaryKinds) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    TempDir dir;
    const std::string target = dir.File("season.kom");
    WriteBytes(target, "old");
    const std::vector<std::string> others = {"other.kom.~0123abcd-1.tmp", "season.kom.~1.tmp",
                                             "season.kom.tmp", "season.kom.~0123abcd-.tmp",
                                             "season.kom.~0123abcd-1.tmp.bak"};
    for (const std::string& name : others) WriteBytes(dir.File(name), "the user's");

    // The other program stops once its new file has a name, until told to go on.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    if (child == 0) {
      WriteHooks hooks = Hooks(unnamed);
      hooks.step = [&](WriteStep step) {
        if (step != WriteStep::Named) return;
        char c = 'r';
        if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(2);
      };
      _exit(WriteFileWholeWith(PathFromUtf8(target), "theirs", nullptr, hooks) ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // Left by a save that died; the other program's save has cleared the ones before it started.
    WriteBytes(dir.File("season.kom.~0123abcd-7.tmp"), "stale");
    const std::vector<std::string> held = TemporariesOf(dir, "season.kom");

    ASSERT_TRUE(WriteFileWhole(PathFromUtf8(target), "mine"));
    EXPECT_EQ(ReadBytes(target), "mine");
    std::vector<std::string> expected = others;
    expected.push_back("season.kom");
    for (const std::string& name : held) {
      if (name != "season.kom.~0123abcd-7.tmp") expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    EXPECT_EQ(held.size(), 2u) << "the stale file and the running save's";

    ASSERT_EQ(write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(target), "theirs");
    expected = others;
    expected.push_back("season.kom");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    for (const std::string& name : others) EXPECT_EQ(ReadBytes(dir.File(name)), "the user's");
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
  }
}
#endif

// A lock another program holds is waited for, and given up with a reason when it is not let go.
TEST(FileLock, ALockHeldElsewhereIsWaitedForThenGivenUp) {
  TempDir dir;
  const fs::path lockFile = dir.path() / "zardi-ticket.ini.lock";
  FileLock held;
  ASSERT_TRUE(LockWithFile(lockFile, held));
  FileLock other;
  std::string reason;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(LockWithFile(lockFile, other, &reason, std::chrono::milliseconds(200)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(reason, "the file is locked by another program");
  EXPECT_FALSE(other.Held());
  FileLock moved = std::move(held);
  EXPECT_FALSE(held.Held());
  moved.Release();
  EXPECT_TRUE(LockWithFile(lockFile, other, &reason, std::chrono::milliseconds(200))) << reason;
}

// A save that waits for the lock of a file another save replaces gets the lock of the new file:
// it is the one a third save then waits for.
TEST(FileLock, TheLockOfAReplacedFileIsTakenOnTheFileThatHasTheName) {
  TempDir dir;
  const fs::path season = dir.path() / "season.kom";
  WriteBytes(season.u8string(), "first");
  FileLock first;
  ASSERT_TRUE(LockFileToReplace(season, first));
  auto second = std::async(std::launch::async, [&] {
    FileLock lock;
    std::string reason;
    const bool taken = LockFileToReplace(season, lock, &reason);
    std::string seen;
    ReadFileWhole(season, seen);
    // A third save (of another thread: a Windows thread may take its own lock again) must wait
    // for this one.
    const bool thirdTaken =
        std::async(std::launch::async, [&] {
          FileLock third;
          return LockFileToReplace(season, third, nullptr, std::chrono::milliseconds(100));
        }).get();
    return std::make_pair(taken && !thirdTaken, seen);
  });
  EXPECT_EQ(second.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  ASSERT_TRUE(WriteFileWhole(season, "second"));
  first.Release();
  const auto [waited, seen] = second.get();
  EXPECT_TRUE(waited);
  EXPECT_EQ(seen, "second");
  // No file of the name: nothing to lock, and no file made for the lock.
  FileLock none;
  EXPECT_TRUE(LockFileToReplace(dir.path() / "new.kom", none));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"});
}

}  // namespace
}  // namespace zardi
