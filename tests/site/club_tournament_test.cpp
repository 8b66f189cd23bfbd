/*
 * Checks what ParseClubTournament takes from a tournament page: stadium seats and ratings for the
 * own club; division, name, division place and ratings for the opponent. The same HTML goes in
 * twice, as Page text for the searches and as Sent text that keeps the letters of the name, so
 * both must be built from one string. Staging starts as Stale(), and comparing All of it with an
 * expected copy also catches writes to fields that should stay.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages.h"
#include "site/page_parsers.h"

namespace zardi {
namespace {

using testing::All;
using testing::Name;
using testing::Page;
using testing::Sent;
using testing::Stale;

// The (д2) gives division 2. Without this heading the parser takes nothing from the page, so tests
// of other parts put it in front.
const std::string kSeason = "<h2>23 СЕЗОН. ЧЕМПИОНАТ: Россия (д2)</h2>";
const std::string kTable =
    "<TABLE><TR><TD>4</TD><TD><A HREF=\"modules.php?name=ngClub&cuid=288\">Локомотив</A></TD></TR>"
    "<TR><TD>5</TD><TD><A HREF=\"modules.php?name=ngClub&cuid=733\">Торпедо</A></TD></TR>"
    "<TR><TD>6</TD><TD><A HREF=\"modules.php?name=ngClub&cuid=154\">Крылья Советов</A></TD></TR>"
    "</TABLE>";
const std::string kStadium = "<p>Стадион «Торпедо» (38000 мест)</p>";
// The strength figure is read after the second line break, past the first line, which also names
// СС-14.
const std::string kRatings =
    "<td>СЗ-17: звёзды, СС-14: сила<br>Сила (СС-14)<br>101.25 (<b>2</b>-е по силе)<br>"
    "Звёзды (СЗ-17)<br>30.20</td>";
// This must stay below its parts: constants in one file that are built at run time are initialised
// in the order they are written.
const std::string kPage = kSeason + kTable + kStadium + kRatings;

// A Cyrillic letter takes two bytes in UTF-8, so the string constructor that repeats one char
// cannot do this.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(ClubTournament, TheOwnClubKeepsItsStadiumAndRatings) {
  TScrapeStaging s = Stale();
  TScrapeStaging expected = Stale();
  expected.StadiumSeats = 38000;
  expected.OwnSS14 = 101.25;
  expected.OwnPlace = 2;
  expected.OwnSZ17 = 30.2;
  ParseClubTournament(Page(kPage), Sent(kPage), ClubSide::Own, 733, s);
  EXPECT_EQ(All(s), All(expected));
}

TEST(ClubTournament, TheOpponentKeepsItsDivisionNamePlaceAndRatings) {
  TScrapeStaging s = Stale();
  ParseClubTournament(Page(kPage), Sent(kPage), ClubSide::Opponent, 733, s);
  TScrapeStaging expected = Stale();
  expected.OpponentDivision = 2;
  std::memset(expected.OpponentName, 0, sizeof expected.OpponentName);
  // The name is copied from the result, so comparing All cannot fail on it; the check of Name
  // covers it instead.
  std::memcpy(expected.OpponentName, s.OpponentName, sizeof s.OpponentName);
  expected.OpponentDivisionPlace = 5;  // the next row's number less one
  expected.OpponentSS14 = 101.25;
  expected.OpponentPlace = 2;
  expected.OpponentSZ17 = 30.2;
  EXPECT_EQ(Name(s), "Торпедо");
  EXPECT_EQ(All(s), All(expected));
}

// The opponent's name and division place with the club's row in various places of the table.
TEST(ClubTournament, DivisionPlaceAndNameFromTheClubsRow) {
  // The place comes from the number in the row after the club's, less one, not from the club's own
  // row: the 45-letter name stands in row 1, the next is numbered 12, and the place is 11.
  struct Case {
    const char* name;
    std::string table;
    int32_t club;
    std::string shown;
    int32_t place;
  } const cases[] = {
      {"a middle row", kTable, 733, "Торпедо", 5},
      {"the first row", kTable, 288, "Локомотив", 4},
      // Nothing numbered follows the last row: the last place of a division.
      {"the last row", kTable + "<table><tr><td>Итого</td></tr></table>", 154, "Крылья Советов",
       16},
      {"a name cut to 39 characters",
       "<tr><td>1</td><td><a href=\"modules.php?name=ngclub&cuid=9\">" + Repeat("Ж", 45) +
           "</a></td></tr><tr><td>12</td></tr>",
       9, Repeat("Ж", 39), 11},
      // The page's text is lowercased for the searches; the name keeps the site's letters.
      {"a name in Latin capitals",
       kTable + "<tr><td>17</td><td><a href=\"modules.php?name=ngClub&cuid=44\">FC "
                "Torpedo-ZIL</a></td></tr><tr><td>18</td></tr>",
       44, "FC Torpedo-ZIL", 17},
      {"a negative id",
       "<tr><td>3</td><td><a href=\"modules.php?name=ngclub&cuid=-5\">Минус</a>"
       "</td></tr><tr><td>4</td>",
       -5, "Минус", 3},
  };
  for (const Case& c : cases) {
    TScrapeStaging s = Stale();
    ParseClubTournament(Page(kSeason + c.table), Sent(kSeason + c.table), ClubSide::Opponent,
                        c.club, s);
    EXPECT_EQ(Name(s), c.shown) << c.name;
    EXPECT_EQ(s.OpponentDivisionPlace, c.place) << c.name;
  }
}

TEST(ClubTournament, StadiumSeatsFromTheBracketBeforeTheWord) {
  // The heading's own (д2) lies more than ten characters before the word, so it is not taken for
  // the seats' bracket. With two brackets the text after the first starts with the second, which
  // reads as 0. That 0 is stored, whereas a missing bracket leaves the old value.
  struct Case {
    const char* text;
    int32_t seats;
  } const cases[] = {
      {"(45999 мест)", 45999},
      {"(120000 мест)", 120000},
      {"Стадион (1234567 мест)", 123456},  // six characters
      {"((  900 мест)", 0},                // the first "(" from ten characters before
      {"(abc мест)", 0},
  };
  for (const Case& c : cases) {
    TScrapeStaging s = Stale();
    ParseClubTournament(Page(kSeason + c.text), Sent(kSeason + c.text), ClubSide::Own, 520, s);
    EXPECT_EQ(s.StadiumSeats, c.seats) << c.text;
  }
}

// What a page lacks leaves exactly the values that depend on it.
TEST(ClubTournament, AMissingMarkerSkipsWhatDependsOnIt) {
  const std::string linkOnly = "<a href=\"modules.php?name=ngclub&cuid=733\">Торпедо</a>";
  struct Case {
    const char* name;
    std::string page;
    ClubSide side;
    // Applies the expected changes to a stale copy; an empty body means the page must change
    // nothing.
    void (*expect)(TScrapeStaging&);
  } const cases[] = {
      {"no season marker: nothing", kTable + kStadium + kRatings, ClubSide::Opponent,
       [](TScrapeStaging&) {}},
      {"no season marker, own: nothing", kTable + kStadium + kRatings, ClubSide::Own,
       [](TScrapeStaging&) {}},
      {"no division", "<h2>СЕЗОН. ЧЕМПИОНАТ: Россия</h2>" + linkOnly, ClubSide::Opponent,
       [](TScrapeStaging& e) { std::strcpy(e.OpponentName, Utf8ToCp1251("Торпедо").c_str()); }},
      {"no row end after the link: the name only", kSeason + linkOnly, ClubSide::Opponent,
       [](TScrapeStaging& e) {
         e.OpponentDivision = 2;
         std::strcpy(e.OpponentName, Utf8ToCp1251("Торпедо").c_str());
       }},
      {"no cell after the row end", kSeason + linkOnly + "</tr>", ClubSide::Opponent,
       [](TScrapeStaging& e) {
         // The place stays stale here. The fallback of 16 needs a cell after the row end that
         // holds no number, as in the last-row case above.
         e.OpponentDivision = 2;
         std::strcpy(e.OpponentName, Utf8ToCp1251("Торпедо").c_str());
       }},
      {"no word for the seats", kSeason + "(38000 )", ClubSide::Own, [](TScrapeStaging&) {}},
      {"no bracket before the seats", kSeason + "38000 мест", ClubSide::Own,
       [](TScrapeStaging&) {}},
      {"ratings without their second line break", kSeason + "СЗ-17: звёзды и сила<br>101.25",
       ClubSide::Own, [](TScrapeStaging&) {}},
      {"ratings without the place", kSeason + "СЗ-17: звёзды и сила<br>Сила (СС-14)<br>93,57",
       ClubSide::Own, [](TScrapeStaging& e) { e.OwnSS14 = 93; }},
      {"ratings without the star figure",
       kSeason + "СЗ-17: звёзды и сила<br>Сила (СС-14)<br>93.57 (<b>12</b>) конец", ClubSide::Own,
       [](TScrapeStaging& e) {
         // The strength and place are kept although the star figure after them is missing.
         e.OwnSS14 = 93.57;
         e.OwnPlace = 12;
       }},
  };
  for (const Case& c : cases) {
    TScrapeStaging s = Stale();
    TScrapeStaging expected = Stale();
    c.expect(expected);
    ParseClubTournament(Page(c.page), Sent(c.page), c.side, 733, s);
    EXPECT_EQ(All(s), All(expected)) << c.name;
  }
}

TEST(ClubTournament, AnEmptyPageChangesNothing) {
  TScrapeStaging s = Stale();
  ParseClubTournament("", "", ClubSide::Opponent, 733, s);
  EXPECT_EQ(All(s), All(Stale()));
}

}  // namespace
}  // namespace zardi
