#include "season/memo.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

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
  TempDir dir;
  for (const auto& c : cases) {
    Season s;
    ReadMemo(s, dir.path());  // fixes MemoPath; no memo yet on the first round
    s.SeasonPath = c.path;
    ASSERT_TRUE(WriteMemo(s));
    EXPECT_EQ(ReadBytes(dir.File("tools.dat")), c.bytes);
    Season next;
    ReadMemo(next, dir.path());
    EXPECT_EQ(next.SeasonPath, c.path);
  }
}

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

TEST(Memo, MissingMemoLeavesThePathEmpty) {
  TempDir dir;
  Season s;
  s.SeasonPath = "stale";
  ReadMemo(s, dir.path());
  EXPECT_EQ(s.SeasonPath, "");
  EXPECT_EQ(s.MemoPath, dir.File("tools.dat"));
}

TEST(Memo, UnwritableMemoIsAFailureNotAnExit) {
  TempDir dir;
  Season s;
  s.MemoPath = dir.File("missing folder/tools.dat");
  s.SeasonPath = "x.kom";
  EXPECT_FALSE(WriteMemo(s));
}

}  // namespace
}  // namespace zardi
