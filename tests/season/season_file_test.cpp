#include "season/season_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

void PutInt32(std::string& bytes, size_t offset, int32_t v) { std::memcpy(&bytes[offset], &v, 4); }

// A file of `count` records whose every byte is random, apart from a valid header.
std::string RandomSeasonFile(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(static_cast<size_t>(kHeaderSize + kRecordSize * count), '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
  PutInt32(bytes, 50, 2);
  PutInt32(bytes, 54, count);
  PutInt32(bytes, 58, 45);
  PutInt32(bytes, 63, 1234);
  return bytes;
}

std::string SnapshotOf(const Season& s) {
  std::string out(reinterpret_cast<const char*>(&s.Header), sizeof s.Header);
  out.append(reinterpret_cast<const char*>(s.Matches.data()), sizeof s.Matches);
  out.append(reinterpret_cast<const char*>(s.Coefficients.data()), sizeof s.Coefficients);
  return out + s.SeasonPath;
}

TEST(SeasonFile, LoadAndSaveReproduceTheFileByteForByte) {
  TempDir dir;
  for (int count : {1, 3, 48}) {
    const std::string original = RandomSeasonFile(count, 100u + static_cast<unsigned>(count));
    WriteBytes(dir.File("in.kom"), original);
    Season s;
    s.SeasonPath = dir.File("in.kom");
    ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
    ASSERT_EQ(SaveSeason(s, dir.File("out.kom")), SaveResult::Saved);
    const std::string saved = ReadBytes(dir.File("out.kom"));
    EXPECT_EQ(saved.size(), static_cast<size_t>(71 + 200 * count));
    EXPECT_TRUE(saved == original) << "count " << count;
    EXPECT_EQ(s.SeasonPath, dir.File("out.kom"));
  }
}

TEST(SeasonFile, FieldsLandAtTheirOffsets) {
  TempDir dir;
  std::string bytes = RandomSeasonFile(2, 5);
  std::memcpy(&bytes[0], "\xC7\xE0\xF0\xE4\xE8\0", 6);  // "Зарди"
  PutInt32(bytes, 67, 2500);
  bytes[62] = 0;
  const size_t r1 = kHeaderSize + kRecordSize;  // second record
  PutInt32(bytes, r1 + 0, 7);
  const double ss = 93.57;
  std::memcpy(&bytes[r1 + 8], &ss, 8);
  std::memcpy(&bytes[r1 + 24], "\xC4\xE8\xED\xE0\xEC\xEE\0", 7);  // "Динамо"
  bytes[r1 + 177] = 99;
  bytes[r1 + 180] = static_cast<char>(150);
  PutInt32(bytes, r1 + 116 + 12 * 4 + 8, 3);  // goals against in the fifth game back
  PutInt32(bytes, r1 + 192, 31250);
  WriteBytes(dir.File("s.kom"), bytes);

  Season s;
  s.SeasonPath = dir.File("s.kom");
  ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
  EXPECT_EQ(TextOf(s.Header.TeamName), "Зарди");
  EXPECT_EQ(s.Header.Division, 2);
  EXPECT_EQ(s.Header.MatchCount, 2);
  EXPECT_EQ(s.Header.Season, 45);
  EXPECT_EQ(s.Header.SkipIntertoto, 0);
  EXPECT_EQ(s.Header.TeamId, 1234);
  EXPECT_EQ(s.Header.Constant, 2500);
  const TMatchRecord& m = s.Matches[1];
  EXPECT_EQ(m.OwnPlace, 7);
  EXPECT_EQ(m.OwnSS14, 93.57);
  EXPECT_EQ(TextOf(m.OpponentName), "Динамо");
  EXPECT_EQ(m.Price, 99);
  EXPECT_EQ(m.Stadium, 150);  // unsigned: not -106
  EXPECT_EQ(m.RecentGames[4].GoalsAgainst, 3);
  EXPECT_EQ(m.Attendance, 31250);
}

TEST(SeasonFile, NotifiesHeaderThenEachRecordInOrder) {
  TempDir dir;
  WriteBytes(dir.File("s.kom"), RandomSeasonFile(3, 9));
  Season s;
  s.SeasonPath = dir.File("s.kom");
  std::vector<std::string> events;
  LoadNotifications notify;
  notify.HeaderAccepted = [&] {
    events.push_back("header count=" + std::to_string(s.Header.MatchCount));
  };
  notify.RecordRead = [&](int i) {
    // Record i is in memory, record i + 1 not yet.
    const bool nextUntouched = s.Matches[static_cast<size_t>(i) + 1].OwnPlace == 0;
    events.push_back("record " + std::to_string(i) + (nextUntouched ? " next-untouched" : ""));
  };
  ASSERT_EQ(LoadSeason(s, notify), LoadResult::Loaded);
  const std::vector<std::string> expected = {"header count=3", "record 0 next-untouched",
                                             "record 1 next-untouched", "record 2 next-untouched"};
  EXPECT_EQ(events, expected);
}

TEST(SeasonFile, ClearsTheStrengthOfTheRecordAfterTheLast) {
  TempDir dir;
  WriteBytes(dir.File("s.kom"), RandomSeasonFile(48, 11));
  Season s;
  s.Matches[48].OpponentSS14 = 55.5;
  s.Matches[48].OwnSS14 = 66.6;
  s.SeasonPath = dir.File("s.kom");
  ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
  EXPECT_EQ(s.Matches[48].OpponentSS14, 0.0);
  EXPECT_EQ(s.Matches[48].OwnSS14, 66.6);
}

TEST(SeasonFile, LoadLeavesRecordsBeyondTheCount) {
  TempDir dir;
  WriteBytes(dir.File("s.kom"), RandomSeasonFile(2, 12));
  Season s;
  s.Matches[5].OwnPlace = 17;
  s.SeasonPath = dir.File("s.kom");
  ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
  EXPECT_EQ(s.Matches[5].OwnPlace, 17);
}

TEST(SeasonFile, HeaderLimitsAndFileShapes) {
  struct Case {
    const char* what;
    size_t offset;  // header field to overwrite, or SIZE_MAX for none
    int32_t value;
    int cutBytes;  // bytes removed from the end
    LoadResult expected;
  } cases[] = {
      {"season 22", 58, 22, 0, LoadResult::Loaded},
      {"season 100", 58, 100, 0, LoadResult::Loaded},
      {"season 21", 58, 21, 0, LoadResult::FormatError},
      {"season 101", 58, 101, 0, LoadResult::FormatError},
      {"team id 0", 63, 0, 0, LoadResult::Loaded},
      {"team id 5000", 63, 5000, 0, LoadResult::Loaded},
      {"team id -1", 63, -1, 0, LoadResult::FormatError},
      {"team id 5001", 63, 5001, 0, LoadResult::FormatError},
      {"count 0", 54, 0, 0, LoadResult::FormatError},
      {"count -1", 54, -1, 0, LoadResult::FormatError},
      {"count 49", 54, 49, 0, LoadResult::FormatError},
      {"count larger than the records", 54, 4, 0, LoadResult::FormatError},
      {"last record one byte short", SIZE_MAX, 0, 1, LoadResult::FormatError},
      {"header only", SIZE_MAX, 0, 3 * 200, LoadResult::FormatError},
      {"header cut", SIZE_MAX, 0, 3 * 200 + 10, LoadResult::FormatError},
      {"empty file", SIZE_MAX, 0, 71 + 3 * 200, LoadResult::FormatError},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::string bytes = RandomSeasonFile(3, 21);
    if (c.offset != SIZE_MAX) PutInt32(bytes, c.offset, c.value);
    bytes.resize(bytes.size() - static_cast<size_t>(c.cutBytes));
    WriteBytes(dir.File("s.kom"), bytes);

    Season s;
    StoreText(s.Header.TeamName, "before");
    s.Matches[0].OwnPlace = 3;
    s.SeasonPath = dir.File("s.kom");
    const std::string before = SnapshotOf(s);
    bool notified = false;
    LoadNotifications notify;
    notify.HeaderAccepted = [&] { notified = true; };
    notify.RecordRead = [&](int) { notified = true; };
    EXPECT_EQ(LoadSeason(s, notify), c.expected) << c.what;
    if (c.expected == LoadResult::FormatError) {
      EXPECT_TRUE(SnapshotOf(s) == before) << c.what << ": memory changed";
      EXPECT_FALSE(notified) << c.what;
    }
  }
}

TEST(SeasonFile, MissingFileOrFolderIsNotOpenedAndChangesNothing) {
  TempDir dir;
  for (const std::string& path : {dir.File("missing.kom"), dir.path().u8string(), std::string()}) {
    Season s;
    s.SeasonPath = path;
    const std::string before = SnapshotOf(s);
    EXPECT_EQ(LoadSeason(s), LoadResult::NotOpened) << path;
    EXPECT_TRUE(SnapshotOf(s) == before);
  }
}

TEST(SeasonFile, SavesExactlyTheNameGiven) {
  TempDir dir;
  Season s;
  s.Header.MatchCount = 3;
  ASSERT_EQ(SaveSeason(s, dir.File("season")), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(dir.File("season")).size(), 671u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "season.kom"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "season.tmp"));
  ASSERT_EQ(SaveSeason(s, dir.File("Сезон 41.kom")), SaveResult::Saved);
  EXPECT_EQ(s.SeasonPath, dir.File("Сезон 41.kom"));
}

TEST(SeasonFile, FailedSaveLeavesTheOldFileAndPath) {
  TempDir dir;
  const std::string target = dir.File("season.kom");
  WriteBytes(target, "old contents");
  // The temporary file cannot be created where a folder of that name stands.
  std::filesystem::create_directory(target + ".tmp");
  Season s;
  s.SeasonPath = "previous.kom";
  EXPECT_EQ(SaveSeason(s, target), SaveResult::NotCreated);
  EXPECT_EQ(ReadBytes(target), "old contents");
  EXPECT_EQ(s.SeasonPath, "previous.kom");

  EXPECT_EQ(SaveSeason(s, dir.File("no such folder/season.kom")), SaveResult::NotCreated);
  EXPECT_EQ(s.SeasonPath, "previous.kom");
}

TEST(SeasonFile, FailedRenameRemovesTheTemporaryFile) {
  TempDir dir;
  // A folder cannot be replaced by a file: writing succeeds, the rename fails.
  const std::string target = dir.File("taken");
  std::filesystem::create_directory(target);
  std::filesystem::create_directory(dir.path() / "taken" / "inside");
  Season s;
  EXPECT_EQ(SaveSeason(s, target), SaveResult::NotCreated);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

}  // namespace
}  // namespace zardi
