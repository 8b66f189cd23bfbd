#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "pages.h"
#include "site/page_parsers.h"

namespace zardi {
namespace {

using testing::All;
using testing::Page;
using testing::Stale;

// The building's marker, then a "green>" mark starting each given distance after the start of
// the one before (the first after the start of the marker).
std::string Bar(const std::string& building, std::initializer_list<int> distances) {
  std::string text = "<td>" + building + "</td>";
  const std::size_t markerBytes = Utf8ToCp1251(">" + building + "<").size();
  std::size_t previousStart = 3;             // where ">" + building + "<" starts
  std::size_t length = 3 + markerBytes + 4;  // in Windows-1251 bytes: "<td" + marker + "/td>"
  for (int d : distances) {
    const std::size_t start = previousStart + static_cast<std::size_t>(d);
    text += std::string(start - length, '.') + "green>";
    length = start + 6;
    previousStart = start;
  }
  return text;
}

int32_t FanClubLevel(std::initializer_list<int> distances) {
  TScrapeStaging s = Stale();
  ParseClubBase(Page(Bar("Фан-клуб", distances)), ClubSide::Own, s);
  return s.FanClub;
}

TEST(ClubBase, ALevelCountsTheMarksThatFollowEachOtherClosely) {
  EXPECT_EQ(FanClubLevel({30, 20, 20, 20}), 4);
  // Three marks 20 characters apart, the fourth 70 characters after the third.
  EXPECT_EQ(FanClubLevel({20, 20, 20, 70}), 3);
  EXPECT_EQ(FanClubLevel({59, 59}), 2);
  EXPECT_EQ(FanClubLevel({60}), 0);  // the first mark too far from the marker
  EXPECT_EQ(FanClubLevel({30, 60, 6}), 1);
  EXPECT_EQ(FanClubLevel({}), 0);
}

TEST(ClubBase, EachSideKeepsItsOwnLevels) {
  const std::string page =
      Page(Bar("Маркетинг-центр", {40, 20, 20, 20}) + std::string(100, ' ') +
           Bar("Фан-клуб", {30, 20}) + std::string(100, ' ') + Bar("Медцентр", {30, 20, 20}));

  TScrapeStaging own = Stale();
  TScrapeStaging expected = Stale();
  expected.Marketing = 4;
  expected.FanClub = 2;
  ParseClubBase(page, ClubSide::Own, own);
  EXPECT_EQ(All(own), All(expected));

  TScrapeStaging opponent = Stale();
  expected = Stale();
  expected.GuestFanClub = 2;  // the opponent's marketing centre is not kept
  ParseClubBase(page, ClubSide::Opponent, opponent);
  EXPECT_EQ(All(opponent), All(expected));
}

TEST(ClubBase, AMissingMarkerLeavesItsLevel) {
  for (const char* page :
       {"", "<td>Маркетинг центр</td><td>фан-клуб</td>green>", "<td>Маркетинг-центр </td>green>"}) {
    TScrapeStaging s = Stale();
    ParseClubBase(Page(page), ClubSide::Own, s);
    EXPECT_EQ(All(s), All(Stale())) << page;
  }
}

// The name alone, not closing a tag, is no label: the label comes later, and so do its marks.
TEST(ClubBase, TheLabelIsTheNameRightAfterATag) {
  TScrapeStaging s = Stale();
  ParseClubBase(
      Page("Фан-клуб<b>green>green>green>" + std::string(80, ' ') + Bar("Фан-клуб", {30, 20})),
      ClubSide::Own, s);
  EXPECT_EQ(s.FanClub, 2);
}

}  // namespace
}  // namespace zardi
