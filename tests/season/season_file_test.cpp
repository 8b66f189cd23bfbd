/*
 * Checks loading and saving of season files: which bytes land in which field, which headers and
 * sizes are refused and with what reason, and what a failed load or save has to leave as it was.
 * Most tests write a file of random bytes behind a valid header and patch the bytes they are
 * about, so that a byte lost or altered on the way shows. The sizes all follow from a header of 71
 * bytes and records of 200. The later tests turn to saving: replacing a file, two saves at once,
 * and the limits shared with the loader.
 */
#include "season/season_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "files/file_stamp.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Copies the bytes because offsets such as 63 and 67 are not aligned for an int32_t. The value
// goes in with the machine's own byte order, and the string must already reach to offset + 4.
void PutInt32(std::string& bytes, size_t offset, int32_t v) { std::memcpy(&bytes[offset], &v, 4); }

// A file of `count` records whose every byte is random, apart from a valid header.
std::string RandomSeasonFile(int count, unsigned seed) {
  // The same seed gives the same file on every run, so a failure can be repeated.
  std::mt19937 rng(seed);
  std::string bytes(static_cast<size_t>(kHeaderSize + kRecordSize * count), '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
  // Division, match count, season number and team id. The last three are range-checked by the
  // loader, so random bytes there would get nearly every file refused.
  PutInt32(bytes, 50, 2);
  PutInt32(bytes, 54, count);
  PutInt32(bytes, 58, 45);
  PutInt32(bytes, 63, 1234);
  return bytes;
}

// The raw bytes of all that a load fills, and the path, so that a change in any field shows, even
// one no test names. The sizes are right only while the arrays are held inside Season itself; for
// a vector, sizeof would not count the elements.
std::string SnapshotOf(const Season& s) {
  std::string out(reinterpret_cast<const char*>(&s.Header), sizeof s.Header);
  out.append(reinterpret_cast<const char*>(s.Matches.data()), sizeof s.Matches);
  out.append(reinterpret_cast<const char*>(s.Coefficients.data()), sizeof s.Coefficients);
  return out + s.SeasonPath;
}

TEST(SeasonFile, LoadAndSaveReproduceTheFileByteForByte) {
  TempDir dir;
  // The smallest and the largest count a file may have, and one between.
  for (int count : {1, 3, 48}) {
    const std::string original = RandomSeasonFile(count, 100u + static_cast<unsigned>(count));
    WriteBytes(dir.File("in.kom"), original);
    Season s;
    s.SeasonPath = dir.File("in.kom");
    ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
    ASSERT_EQ(SaveSeason(s, dir.File("out.kom")), SaveResult::Saved);
    const std::string saved = ReadBytes(dir.File("out.kom"));
    // 271, 671 and 9671 bytes for the three counts.
    EXPECT_EQ(saved.size(), static_cast<size_t>(71 + 200 * count));
    // Compared as a plain condition, so a mismatch prints the count and not thousands of random
    // bytes.
    EXPECT_TRUE(saved == original) << "count " << count;
    // A save that succeeds makes its target the path of the season.
    EXPECT_EQ(s.SeasonPath, dir.File("out.kom"));
  }
}

TEST(SeasonFile, FieldsLandAtTheirOffsets) {
  TempDir dir;
  std::string bytes = RandomSeasonFile(2, 5);
  // The length of 6 takes in the closing zero; without it the random bytes that follow would be
  // read as part of the name.
  std::memcpy(&bytes[0], "\xC7\xE0\xF0\xE4\xE8\0", 6);  // "Зарди"
  PutInt32(bytes, 67, 2500);
  // A single byte, which puts the team id right behind it at the odd offset 63.
  bytes[62] = 0;
  // 71 + 200 = 271, so the offsets below also check where the second record begins.
  const size_t r1 = kHeaderSize + kRecordSize;  // second record
  PutInt32(bytes, r1 + 0, 7);
  const double ss = 93.57;
  std::memcpy(&bytes[r1 + 8], &ss, 8);
  std::memcpy(&bytes[r1 + 24], "\xC4\xE8\xED\xE0\xEC\xEE\0", 7);  // "Динамо"
  bytes[r1 + 177] = 99;
  bytes[r1 + 180] = static_cast<char>(150);
  // The games start at 116 and are 12 bytes apart, with this field 8 bytes in: 116 + 48 + 8 = 172.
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
  // Reads s while LoadSeason is still at work on it; the count of 3 in the event shows that the
  // header was already stored when the call came.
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
  // 48 records fill slots 0 to 47, so slot 48 is the first one after them. Both values are set
  // beforehand to show that just OpponentSS14 is reset and the rest of the slot stays.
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
  // The file fills slots 0 and 1 only. Loading does not clear the others, so code that walks the
  // records must stop at MatchCount: behind it there may be records of a season loaded earlier.
  s.Matches[5].OwnPlace = 17;
  s.SeasonPath = dir.File("s.kom");
  ASSERT_EQ(LoadSeason(s), LoadResult::Loaded);
  EXPECT_EQ(s.Matches[5].OwnPlace, 17);
}

TEST(SeasonFile, HeaderLimitsAndFileShapes) {
  // Stands for "leave as it is"; no offset or size in the table comes near it. The largest size,
  // 10071, is 71 + 50 * 200, two slots more than the 48 matches a header may claim.
  constexpr size_t kKeep = SIZE_MAX;
  struct Case {
    const char* what;
    size_t offset;  // header field to overwrite, or kKeep for none
    int32_t value;
    size_t size;  // the file cut or padded to this size, or kKeep
    LoadResult expected;
    const char* reason;  // for a format error
  } cases[] = {
      {"season 22", 58, 22, kKeep, LoadResult::Loaded, ""},
      {"season 100", 58, 100, kKeep, LoadResult::Loaded, ""},
      {"season 21", 58, 21, kKeep, LoadResult::FormatError,
       "the season number is 21; a season file holds 22 to 100"},
      {"season 101", 58, 101, kKeep, LoadResult::FormatError,
       "the season number is 101; a season file holds 22 to 100"},
      {"team id 0", 63, 0, kKeep, LoadResult::Loaded, ""},
      {"team id 5000", 63, 5000, kKeep, LoadResult::Loaded, ""},
      {"team id -1", 63, -1, kKeep, LoadResult::FormatError,
       "the team id is -1; a season file holds 0 to 5000"},
      {"team id 5001", 63, 5001, kKeep, LoadResult::FormatError,
       "the team id is 5001; a season file holds 0 to 5000"},
      {"count 0", 54, 0, kKeep, LoadResult::FormatError,
       "the season holds 0 matches; a season file holds 1 to 48"},
      {"count -1", 54, -1, kKeep, LoadResult::FormatError,
       "the season holds -1 matches; a season file holds 1 to 48"},
      {"count 49", 54, 49, kKeep, LoadResult::FormatError,
       "the season holds 49 matches; a season file holds 1 to 48"},
      {"count larger than the records", 54, 4, kKeep, LoadResult::FormatError,
       "the file holds 671 bytes; 4 matches take 871"},
      {"last record one byte short", kKeep, 0, 670, LoadResult::FormatError,
       "the file holds 670 bytes; 3 matches take 671"},
      {"header only", kKeep, 0, 71, LoadResult::FormatError,
       "the file holds 71 bytes; 3 matches take 671"},
      {"header cut", kKeep, 0, 61, LoadResult::FormatError,
       "the file holds 61 bytes, fewer than a season file's header of 71"},
      {"empty file", kKeep, 0, 0, LoadResult::FormatError,
       "the file holds 0 bytes, fewer than a season file's header of 71"},
      // Bytes after the stored records are passed over, up to the size of every slot.
      {"trailing bytes", kKeep, 0, kMaxSeasonFileSize, LoadResult::Loaded, ""},
      {"one byte too long", kKeep, 0, kMaxSeasonFileSize + 1, LoadResult::FormatError,
       "the file is longer than 10071 bytes, the most a season file holds"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    // Three records, 671 bytes, are the start of every case. A count patched to 4 asks for 71 +
    // 800 = 871 bytes and is refused, although the number itself is within its limits.
    std::string bytes = RandomSeasonFile(3, 21);
    if (c.offset != kKeep) PutInt32(bytes, c.offset, c.value);
    if (c.size != kKeep) bytes.resize(c.size, '\x5A');
    WriteBytes(dir.File("s.kom"), bytes);

    Season s;
    // Gives the season some contents first, so that a refused load which cleared them would differ
    // from the snapshot.
    StoreText(s.Header.TeamName, "before");
    s.Matches[0].OwnPlace = 3;
    s.SeasonPath = dir.File("s.kom");
    const std::string before = SnapshotOf(s);
    bool notified = false;
    LoadNotifications notify;
    // Both callbacks set the same flag: a refusal has to come before the first of them is called.
    notify.HeaderAccepted = [&] { notified = true; };
    notify.RecordRead = [&](int) { notified = true; };
    std::string reason;
    EXPECT_EQ(LoadSeason(s, notify, &reason), c.expected) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
    if (c.expected == LoadResult::FormatError) {
      EXPECT_TRUE(SnapshotOf(s) == before) << c.what << ": memory changed";
      EXPECT_FALSE(notified) << c.what;
    }
  }
}

TEST(SeasonFile, WhatIsNoRegularFileIsNotOpenedWithTheReasonAndChangesNothing) {
  TempDir dir;
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir.File("missing.kom"), "No such file or directory"},
      {dir.path().u8string(), "Is a directory"},
      {"", "No such file or directory"},
      {"/dev/zero", "not a regular file"},  // would never end
  };
  for (const Case& c : cases) {
    if (c.path == "/dev/zero" && !std::filesystem::exists(c.path)) continue;
    Season s;
    s.SeasonPath = c.path;
    const std::string before = SnapshotOf(s);
    std::string reason;
    // A folder or a device counts as not opened, just like a missing file; FormatError is kept for
    // files that were read and found wrong.
    EXPECT_EQ(LoadSeason(s, {}, &reason), LoadResult::NotOpened) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    EXPECT_TRUE(SnapshotOf(s) == before);
  }
}

TEST(SeasonFile, AHugeFileIsRefusedAfterReadingNoMoreThanASeason) {
  TempDir dir;
  const std::string path = dir.File("huge.kom");
  // The header and its three records are valid, so only the length, made 1073741824 bytes below,
  // can be the reason for the refusal.
  WriteBytes(path, RandomSeasonFile(3, 4));
  // Sparse where the system allows: a gigabyte costs nothing unless it is read.
  std::filesystem::resize_file(std::filesystem::u8path(path), std::uintmax_t{1} << 30);
  Season s;
  s.SeasonPath = path;
  std::string reason;
  EXPECT_EQ(LoadSeason(s, {}, &reason), LoadResult::FormatError);
  EXPECT_EQ(reason, "the file is longer than 10071 bytes, the most a season file holds");
}

TEST(SeasonFile, SavesExactlyTheNameGiven) {
  TempDir dir;
  Season s;
  // Three matches give the 671 bytes checked below.
  s.Header.MatchCount = 3;
  ASSERT_EQ(SaveSeason(s, dir.File("season")), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(dir.File("season")).size(), 671u);
  // No extension is added to the name, and no temporary file stays behind.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season"});
  ASSERT_EQ(SaveSeason(s, dir.File("Сезон 41.kom")), SaveResult::Saved);
  EXPECT_EQ(s.SeasonPath, dir.File("Сезон 41.kom"));
}

TEST(SeasonFile, FailedSaveSaysWhyAndLeavesTheOldFileAndPath) {
  TempDir dir;
  const std::string target = dir.File("season.kom");
  WriteBytes(target, "old contents");
  Season s;
  s.SeasonPath = "previous.kom";
  std::string reason;
  EXPECT_EQ(SaveSeason(s, dir.File("no such folder/season.kom"), &reason), SaveResult::NotCreated);
  EXPECT_EQ(reason, "No such file or directory");
  // The path changes only when the save succeeds, so the season still points to where it was last.
  EXPECT_EQ(s.SeasonPath, "previous.kom");
  // The rename fails where a folder stands: the temporary file goes again.
  std::filesystem::create_directories(dir.path() / "taken" / "inside");
  EXPECT_EQ(SaveSeason(s, dir.File("taken"), &reason), SaveResult::NotCreated);
  EXPECT_EQ(reason, "Is a directory");
  EXPECT_EQ(s.SeasonPath, "previous.kom");
  // Lists everything in the folder, so a temporary file left over from the failed rename would
  // show up here.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"season.kom", "taken"}));
  EXPECT_EQ(ReadBytes(target), "old contents");
}

// Two windows save the season they both loaded. The first checks that the file is as it loaded
// it and, still under its lock, waits a while before writing (a debugger paused there once); the
// second save comes in that moment. It cannot be lost unseen: it waits for the first save's
// lock, checks the file again under it, finds the first window's season and writes nothing.
TEST(SeasonFile, ASaveBetweenAnotherSavesCheckAndItsWriteIsNotLostUnseen) {
  TempDir dir;
  const std::string path = dir.File("season.kom");
  const std::string loaded = RandomSeasonFile(3, 7);
  WriteBytes(path, loaded);
  const FileStamp both = CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1);
  // True as long as the file still has the stamp taken before the two loads; both saves use it as
  // their check.
  const auto asLoaded = [&] {
    return CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1) == both;
  };
  Season first, second;
  first.SeasonPath = second.SeasonPath = path;
  ASSERT_EQ(LoadSeason(first), LoadResult::Loaded);
  ASSERT_EQ(LoadSeason(second), LoadResult::Loaded);
  // Different values, so the bytes in the file tell whose save was written.
  first.Header.Constant = 1111;
  second.Header.Constant = 2222;

  // Has to live outside the callback: the destructor of a future from std::async waits for its
  // task. As a local there, it would hold up the first save until the second ended, while the
  // second waits for the lock of the first.
  std::future<SaveResult> secondSave;
  std::string secondReason;
  std::string firstReason;
  // SaveSeason calls the function while it holds the lock and before it writes. True lets the save
  // go on; false ends it with SaveResult::Changed.
  const SaveResult firstResult = SaveSeason(first, path, &firstReason, [&] {
    // Taken before the second save starts, so the answer describes the file as the first window
    // found it.
    const bool unchanged = asLoaded();
    secondSave = std::async(std::launch::async,
                            [&] { return SaveSeason(second, path, &secondReason, asLoaded); });
    // The second save is held at the lock for as long as this one holds it.
    EXPECT_EQ(secondSave.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    return unchanged;
  });
  EXPECT_EQ(firstResult, SaveResult::Saved) << firstReason;
  // If the callback had never run, there would be no task behind the future and get could not be
  // called.
  ASSERT_TRUE(secondSave.valid());
  // Also waits for the other thread to end, so that second and secondReason can be read from here
  // on.
  EXPECT_EQ(secondSave.get(), SaveResult::Changed);
  EXPECT_EQ(secondReason, "the file has been changed by another program");
  EXPECT_EQ(ReadBytes(path), SeasonFileBytes(first));
  EXPECT_EQ(second.SeasonPath, path);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"}) << "a save leaves no lock file";

  // Asked again, the second window's user may still overwrite it; that save checks the file as
  // it is now.
  const FileStamp now = CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1);
  EXPECT_EQ(
      SaveSeason(second, path, &secondReason,
                 [&] { return CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1) == now; }),
      SaveResult::Saved);
  EXPECT_EQ(ReadBytes(path), SeasonFileBytes(second));
}

// What the loader would refuse is not saved at all; what is saved loads again.
TEST(SeasonFile, SavesOnlyAHeaderTheLoaderTakes) {
  // A pointer to the member lets one loop try every limited field of the header.
  struct Limit {
    int32_t TSeasonHeader::*field;
    int32_t least, most;
    const char* belowLeast;  // the reasons for least - 1 and most + 1
    const char* aboveMost;
  } limits[] = {
      {&TSeasonHeader::MatchCount, 1, 48, "the season holds 0 matches; a season file holds 1 to 48",
       "the season holds 49 matches; a season file holds 1 to 48"},
      {&TSeasonHeader::Season, 22, 100, "the season number is 21; a season file holds 22 to 100",
       "the season number is 101; a season file holds 22 to 100"},
      {&TSeasonHeader::TeamId, 0, 5000, "the team id is -1; a season file holds 0 to 5000",
       "the team id is 5001; a season file holds 0 to 5000"},
  };
  TempDir dir;
  const std::string target = dir.File("season.kom");
  for (const Limit& limit : limits) {
    // Both ends of the range and the values just outside: for the match count 1, 48, 0 and 49. An
    // empty reason marks a value that must be accepted.
    const std::pair<int32_t, const char*> cases[] = {{limit.least, ""},
                                                     {limit.most, ""},
                                                     {limit.least - 1, limit.belowLeast},
                                                     {limit.most + 1, limit.aboveMost}};
    for (const auto& [value, why] : cases) {
      SCOPED_TRACE(value);
      WriteBytes(target, "old contents");
      // A new Season has a header that can be saved as it is, so only the field set below decides
      // the outcome.
      Season s;
      s.Header.*limit.field = value;
      s.SeasonPath = "previous.kom";
      const bool refused = *why != '\0';
      std::string reason;
      EXPECT_EQ(SaveSeason(s, target, &reason), refused ? SaveResult::Refused : SaveResult::Saved);
      EXPECT_EQ(reason, why);
      // The check of the header alone must give the same words as the save, and an empty text when
      // there is nothing to object to.
      EXPECT_EQ(SeasonHeaderProblem(s.Header), why);
      EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.kom"});
      // SeasonFileBytes makes the bytes even for a header that SaveSeason refuses, which is how
      // the refused value gets in front of the loader.
      if (refused) {
        EXPECT_EQ(ReadBytes(target), "old contents");
        EXPECT_EQ(s.SeasonPath, "previous.kom");
        // The loader gives the same reason for the same bytes.
        WriteBytes(target, SeasonFileBytes(s));
      }
      // A separate Season, so the value compared at the end can only have come from the file.
      Season again;
      again.SeasonPath = target;
      std::string loadReason;
      EXPECT_EQ(LoadSeason(again, {}, &loadReason),
                refused ? LoadResult::FormatError : LoadResult::Loaded);
      EXPECT_EQ(loadReason, why);
      if (!refused) {
        EXPECT_EQ(again.Header.*limit.field, value);
      }
    }
  }
}

}  // namespace
}  // namespace zardi
