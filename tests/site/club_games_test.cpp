/*
 * Builds small HTML games tables, runs them through ParseClubGames and checks which games reach
 * LastFive, what is kept of the last home game and how far the fill count moves. Table turns Game
 * records into numbered rows, Parse feeds them to the parser with a staging that starts from
 * Stale(), and Games renders the stored entries as short strings. An entry the parser did not
 * write therefore shows its stale numbers, such as 7 73:83.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages.h"
#include "site/page_parsers.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

using testing::All;
using testing::Page;
using testing::Stale;

// The defaults make a home win, 2:1, with formation code 7 and pressing code 3, so a test sets
// just the cells it studies.
struct Game {
  std::string tournament = "Чемпионат";
  std::string venue = "Д";
  std::string score = "2:1";
  std::string formation = "4-4-2";
  std::string pressing = "н";
};

Game Home(std::string score) {
  Game g;
  g.score = std::move(score);
  return g;
}
Game Away(std::string score) {
  Game g;
  g.venue = "Г";
  g.score = std::move(score);
  return g;
}

// A games table as the site writes it, row 1 the oldest game.
std::string Table(const std::vector<Game>& games) {
  std::string page = "<TABLE><TR><TH>№</TH><TH>Турнир</TH></TR>";
  int r = 0;
  for (const Game& g : games) {
    // Numbers must rise from 1 without gaps, or the scan ends early. Of the two target=_blank
    // links the first is the opponent and the second the score.
    page += "<TR><TD class=n>" + std::to_string(++r) + ".</TD><TD><SPAN title='" + g.tournament +
            "'>" + g.tournament + "</SPAN></TD><TD><SPAN class='v'>" + g.venue +
            "</SPAN></TD><TD><A href='c' target=_blank>Соперник</A></TD><TD><A href='g' "
            "target=_blank>" +
            g.score + "</A></TD><TD>30000</TD><TD>Ясно</TD><TD>" + g.formation +
            "</TD><TD><SPAN title='p'>" + g.pressing + "</SPAN></TD></TR>";
  }
  return page + "</TABLE>";
}

struct Parsed {
  TScrapeStaging staging = Stale();
  GamesPageResult result;
};

// A new staging is made per call, so nothing carries over; a test that continues over two pages
// must pass the same staging to ParseClubGames itself.
Parsed Parse(const std::string& page, int fill = 0, bool skipIntertoto = false) {
  Parsed p;
  p.result = ParseClubGames(Page(page), ClubSide::Own, fill, skipIntertoto, p.staging);
  return p;
}

// "venue goalsFor:goalsAgainst" of the entries of LastFive from `from` on, newest first.
std::vector<std::string> Games(const TScrapeStaging& s, int count, int from = 0) {
  std::vector<std::string> out;
  for (int k = from; k < from + count; ++k) {
    out.push_back(std::to_string(s.LastFive[k].Venue) + " " +
                  std::to_string(s.LastFive[k].GoalsFor) + ":" +
                  std::to_string(s.LastFive[k].GoalsAgainst));
  }
  return out;
}

TEST(ClubGames, TheNewestGamesFirstAndTheLastHomeGame) {
  Game cup = Away("1:1");
  cup.formation = "3-5-2";
  Game last = Home("0:2");
  last.formation = "7-2-1";
  last.pressing = "ч";
  // Row 4, the away 4:0, is the newest and lands in entry 0. The last home game is row 3: 0:2 is a
  // defeat, code 3, with formation 15 and pressing 5; the 3-5-2 of the away draw must not show up.
  const Parsed p = Parse(Table({Home("3:1"), cup, last, Away("4:0")}));
  EXPECT_EQ(p.result.fillCount, 4);
  EXPECT_TRUE(p.result.homeGameFound);
  EXPECT_EQ(Games(p.staging, 4), (std::vector<std::string>{"2 4:0", "1 0:2", "2 1:1", "1 3:1"}));
  EXPECT_EQ(p.staging.LastFive[4].Venue, 7);  // not reached: as it was
  EXPECT_EQ(p.staging.LastHomeResult, 3);
  EXPECT_EQ(p.staging.LastHomeFormation, 15);
  EXPECT_EQ(p.staging.LastHomePressing, 5);
}

// The result code follows from the stored digits, not the full score: 2:10 is cut to 2:1 and so
// counts as a win, code 1. A draw is 2 and a defeat 3.
TEST(ClubGames, ScoresReadTwoCharactersThenOne) {
  struct Case {
    const char* score;
    const char* stored;
    int32_t result;
  } const cases[] = {
      {"10:2", "1 10:2", 1},  {"2:10", "1 2:1", 1},  // one character after the colon
      {"1:1", "1 1:1", 2},    {"0:3", "1 0:3", 3},
      {" 3 : 1", "1 3:0", 1},  // the colon ends the first number, a blank the second
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(Table({Home(c.score)}));
    EXPECT_EQ(Games(p.staging, 1), std::vector<std::string>{c.stored}) << c.score;
    EXPECT_EQ(p.staging.LastHomeResult, c.result) << c.score;
  }
}

// An unknown formation is stored as 16 and an unknown pressing letter as 0, so the stale values do
// not stay. Cyrillic capitals are not lowercased, which is why Н does not match н.
TEST(ClubGames, FormationAndPressingCodes) {
  struct Case {
    const char* formation;
    const char* pressing;
    int32_t formationCode;
    int32_t pressingCode;
  } const cases[] = {
      {"3-2-5", "ж", 1, 1}, {"4-4-2", "п", 7, 2}, {"7-2-1", "н", 15, 3}, {"3-3-3", "б", 16, 4},
      {"4-4-2", "ч", 7, 5}, {"5-2-3", "Н", 8, 0}, {"x", "z", 16, 0},
  };
  for (const Case& c : cases) {
    Game g = Home("1:0");
    g.formation = c.formation;
    g.pressing = c.pressing;
    const Parsed p = Parse(Table({g}) + "<td>-<span title='x'>");
    EXPECT_EQ(p.staging.LastHomeFormation, c.formationCode) << c.formation;
    EXPECT_EQ(p.staging.LastHomePressing, c.pressingCode) << c.pressing;
  }
}

TEST(ClubGames, IntertotoDefeatsArePassedOverOnlyWhenAsked) {
  Game defeat = Away("0:2");
  defeat.tournament = "КИ - 1/8 финала";
  Game win = Away("2:0");
  win.tournament = "КИ - 1/4 финала";
  Game otherCup = Away("0:1");
  otherCup.tournament = "ЛЧ - Группа";
  // The КИ defeat is the newest row. Passed over, it takes no slot: the КИ win moves to entry 0,
  // the other cup's defeat still counts, and entry 3 stays stale.
  const std::string page = Table({Home("1:0"), otherCup, win, defeat});
  EXPECT_EQ(Games(Parse(page, 0, true).staging, 4),
            (std::vector<std::string>{"2 2:0", "2 0:1", "1 1:0", "7 73:83"}));
  EXPECT_EQ(Parse(page, 0, true).result.fillCount, 3);
  EXPECT_EQ(Games(Parse(page, 0, false).staging, 4),
            (std::vector<std::string>{"2 0:2", "2 2:0", "2 0:1", "1 1:0"}));
  EXPECT_EQ(Parse(page, 0, false).result.fillCount, 4);
}

TEST(ClubGames, AVenueLetterInSmallLettersEndsTheWalk) {
  Game small = Home("5:5");
  small.venue = "д";
  // The walk starts at the newest row: row 3 is stored, row 2 stops it, and row 1 never reaches
  // LastFive. Its 3:0 still gives the last home result, 1, where 5:5 would have given 2.
  const Parsed p = Parse(Table({Home("3:0"), small, Away("1:2")}));
  EXPECT_EQ(p.result.fillCount, 1);
  EXPECT_EQ(Games(p.staging, 1), std::vector<std::string>{"2 1:2"});
  // The row still counts for the last home game's search, which passes over it.
  EXPECT_EQ(p.staging.LastHomeResult, 1);
}

TEST(ClubGames, ThePreviousSeasonsGamesFollowTheNewerOnes) {
  Parsed p = Parse(Table({Home("1:0"), Away("2:2"), Home("3:1")}));
  ASSERT_EQ(p.result.fillCount, 3);
  // Three entries are filled, so two slots are left: the older page's newest rows, 2:3 and 0:1,
  // take them, and 0:5 and 4:4 find no room.
  const GamesPageResult older =
      ParseClubGames(Page(Table({Home("4:4"), Away("0:5"), Home("0:1"), Away("2:3")})),
                     ClubSide::Own, p.result.fillCount, false, p.staging);
  EXPECT_EQ(older.fillCount, 5);
  EXPECT_EQ(Games(p.staging, 5),
            (std::vector<std::string>{"1 3:1", "2 2:2", "1 1:0", "2 2:3", "1 0:1"}));
  // The parser of one page takes its last home game (0:1, a defeat) over the newer page's.
  EXPECT_EQ(p.staging.LastHomeResult, 3);
}

TEST(ClubGames, OnlyTheFirstSeventyRowsAreRead) {
  std::vector<Game> games;
  // The first goal figure is the last digit of the row number, so an entry tells its row: 69 gives
  // 9:0 and 66 gives 6:0.
  for (int r = 1; r <= 75; ++r) games.push_back(Away(std::to_string(r % 10) + ":" + "0"));
  games[69] = Home("9:9");  // row 70
  const Parsed p = Parse(Table(games));
  EXPECT_EQ(p.result.fillCount, 5);
  EXPECT_EQ(Games(p.staging, 5),
            (std::vector<std::string>{"1 9:9", "2 9:0", "2 8:0", "2 7:0", "2 6:0"}));
  EXPECT_EQ(p.staging.LastHomeResult, 2);
}

TEST(ClubGames, TheScanEndsAtARowItCannotRead) {
  struct Case {
    const char* name;
    std::string page;
    int fill;
  } const cases[] = {
      {"a game not played yet",
       Table({Home("1:0"), Away("2:0")}) +
           "<tr><td>3.</td><td><span title='x'>Чемпионат</span></td><td><span class='v'>Д</span>"
           "</td><td><a href='c' target=_blank>Торпедо</a></td><td>не сыгран</td></tr>",
       2},
      {"a colon too far after the score link",
       Table({Home("1:0"), Away("2:0")}) +
           "<tr><td>3.</td><td><span title='x'>Ч</span></td><td><span class='v'>Д</span></td>"
           "<td><a target=_blank>С</a></td><td><a target=_blank>перенесён:</a></td>",
       2},
      // Rows are looked for after the row before, so a row number out of order ends the table.
      {"rows out of order",
       Table({Home("1:0")}).replace(Table({Home("1:0")}).find(">1."), 3, ">2."), 0},
  };
  // Rows before the unreadable one are still stored, so a broken row 3 leaves a count of 2.
  for (const Case& c : cases) EXPECT_EQ(Parse(c.page).result.fillCount, c.fill) << c.name;
}

TEST(ClubGames, MarkedCellsAreCleanedWhateverTheirCase) {
  Game home = Home("3:2");
  std::string page = Table({home, Away("0:0")});
  // The home row's venue cell and the away row's formation cell, as the site marks them.
  page.replace(page.find("<TD><SPAN class='v'>Д"), 4, "<TD BgColor=PINK>");
  // The search starts at the number of row 2, because the same formation text stands in row 1
  // first.
  page.replace(page.find("<TD>4-4-2", page.find(">2.")), 4,
               "<TD TITLE=АВТОСОСТАВ Style=\"Color: Red\">");
  const Parsed p = Parse(page);
  EXPECT_EQ(p.result.fillCount, 2);
  EXPECT_EQ(Games(p.staging, 2), (std::vector<std::string>{"2 0:0", "1 3:2"}));
  EXPECT_EQ(p.staging.LastHomeFormation, 7);

  // Marks one after another, and a pink mark that closes only once the line-up mark inside it is
  // gone: the line-up marks are taken out first, then the pink ones.
  const std::string lineUp = " title=Автосостав style=\"color: red\"";
  // In the second cell, taking out the line-up mark joins bgc and olor=pink into a pink mark,
  // which the later pass removes. With the passes swapped it would stay.
  for (const std::string& venueCell :
       {std::string("<TD bgcolor=pink BGCOLOR=pink>"), "<TD bgc" + lineUp + "olor=pink>",
        "<TD" + lineUp + lineUp + " bgcolor=pink>"}) {
    std::string marked = Table({home, Away("0:0")});
    marked.replace(marked.find("<TD><SPAN class='v'>Д"), 4, venueCell);
    const Parsed q = Parse(marked);
    EXPECT_EQ(Games(q.staging, 2), (std::vector<std::string>{"2 0:0", "1 3:2"})) << venueCell;
  }
  // The other way round the line-up mark stays, and its cell is not a plain cell.
  std::string inverted = Table({home, Away("0:0")});
  // substr(4) drops the blank and the letters tit, which stand before the pink mark here. Removing
  // that mark completes a line-up mark, but the pass for those is already over.
  inverted.replace(inverted.find("<TD><SPAN class='v'>Д"), 4,
                   "<TD tit bgcolor=pink" + lineUp.substr(4) + ">");
  EXPECT_NE(Games(Parse(inverted).staging, 2), (std::vector<std::string>{"2 0:0", "1 3:2"}));
}

// However far into the page the first mark lies, the rows read the same, and a row number that
// only closes once a mark inside it is gone counts as the table's start.
TEST(ClubGames, MarksFarIntoThePageAndMarksThatCloseARowNumber) {
  const std::string chrome = "<DIV class=menu><A href='index.php'>Главная</A></DIV>\n";
  std::string table = Table({Home("3:2"), Away("0:0")});
  table.replace(table.find("<TD><SPAN class='v'>Д"), 4, "<TD BGCOLOR=pink>");
  for (std::size_t length : {0, 1, 12, 13, 50, 63, 64, 65, 66, 77, 78, 79, 200, 5000}) {
    std::string before;
    while (before.size() < length) before += chrome;
    // The loop has added whole copies of chrome up to or past length, so this just cuts back to
    // the exact byte count, even inside a tag.
    before.resize(length, ' ');
    const Parsed p = Parse(before + table);
    EXPECT_EQ(Games(p.staging, 2), (std::vector<std::string>{"2 0:0", "1 3:2"})) << length;
    EXPECT_EQ(p.staging.LastHomeFormation, 7) << length;

    // With the mark gone the cell reads as the number of row 1, so one marker is counted although
    // no game follows.
    const std::string joined = before + "<td>1 bgcolor=pink.</td>";
    EXPECT_EQ(Parse(joined).result.found.markers, 1) << length;
    const std::string lineUp = " title=Автосостав style=\"color: red\"";
    EXPECT_EQ(Parse(before + "<td>1" + lineUp + ".</td>").result.found.markers, 1) << length;
    EXPECT_EQ(Parse(before + "<td>1.<" + lineUp + "/td>").result.found.markers, 1) << length;
    // This needs both passes in order: the line-up mark goes first, which forms bgcolor=pink, and
    // then that goes too.
    EXPECT_EQ(Parse(before + "<td>1 bgcolor" + lineUp + "=pink.</td>").result.found.markers, 1)
        << length;
    EXPECT_EQ(Parse(before + "<td>1 bgcolor=pin.</td>").result.found.markers, 0) << length;
  }
}

// A text that still has Latin capitals (the parser is handed any text) is cleaned as the page
// text is, whatever the case of the marks and of the page's other letters.
TEST(ClubGames, MarksInATextWithLatinCapitals) {
  for (const bool capitalMarks : {false, true}) {
    // Page has already lowercased the Latin letters, so the searches use small tags and the marks
    // are put in afterwards to keep their capitals.
    std::string text = Page(Table({Home("3:2"), Away("0:0")}));
    text.replace(text.find("<td><span class='v'>"), 4,
                 capitalMarks ? "<td BgColor=Pink>" : "<td bgcolor=pink>");
    // The text is in Windows-1251 by now, so Cyrillic has to be converted before it goes in; UTF-8
    // bytes would not match the mark.
    text.replace(text.find("<td>4-4-2", text.find(">2.")), 4,
                 Utf8ToCp1251(capitalMarks ? "<td TITLE=АВТОСОСТАВ Style=\"Color: Red\">"
                                           : "<td title=Автосостав style=\"color: red\">"));
    for (const std::string& extra : {std::string(), std::string("<p>Q</p>")}) {
      TScrapeStaging s = Stale();
      const GamesPageResult r = ParseClubGames(extra + text, ClubSide::Own, 0, false, s);
      const std::string name = (capitalMarks ? "capital marks" : "small marks") + extra;
      EXPECT_EQ(r.fillCount, 2) << name;
      EXPECT_EQ(Games(s, 2), (std::vector<std::string>{"2 0:0", "1 3:2"})) << name;
      EXPECT_EQ(s.LastHomeFormation, 7) << name;
    }
  }
}

TEST(ClubGames, WithoutAHomeGameOrCountedRowsTheLastHomeGameStays) {
  for (const std::string& page :
       {Table({Away("1:0"), Away("0:1")}), std::string("<p>Матчей нет</p>"), std::string()}) {
    const Parsed p = Parse(page, 2);
    EXPECT_FALSE(p.result.homeGameFound);
    EXPECT_EQ(p.staging.LastHomeResult, 79);
    EXPECT_EQ(p.staging.LastHomePressing, 80);
    EXPECT_EQ(p.staging.LastHomeFormation, 81);
  }
  // An empty page hands back the count it was given, so entries taken from an earlier page still
  // count.
  EXPECT_EQ(Parse("", 2).result.fillCount, 2);
  EXPECT_EQ(All(Parse("", 2).staging), All(Stale()));
}

TEST(ClubGames, TheOpponentsGamesAreNotRead) {
  TScrapeStaging s = Stale();
  const GamesPageResult r =
      ParseClubGames(Page(Table({Home("1:0")})), ClubSide::Opponent, 1, false, s);
  EXPECT_EQ(r.fillCount, 1);
  EXPECT_EQ(All(s), All(Stale()));
}

TEST(SitePage, TheKindChoosesTheParserAndOnlyGamesMoveTheFillCount) {
  // One staging goes through all three calls. The single game raises the count from 2 to 3; the
  // other two kinds return the 2 and 4 they were given.
  TScrapeStaging s = Stale();
  EXPECT_EQ(ParseSitePage(Page(Table({Home("1:0")})), "", SitePageKind::ClubGames, ClubSide::Own, 0,
                          2, false, s),
            3);
  EXPECT_EQ(ParseSitePage(Page("<td>1</td><td>88.5</td>"), "", SitePageKind::LeagueRatings,
                          ClubSide::Own, 0, 2, false, s),
            2);
  EXPECT_DOUBLE_EQ(s.LeagueSS14, 88.5);
  EXPECT_EQ(ParseSitePage(Page("<td>Фан-клуб</td>green>"), "", SitePageKind::ClubBase,
                          ClubSide::Opponent, 0, 4, false, s),
            4);
  EXPECT_EQ(s.GuestFanClub, 1);
}

}  // namespace
}  // namespace zardi
