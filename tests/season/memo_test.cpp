/*
 * Sends a season path through the memo file and back. ReadMemo runs first because it sets MemoPath
 * from the start folder and replaces SeasonPath; the test then puts its own path in, and WriteMemo
 * stores it at MemoPath. A second Season reading the same folder stands for the next start of the
 * program.
 */
#include "season/memo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(Memo, HoldsThePathBytesWithoutTerminatorOrLineEnd) {
  struct Case {
    std::string path;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"C:\\Zardi\\season.kom", "C:\\Zardi\\season.kom"},
      {"Сезон.kom", "\xD1\xE5\xE7\xEE\xED.kom"},
      {std::string(300, 'a') + ".kom", std::string(300, 'a') + ".kom"},  // longer than 255: kept
  };
  // The rounds share one folder, so the 9 bytes of the Cyrillic case land on a memo of 19 bytes; a
  // write that did not cut the old file would leave a tail.
  TempDir dir;
  for (const auto& c : cases) {
    Season s;
    ReadMemo(s, dir.path());  // fixes MemoPath; no memo yet on the first round
    // Must follow ReadMemo, which from the second round on brings back the path of the round
    // before.
    s.SeasonPath = c.path;
    ASSERT_TRUE(WriteMemo(s));
    EXPECT_EQ(ReadBytes(dir.File("tools.dat")), c.bytes);
    Season next;
    ReadMemo(next, dir.path());
    EXPECT_EQ(next.SeasonPath, c.path);
  }
}

// Windows-1251 has no ω, so the memo turns to UTF-8 behind a byte-order mark. A lossy conversion
// would come back as a different path.
TEST(Memo, KeepsAPathTheCodePageCannotHold) {
  TempDir dir;
  Season s;
  ReadMemo(s, dir.path());
  s.SeasonPath = "/home/ω/season.kom";
  ASSERT_TRUE(WriteMemo(s));
  Season next;
  ReadMemo(next, dir.path());
  EXPECT_EQ(next.SeasonPath, "/home/ω/season.kom");
}

// Written at every exit: a memo that already says it is not written again, one that says
// anything else is.
TEST(Memo, AMemoThatAlreadySaysItIsLeftAlone) {
  namespace fs = std::filesystem;
  TempDir dir;
  Season s;
  ReadMemo(s, dir.path());
  s.SeasonPath = "Сезон.kom";
  ASSERT_TRUE(WriteMemo(s));
  const std::string memo = dir.File("tools.dat");
  // An hour back is far beyond the resolution of file times, so a rewrite cannot pass for an
  // untouched file.
  const auto old = fs::last_write_time(memo) - std::chrono::hours(1);
  fs::last_write_time(memo, old);
  ASSERT_TRUE(WriteMemo(s));
  EXPECT_EQ(fs::last_write_time(memo), old);

  s.SeasonPath = "Сезон 2.kom";
  ASSERT_TRUE(WriteMemo(s));
  EXPECT_NE(fs::last_write_time(memo), old);
  EXPECT_EQ(ReadBytes(memo), "\xD1\xE5\xE7\xEE\xED 2.kom");
}

TEST(Memo, MissingMemoLeavesThePathEmpty) {
  TempDir dir;
  Season s;
  // A path left from before must not survive a missing memo. MemoPath is set all the same, since a
  // later WriteMemo needs it.
  s.SeasonPath = "stale";
  ReadMemo(s, dir.path());
  EXPECT_EQ(s.SeasonPath, "");
  EXPECT_EQ(s.MemoPath, dir.File("tools.dat"));
}

TEST(Memo, UnwritableMemoIsAFailureWithTheReason) {
  TempDir dir;
  Season s;
  // Set directly, without ReadMemo, to point into a folder that does not exist.
  s.MemoPath = dir.File("missing folder/tools.dat");
  s.SeasonPath = "x.kom";
  std::string reason;
  EXPECT_FALSE(WriteMemo(s, &reason));
  EXPECT_EQ(reason, "No such file or directory");
  // The reason is optional; the result stays the same without it.
  EXPECT_FALSE(WriteMemo(s));
}

TEST(Memo, IsReadOnlyUpToTheLongestMemo) {
  TempDir dir;
  struct Case {
    // A memo of 65536 bytes is read, one of 65537 is ignored whole and not cut to fit.
    std::size_t size;
    bool read;
  } cases[] = {{kMaxMemoSize, true}, {kMaxMemoSize + 1, false}, {10 * kMaxMemoSize, false}};
  for (const Case& c : cases) {
    WriteBytes(dir.File("tools.dat"), std::string(c.size, 'a'));
    Season s;
    ReadMemo(s, dir.path());
    EXPECT_EQ(s.SeasonPath.size(), c.read ? c.size : 0u) << c.size;
  }
  // A folder where the memo should be is no memo either.
  std::filesystem::remove(dir.path() / "tools.dat");
  std::filesystem::create_directory(dir.path() / "tools.dat");
  Season s;
  s.SeasonPath = "stale";
  ReadMemo(s, dir.path());
  EXPECT_EQ(s.SeasonPath, "");
}

TEST(Memo, RefusesToWriteAPathTheNextStartCouldNotRead) {
  TempDir dir;
  Season s;
  ReadMemo(s, dir.path());
  s.SeasonPath = std::string(kMaxMemoSize, 'a');
  ASSERT_TRUE(WriteMemo(s));
  // One byte past the limit. The refusal has to come before the old memo is emptied, or the next
  // start would lose the last good path.
  s.SeasonPath += 'a';
  std::string reason;
  EXPECT_FALSE(WriteMemo(s, &reason));
  EXPECT_EQ(reason, "the path takes 65537 bytes; a memo holds 65536");
  EXPECT_EQ(ReadBytes(dir.File("tools.dat")).size(), kMaxMemoSize) << "the old memo stays";
}

}  // namespace
}  // namespace zardi
