/*
 * Checks the season held in memory: its starting values, how one match follows another, how text
 * fits fixed-size buffers, what the value lists contain, and how a finished season turns into the
 * next. Each test builds its own records, so they share no state and can run in any order. Two of
 * them first fill records with the byte 0x5A, so that what the code wrote, copied or left alone
 * can be told apart afterwards. The next-season test joins the pieces: a header is derived from
 * the old one, given a team name, then handed over to restart the season.
 */
#include "season/season.h"

#include <gtest/gtest.h>

#include <cstring>

#include "season/next_season.h"
#include "season/value_lists.h"

namespace zardi {
namespace {

TEST(Season, StartsAsTheInitialSeason) {
  const Season s;
  EXPECT_EQ(s.Header.MatchCount, 1);
  EXPECT_EQ(s.Header.Season, 23);
  EXPECT_EQ(s.Header.TeamId, 520);
  EXPECT_EQ(s.Header.Constant, 1000);
  EXPECT_EQ(s.Header.SkipIntertoto, 1);
  EXPECT_EQ(s.Header.Division, 0);
  EXPECT_EQ(TextOf(s.Header.TeamName), "");
  // Read as raw bytes, so that bytes belonging to no named field must be zero too. ASSERT stops at
  // the first wrong byte instead of reporting thousands.
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.Matches.data());
  for (size_t i = 0; i < sizeof(TMatchRecord) * kMatchSlots; ++i) ASSERT_EQ(bytes[i], 0) << i;
  for (const auto& row : s.Coefficients) {
    for (int slot = 0; slot < kCoefficientSlots; ++slot) {
      // The comparison is exact: slot 3 must hold the very double the literal 1.32 gives, and a
      // value kept as float would fail.
      EXPECT_EQ(row[static_cast<size_t>(slot)], slot == 3 ? 1.32 : 1.0);
    }
  }
}

TEST(Season, CompleteNeedsAllThreeStrengthFigures) {
  TMatchRecord m{};
  EXPECT_FALSE(IsComplete(m));
  m.OwnSS14 = 93.57;
  m.OpponentSS14 = 107.93;
  EXPECT_FALSE(IsComplete(m));
  m.LeagueSS14 = 100;
  EXPECT_TRUE(IsComplete(m));
  // Zero counts as a figure not given, so clearing one of the three undoes completeness.
  m.OpponentSS14 = 0;
  EXPECT_FALSE(IsComplete(m));
}

// What carries over into the match after `previous`, what starts afresh, and that the slot's
// bytes outside every field stay as they were.
TEST(Season, ANewMatchCarriesTheClubAndTheGroundOver) {
  TMatchRecord previous{};
  previous.OwnPlace = 3;
  previous.OwnSS14 = 93.57;
  previous.OwnSZ17 = 88.5;
  StoreText(previous.OpponentName, "Динамо");
  previous.OpponentPlace = 7;
  previous.OpponentSS14 = 107.93;
  previous.OpponentSZ17 = 99.1;
  previous.LeagueSS14 = 100.25;
  previous.LastHomeResult = 2;
  previous.LastHomePressing = 1;
  for (TRecentGame& g : previous.RecentGames) g = {1, 3, 2};
  previous.Weather = 4;
  previous.Price = 33;
  previous.Tournament = 5;
  previous.OpponentSuccess = 9;
  previous.Stadium = 40;
  previous.LastHomeFormation = 6;
  previous.Marketing = 5;
  previous.FanClub = 2;
  previous.GuestFanClub = 3;
  previous.Status = 1;
  previous.FairPlayCount = 4;
  previous.Attendance = 30000;
  previous.Skip = 1;

  TMatchRecord slot{};
  // The fill is non-zero and differs from what `previous` holds, so a zero in the result was
  // written afresh and a 0x5A was left from the slot.
  std::memset(&slot, 0x5A, sizeof slot);

  const TMatchRecord m = NewMatchFrom(previous, slot);
  EXPECT_EQ(m.OwnPlace, 3);
  EXPECT_EQ(m.OwnSS14, 93.57);
  EXPECT_EQ(m.OwnSZ17, 88.5);
  EXPECT_EQ(TextOf(m.OpponentName), "");
  EXPECT_EQ(m.OpponentName[1], 0x5A);  // the name's tail is kept
  EXPECT_EQ(m.OpponentPlace, 7);
  EXPECT_EQ(m.OpponentSS14, 0.0);
  EXPECT_EQ(m.OpponentSZ17, 0.0);
  EXPECT_EQ(m.LeagueSS14, 100.25);
  // Starting afresh does not have to mean zero: this goes from 2 to 1, and the price below from 33
  // to 10.
  EXPECT_EQ(m.LastHomeResult, 1);
  EXPECT_EQ(m.LastHomePressing, 1);
  for (const TRecentGame& g : m.RecentGames) {
    EXPECT_EQ(g.AtHome, 0);
    EXPECT_EQ(g.GoalsFor, 0);
    EXPECT_EQ(g.GoalsAgainst, 0);
  }
  EXPECT_EQ(m.Weather, 0);
  EXPECT_EQ(m.Price, 10);
  EXPECT_EQ(m.Tournament, 0);
  EXPECT_EQ(m.OpponentSuccess, 9);
  EXPECT_EQ(m.Stadium, 40);
  EXPECT_EQ(m.LastHomeFormation, 6);
  EXPECT_EQ(m.Marketing, 5);
  EXPECT_EQ(m.FanClub, 2);
  EXPECT_EQ(m.GuestFanClub, 0);
  EXPECT_EQ(m.Status, 1);
  EXPECT_EQ(m.FairPlayCount, 4);
  EXPECT_EQ(m.Attendance, 0);  // not played yet: no attendance is known
  EXPECT_EQ(m.Skip, 0);
  // Own and league strength came over as 93.57 and 100.25, so it is the opponent's zero that makes
  // the match incomplete.
  EXPECT_FALSE(IsComplete(m));
  // `previous` has zeros in these bytes, so copying it whole would fail here.
  for (const uint8_t b :
       {m.Unused4[0], m.Unused84[3], m.Unused114[1], m.Unused186[0], m.Unused197[2]}) {
    EXPECT_EQ(b, 0x5A);
  }
}

TEST(Season, TextBuffersConvertAndKeepTheirTail) {
  char buffer[kOpponentNameSize];
  for (size_t i = 0; i < sizeof buffer; ++i) buffer[i] = static_cast<char>('a' + i % 26);
  StoreText(buffer, "Динамо");
  EXPECT_EQ(TextOf(buffer), "Динамо");
  // Six Cyrillic letters take 12 bytes in UTF-8 but 6 in Windows-1251, which puts the terminator
  // at index 6.
  EXPECT_EQ(buffer[6], '\0');
  EXPECT_EQ(buffer[7], 'h');  // bytes after the terminator stay as they were
  EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 0xC4);  // stored in Windows-1251

  char team[kTeamNameSize];
  StoreText(team, std::string(60, 'x'));
  EXPECT_EQ(TextOf(team), std::string(49, 'x'));

  char full[4] = {'a', 'b', 'c', 'd'};  // no terminator at all: the text ends with the buffer
  EXPECT_EQ(TextOf(full), "abcd");
}

TEST(ValueLists, MatchTheComboBoxItems) {
  ASSERT_EQ(TournamentNames().size(), 28u);
  // The trailing space is part of the item.
  EXPECT_EQ(TournamentNames()[1], "Кубки стран ");
  EXPECT_EQ(TournamentNames()[27], "КК - Финал");
  ASSERT_EQ(FormationNames().size(), 15u);
  EXPECT_EQ(FormationNames()[6], "4-4-2");
  const auto& success = OpponentSuccessNames();
  // 48 is 3 groups of 16, so an index is (group - 1) * 16 + place - 1: Д2-1м gives 16 and Д3-16м
  // gives 47.
  ASSERT_EQ(success.size(), 48u);
  EXPECT_EQ(success[0], "Д1-1м");
  EXPECT_EQ(success[15], "Д1-16м");
  EXPECT_EQ(success[16], "Д2-1м");
  EXPECT_EQ(success[47], "Д3-16м");
  ASSERT_EQ(LevelNames().size(), 11u);
  EXPECT_EQ(LevelNames()[10], "10");
}

// The next season drops every match of the one before, wherever it was stored, but not the
// paths: where it goes is the window's or the command's decision.
TEST(NextSeason, OneMatchAfterTheLastAndNothingElseOfTheSeasonBefore) {
  Season season;
  season.Header.MatchCount = 3;
  // Slots beyond the three counted matches are filled as well, to show that clearing does not stop
  // at MatchCount.
  for (TMatchRecord& m : season.Matches) std::memset(&m, 0x5A, sizeof m);
  // With a count of 3 the last match is at index 2; its stadium must turn up in slot 0.
  season.Matches[2].Stadium = 33;
  season.Coefficients[0][5] = 7.0;
  season.SeasonPath = "old.kom";
  season.MemoPath = "tools.dat";
  // The new header is a separate copy, so the team name can be changed before the season takes it
  // over.
  TSeasonHeader header = NextSeasonHeader(season.Header);
  StoreText(header.TeamName, "Торпедо");

  StartNextSeason(season, header);
  EXPECT_EQ(season.Header.MatchCount, 1);
  EXPECT_EQ(TextOf(season.Header.TeamName), "Торпедо");
  EXPECT_EQ(season.Header.Season, 24);
  EXPECT_EQ(season.Matches[0].Stadium, 33);
  const TMatchRecord cleared{};
  // Starts at 1 because slot 0 now holds the new match.
  for (size_t i = 1; i < season.Matches.size(); ++i) {
    EXPECT_EQ(std::memcmp(&season.Matches[i], &cleared, sizeof cleared), 0) << i;
  }
  EXPECT_EQ(season.Coefficients[0][5], 1.0);
  EXPECT_EQ(season.SeasonPath, "old.kom");
  EXPECT_EQ(season.MemoPath, "tools.dat");
}

}  // namespace
}  // namespace zardi
