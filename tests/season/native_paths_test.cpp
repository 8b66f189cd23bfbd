// Paths as the managers' systems write them: Cyrillic folder and file names, and on Windows a
// drive letter and backslashes, from the memo's Windows-1251 bytes to the season file and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "season/memo.h"
#include "season/season_file.h"
#include "support/temp_dir.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

// A start folder and a season file beside the memo, both named in UTF-8.
struct Place {
  const char* folder;
  const char* file;
  // What the memo holds: the path in Windows-1251, or UTF-8 behind a byte-order mark when the
  // code page cannot hold it.
  bool cp1251;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.folder << "/" << p.file; }

class NativePaths : public ::testing::TestWithParam<Place> {};

TEST_P(NativePaths, TheMemoLeadsToTheSeasonAndASaveReplacesIt) {
  TempDir dir;
  const Place& place = GetParam();
  const fs::path folder = dir.path() / PathFromUtf8(place.folder);
  ASSERT_TRUE(fs::create_directory(folder));
  const std::string seasonPath = Utf8FromPath(folder / PathFromUtf8(place.file));
  const std::string sample = ReadBytes(kSample);
  WriteBytes(seasonPath, sample);
#ifdef _WIN32
  // The path as a Windows program has it: a drive, then backslashes only.
  ASSERT_TRUE(fs::path(PathFromUtf8(seasonPath)).has_root_name()) << seasonPath;
  ASSERT_EQ(seasonPath.find('/'), std::string::npos) << seasonPath;
#endif

  Season first;
  ReadMemo(first, folder);
  EXPECT_EQ(first.MemoPath, Utf8FromPath(folder / "tools.dat"));
  first.SeasonPath = seasonPath;
  ASSERT_TRUE(WriteMemo(first));
  const std::string memo = ReadBytes(first.MemoPath);
  EXPECT_EQ(memo, place.cp1251 ? Utf8ToCp1251(seasonPath) : "\xEF\xBB\xBF" + seasonPath);

  // The next start finds the season through the memo.
  Season next;
  ReadMemo(next, folder);
  ASSERT_EQ(next.SeasonPath, seasonPath);
  std::string reason;
  ASSERT_EQ(LoadSeason(next, {}, &reason), LoadResult::Loaded) << reason;
  EXPECT_EQ(SeasonFileBytes(next), sample);

  // Saved over itself: the same bytes, no temporary file left, the names as they were given.
  ASSERT_EQ(SaveSeason(next, seasonPath, &reason), SaveResult::Saved) << reason;
  EXPECT_EQ(ReadBytes(seasonPath), sample);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(Utf8FromPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected{place.file, "tools.dat"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Places, NativePaths,
                         ::testing::Values(Place{"Сезоны ЗАРДИ", "Спартак-Зарди 41.kom", true},
                                           Place{"Ёлка № 1", "ёж.kom", true},
                                           Place{"Ωmega", "сезон.kom", false}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           return std::to_string(info.index);
                         });

// The same season, named as a user may type it on each system.
TEST(NativePaths, SpellingsOfOneFileLoadTheSameSeason) {
  std::vector<std::string> spellings{kSample};
#ifdef _WIN32
  std::string backslashes = kSample;
  std::replace(backslashes.begin(), backslashes.end(), '/', '\\');
  spellings.push_back(backslashes);
  // The drive letter in the other case.
  std::string lower = backslashes;
  lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  spellings.push_back(lower);
  ASSERT_EQ(backslashes.substr(1, 2), ":\\") << "the test data has no drive: " << kSample;
#endif
  const std::string bytes = ReadBytes(kSample);
  for (const std::string& path : spellings) {
    Season season;
    season.SeasonPath = path;
    std::string reason;
    ASSERT_EQ(LoadSeason(season, {}, &reason), LoadResult::Loaded) << path << ": " << reason;
    EXPECT_EQ(SeasonFileBytes(season), bytes) << path;
  }
}

TEST(CreateNewFile, NeverOpensAFileThatExistsAndWritesBytesAsTheyAre) {
  TempDir dir;
  const std::string taken = dir.File("занят.tmp");
  WriteBytes(taken, "the user's");
  errno = 0;
  EXPECT_EQ(CreateNewFile(PathFromUtf8(taken)), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadBytes(taken), "the user's");

  const std::string fresh = dir.File("новый.tmp");
  std::FILE* f = CreateNewFile(PathFromUtf8(fresh));
  ASSERT_NE(f, nullptr);
  // Binary: no line end is translated, no byte 0x1A ends anything.
  const std::string bytes =
      "a\nb\r\nc\x1A"
      "d";
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  EXPECT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadBytes(fresh), bytes);
  std::string read;
  ASSERT_EQ(ReadFileWhole(PathFromUtf8(fresh), read), ReadResult::Read);
  EXPECT_EQ(read, bytes);
}

}  // namespace
}  // namespace zardi
