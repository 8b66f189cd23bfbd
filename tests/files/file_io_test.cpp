/*
 * Checks that reading or writing a whole file either completes or gives the exact reason and
 * leaves the caller's buffer or the old file untouched. Refused reads run from a table of
 * Unreadable entries: each builds its obstacle in a fresh temporary folder, and one shared test
 * body reads it. Failed writes are provoked by impossible targets, a process file-size limit, a
 * writer that stops short and a folder without write permission; the old bytes and, in most cases,
 * the folder's listing are then compared. Cases that depend on permissions try them out first and
 * skip when they do not bind.
 */
#include "files/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

// True when this process may open files that their permissions forbid (root may): permission
// failures cannot be provoked then.
bool PermissionsAreBypassed(const TempDir& dir) {
  const std::string probe = dir.File("probe");
  WriteBytes(probe, "x");
  fs::permissions(probe, fs::perms::none);
  // The stream converts to true only if the open succeeded, which with no permission bits left
  // means they do not bind this process.
  const bool bypassed = static_cast<bool>(std::ifstream(probe));
  // Windows keeps a read-only file from being removed.
  fs::permissions(probe, fs::perms::owner_all, fs::perm_options::add);
  fs::remove(probe);
  return bypassed;
}

// Something that is not a readable regular file, and the reason the reader gives for it.
struct Unreadable {
  // Becomes the last part of the test's name, so it must be unique in the table and made only of
  // letters, digits and underscores.
  const char* name;
  // The path to read; nothing when this system has no such thing.
  std::function<std::optional<std::string>(const TempDir&)> make;
  // Compared as exact text, so a change of the reader's wording must be repeated here.
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Unreadable; without it a failure would show the parameter as raw bytes.
void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }

class ReadRefusal : public ::testing::TestWithParam<Unreadable> {};

TEST_P(ReadRefusal, IsNotOpenedWithTheSystemsReasonAndLeavesTheBytes) {
  TempDir dir;
  const std::optional<std::string> made = GetParam().make(dir);
  if (!made) GTEST_SKIP() << "not on this system";
  const std::string& path = *made;
  // A marker rather than an empty string: a reader that cleared its output before failing would
  // otherwise go unnoticed.
  std::string bytes = "untouched";
  std::string reason;
  EXPECT_EQ(ReadFileWhole(PathFromUtf8(path), bytes, &reason), ReadResult::NotOpened);
  EXPECT_EQ(reason, GetParam().reason);
  EXPECT_EQ(bytes, "untouched");
  // No reason asked for: the same answer.
  EXPECT_EQ(ReadFileWhole(PathFromUtf8(path), bytes), ReadResult::NotOpened);
}

#ifndef _WIN32
// An absent path becomes nullopt, which the test body turns into a skip instead of a failure.
std::optional<std::string> IfExists(const char* path) {
  if (!fs::exists(path)) return std::nullopt;
  return std::string(path);
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Files, ReadRefusal,
    ::testing::Values(
        Unreadable{
            "Missing",
            [](const TempDir& d) -> std::optional<std::string> { return d.File("missing.kom"); },
            "No such file or directory"},
        Unreadable{
            "InMissingFolder",
            [](const TempDir& d) -> std::optional<std::string> { return d.File("no/such.kom"); },
            "No such file or directory"},
        Unreadable{"EmptyPath",
                   [](const TempDir&) -> std::optional<std::string> { return std::string(); },
                   "No such file or directory"},
        Unreadable{
            "Folder",
            [](const TempDir& d) -> std::optional<std::string> { return d.path().u8string(); },
            "Is a directory"},
#ifndef _WIN32
        // Windows has none of these; under Wine the machine's own would show through its Z:.
        Unreadable{"Device", [](const TempDir&) { return IfExists("/dev/zero"); },
                   "not a regular file"},
        Unreadable{"Pipe",
                   [](const TempDir& d) -> std::optional<std::string> {
                     const std::string fifo = d.File("pipe");
                     // Nothing ever writes to this pipe, so a reader that opened it in the
                     // ordinary blocking way would hang here instead of failing.
                     if (mkfifo(fifo.c_str(), 0600) != 0) return std::nullopt;
                     return fifo;
                   },
                   "not a regular file"},
        // A file that opens but fails on the first read.
        Unreadable{"FailsOnRead", [](const TempDir&) { return IfExists("/proc/self/mem"); },
                   "Input/output error"},
#endif
        Unreadable{"NoPermission",
                   [](const TempDir& d) -> std::optional<std::string> {
                     // Must come before the file is made: where permissions do not bind, the read
                     // would succeed and the case would fail for no fault of the reader.
                     if (PermissionsAreBypassed(d)) return std::nullopt;
                     const std::string file = d.File("secret.kom");
                     WriteBytes(file, "bytes");
                     fs::permissions(file, fs::perms::none);
                     return file;
                   },
                   "Permission denied"}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return info.param.name; });

TEST(ReadFileWhole, ReadsNoFurtherThanTheLimit) {
  TempDir dir;
  const std::string path = dir.File("ten");
  WriteBytes(path, "0123456789");
  // Limits on both sides of the ten-byte size: 9 cuts the last byte, while 10 and 11 give the
  // whole file. Reaching the limit is still Read, and so is a limit of 0, which gives an empty
  // string.
  struct Case {
    std::size_t limit;
    const char* bytes;
  } cases[] = {{0, ""},
               {4, "0123"},
               {9, "012345678"},
               {10, "0123456789"},
               {11, "0123456789"},
               {kNoByteLimit, "0123456789"}};
  for (const Case& c : cases) {
    std::string bytes = "before";
    EXPECT_EQ(ReadFileWhole(PathFromUtf8(path), bytes, nullptr, c.limit), ReadResult::Read);
    EXPECT_EQ(bytes, c.bytes) << c.limit;
  }
  // An empty file counts as a successful read and must replace the earlier contents, not leave
  // them standing.
  std::string empty = "before";
  WriteBytes(path, "");
  EXPECT_EQ(ReadFileWhole(PathFromUtf8(path), empty), ReadResult::Read);
  EXPECT_EQ(empty, "");
}

TEST(ReadFileWhole, ReadsAFileLargerThanOneChunk) {
  TempDir dir;
  std::string big(200000, '\0');
  // The pattern repeats every 256 bytes, because 7 is odd. Bytes shifted by any distance that is
  // not a multiple of 256 therefore differ, and a lost block shows in the length.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  WriteBytes(dir.File("big"), big);
  std::string bytes;
  ASSERT_EQ(ReadFileWhole(PathFromUtf8(dir.File("big")), bytes), ReadResult::Read);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both 200000-byte strings.
  EXPECT_TRUE(bytes == big);
  // The buffer still holds all 200000 bytes here, so this read must also shrink it.
  ASSERT_EQ(ReadFileWhole(PathFromUtf8(dir.File("big")), bytes, nullptr, 100001), ReadResult::Read);
  EXPECT_TRUE(bytes == big.substr(0, 100001));
}

TEST(WriteFileWhole, WritesTheWholeFileAndLeavesNothingElse) {
  TempDir dir;
  const std::string target = dir.File("season.kom");
  // The user's own files beside the target, one under the name temporaries once had.
  WriteBytes(target + ".tmp", "the user's");
  WriteBytes(dir.File("season.kom.~1.tmp"), "also the user's");
  // The first round creates the target and the later ones replace it, with shorter and then longer
  // contents, so no tail of the previous round may survive.
  for (const std::string bytes : {"first", "", "second, longer than the first"}) {
    std::string reason = "unchanged";
    EXPECT_TRUE(WriteFileWhole(PathFromUtf8(target), bytes, &reason));
    EXPECT_EQ(reason, "unchanged");
    EXPECT_EQ(ReadBytes(target), bytes);
  }
  EXPECT_EQ(ReadBytes(target + ".tmp"), "the user's");
  EXPECT_EQ(ReadBytes(dir.File("season.kom.~1.tmp")), "also the user's");
  // The comparison depends on order: '~' (0x7E) sorts after 't' (0x74), which puts the "~1" name
  // last.
  EXPECT_EQ(dir.Entries(),
            (std::vector<std::string>{"season.kom", "season.kom.tmp", "season.kom.~1.tmp"}));
}

TEST(WriteFileWhole, FailureSaysWhyAndLeavesTheFolderAsItWas) {
  TempDir dir;
  WriteBytes(dir.File("old.kom"), "old contents");
  fs::create_directories(dir.path() / "taken" / "inside");
  struct Case {
    std::string target;
    const char* reason;
  } cases[] = {
      {dir.File("no such folder/season.kom"), "No such file or directory"},
      // Written fine, then the rename fails: a folder cannot be replaced by a file.
      {dir.File("taken"), "Is a directory"},
      {"", "No such file or directory"},
  };
  // Taken once all the setup is done, so that a temporary file left by any failed save shows up as
  // an extra entry.
  const std::vector<std::string> before = dir.Entries();
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(WriteFileWhole(PathFromUtf8(c.target), "new", &reason)) << c.target;
    EXPECT_EQ(reason, c.reason) << c.target;
    EXPECT_EQ(dir.Entries(), before) << c.target;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "taken" / "inside"));
  EXPECT_EQ(ReadBytes(dir.File("old.kom")), "old contents");
}

#ifndef _WIN32
// A write that stops halfway (a full disk, a quota) leaves the old file and no temporary one.
TEST(WriteFileWhole, AWriteThatStopsHalfwayLeavesTheOldFile) {
  TempDir dir;
  const std::string target = dir.File("season.kom");
  WriteBytes(target, "old contents");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  // Only the soft limit is lowered; the hard one stays, so the process may raise it again
  // afterwards without privileges.
  small.rlim_cur = 1000;
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with EFBIG, whose text is the reason expected below.
  void (*const handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string reason;
  const bool written = WriteFileWhole(PathFromUtf8(target), std::string(100000, 'x'), &reason);
  // The limit covers the whole process, so it is lifted before any expectation can report, and the
  // signal's handler is put back only after that.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(ReadBytes(target), "old contents");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"});
}
#endif

// Wherever the writing stops, the target is the old file or the whole new one, never a mix, and
// no temporary file is left behind.
TEST(WriteFileWhole, ASaveInterruptedAtAnyByteLeavesTheOldFileOrTheNew) {
  TempDir dir;
  const std::string target = dir.File("season.kom");
  const std::string oldBytes(671, 'o');
  std::string newBytes(671, 'n');
  newBytes[0] = 'N';
  // Runs to 671 inclusive: stops 0 to 670 are cut short and must keep the old bytes, and only 671
  // completes.
  for (std::size_t stop = 0; stop <= newBytes.size(); ++stop) {
    WriteBytes(target, oldBytes);
    std::string reason;
    const bool written =
        WriteFileWholeThrough(PathFromUtf8(target), newBytes, &reason,
                              [stop](std::FILE* f, const char* data, std::size_t n) {
                                // With all 671 bytes passed at once, a stop of 300 writes 300 and
                                // returns 300, a short count that the save must treat as failure.
                                const std::size_t part = std::min(stop, n);
                                std::fwrite(data, 1, part, f);
                                // Set after fwrite, which may itself change errno; the reason
                                // checked below is the text of ENOSPC.
                                errno = part < n ? ENOSPC : 0;
                                return part;
                              });
    // ASSERT ends the test at the first bad stop, rather than repeating one fault for hundreds of
    // them.
    ASSERT_EQ(written, stop == newBytes.size()) << stop;
    ASSERT_EQ(ReadBytes(target), written ? newBytes : oldBytes) << stop;
    ASSERT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"}) << stop;
    if (!written) {
      ASSERT_EQ(reason, "No space left on device") << stop;
    }
  }
}

TEST(WriteFileWhole, ReadOnlyFolderIsPermissionDenied) {
  TempDir dir;
  if (PermissionsAreBypassed(dir)) GTEST_SKIP() << "permissions do not bind this process";
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  WriteBytes((folder / "season.kom").u8string(), "old contents");
  // The folder can still be listed and entered, but no name can be added or replaced in it. The
  // old file's own bits are not touched, so the refusal comes from the folder.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  std::string reason;
  EXPECT_FALSE(WriteFileWhole(folder / "season.kom", "new", &reason));
  EXPECT_EQ(reason, "Permission denied");
  EXPECT_EQ(ReadBytes((folder / "season.kom").u8string()), "old contents");
}

}  // namespace
}  // namespace zardi
