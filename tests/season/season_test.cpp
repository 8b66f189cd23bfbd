#include "season/season.h"

#include <gtest/gtest.h>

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
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.Matches.data());
  for (size_t i = 0; i < sizeof(TMatchRecord) * kMatchSlots; ++i) ASSERT_EQ(bytes[i], 0) << i;
  for (const auto& row : s.Coefficients) {
    for (int slot = 0; slot < kCoefficientSlots; ++slot) {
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
  m.OpponentSS14 = 0;
  EXPECT_FALSE(IsComplete(m));
}

TEST(Season, TextBuffersConvertAndKeepTheirTail) {
  char buffer[kOpponentNameSize];
  for (size_t i = 0; i < sizeof buffer; ++i) buffer[i] = static_cast<char>('a' + i % 26);
  StoreText(buffer, "Динамо");
  EXPECT_EQ(TextOf(buffer), "Динамо");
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
  EXPECT_EQ(TournamentNames()[1], "Кубки стран ");
  EXPECT_EQ(TournamentNames()[27], "КК - Финал");
  ASSERT_EQ(FormationNames().size(), 15u);
  EXPECT_EQ(FormationNames()[6], "4-4-2");
  const auto& success = OpponentSuccessNames();
  ASSERT_EQ(success.size(), 48u);
  EXPECT_EQ(success[0], "Д1-1м");
  EXPECT_EQ(success[15], "Д1-16м");
  EXPECT_EQ(success[16], "Д2-1м");
  EXPECT_EQ(success[47], "Д3-16м");
  ASSERT_EQ(LevelNames().size(), 11u);
  EXPECT_EQ(LevelNames()[10], "10");
}

}  // namespace
}  // namespace zardi
