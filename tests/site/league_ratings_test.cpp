/*
 * Feeds the ratings parser small table fragments and checks the league average it leaves in the
 * record. Each record starts from Stale, so a figure the parser did not write can be told from one
 * it did. The first test goes through what counts as a row and how a figure is read; the second
 * compares whole records through All, to show that nothing at all was written.
 */
#include <gtest/gtest.h>

#include "pages.h"
#include "site/page_parsers.h"

namespace zardi {
namespace {

using testing::All;
using testing::Page;
using testing::Stale;

double LeagueOf(const std::string& page) {
  TScrapeStaging s = Stale();
  ParseLeagueRatings(Page(page), ClubSide::Own, s);
  return s.LeagueSS14;
}

TEST(LeagueRatings, TheLeaguesFigureIsTheAverageOfTheRows) {
  struct Case {
    const char* name;
    // Rows are counted from 1 until a number is missing: with 1, 2 and 4 the last is not reached,
    // giving (10 + 20) / 2 = 15. "93,57" reads as 93, so (93 + 94.43) / 2 = 93.715.
    const char* page;
    double league;
  } const cases[] = {
      {"two rows", "<tr><td>1</td><td>100.5</td></tr><tr><td>2</td><td>99.5</td></tr>", 100.0},
      {"capital tags", "<TR><TD>1</TD><TD>90.5</TD></TR>", 90.5},
      {"a comma cuts the figure", "<td>1</td><td>93,57</td><td>2</td><td>94.43</td>", 93.715},
      // Each number is looked up from the start: row 2 before row 1 on the page still counts.
      {"rows out of order", "<td>2</td><td>80</td><td>1</td><td>60</td>", 70.0},
      {"the first missing number ends the rows",
       "<td>1</td><td>10</td><td>2</td><td>20</td><td>4</td><td>90</td>", 15.0},
      {"a number with no cell after it ends the rows", "<td>1</td><td>50</td><td>2<", 50.0},
      {"only the first occurrence of a number", "<td>1</td><td>40</td><td>1</td><td>99</td>", 40.0},
      {"seven characters", "<td>1</td><td>12.3456789</td>", 12.3456},
      {"no figure reads as 0", "<td>1</td><td>Зенит</td><td>2</td><td>50</td>", 25.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeagueOf(c.page), c.league) << c.name;
}

TEST(LeagueRatings, WithoutRowsOrForTheOpponentNothingChanges) {
  const TScrapeStaging before = Stale();
  // None of these has a usable row 1: "01" is not the number 1, and a lone row 2 is never reached.
  for (const char* page : {"", "<p>Рейтинг недоступен</p>", "<td>01</td><td>5</td>",
                           "<td>2</td><td>5</td>", "<td>1<"}) {
    TScrapeStaging s = Stale();
    ParseLeagueRatings(Page(page), ClubSide::Own, s);
    EXPECT_EQ(All(s), All(before)) << page;
  }
  TScrapeStaging s = Stale();
  ParseLeagueRatings(Page("<td>1</td><td>50</td>"), ClubSide::Opponent, s);
  EXPECT_EQ(All(s), All(before));
}

}  // namespace
}  // namespace zardi
