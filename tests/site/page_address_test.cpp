// The site's page addresses and the page text every parser reads.
#include <gtest/gtest.h>

#include <string>

#include "site/page_kind.h"
#include "site/page_text.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

TEST(PageUrl, EveryKindHasTheSitesOwnTemplate) {
  struct Case {
    SitePageKind kind;
    int32_t club;
    int32_t season;
    const char* url;
  } const cases[] = {
      {SitePageKind::LeagueRatings, 520, 23,
       "http://www.zardi.ru/modules.php?name=ngChRatings&op=stats&type=avg14"},
      {SitePageKind::ClubTournament, 520, 23,
       "http://www.zardi.ru/modules.php?name=ngClub&cuid=520&op=tourn"},
      // The doubled "&" is part of the address the site knows.
      {SitePageKind::ClubBase, 520, 23,
       "http://www.zardi.ru/modules.php?name=ngClub&cuid=520&&op=base"},
      {SitePageKind::ClubGames, 520, 23,
       "http://www.zardi.ru/modules.php?season=23&gt=1&name=ngClub&sub=2&op=games&cuid=520"},
      {SitePageKind::ClubGames, -999, 22,
       "http://www.zardi.ru/modules.php?season=22&gt=1&name=ngClub&sub=2&op=games&cuid=-999"},
      {SitePageKind::ClubTournament, 0, 0,
       "http://www.zardi.ru/modules.php?name=ngClub&cuid=0&op=tourn"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageUrl("http://www.zardi.ru", c.kind, c.club, c.season), c.url)
        << PageKindName(c.kind) << " " << c.club;
  }
}

TEST(PageUrl, TheWholeAddressStaysWithin199Characters) {
  // The longest path and query: two 11-character numbers.
  const std::string longest = PagePathAndQuery(SitePageKind::ClubGames, INT32_MIN, INT32_MIN);
  EXPECT_EQ(longest.size(), 79u);
  const std::string fits = "http://" + std::string(199 - 79 - 1 - 7, 'a');
  const auto url = PageUrl(fits, SitePageKind::ClubGames, INT32_MIN, INT32_MIN);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->size(), 199u);
  EXPECT_FALSE(PageUrl(fits + "a", SitePageKind::ClubGames, INT32_MIN, INT32_MIN));
  // The same address is short enough for a shorter page.
  EXPECT_TRUE(PageUrl(fits + "a", SitePageKind::ClubGames, 520, 23));
}

TEST(PageKind, NamesReadBackAndNothingElseIsOne) {
  for (SitePageKind k : {SitePageKind::LeagueRatings, SitePageKind::ClubTournament,
                         SitePageKind::ClubBase, SitePageKind::ClubGames}) {
    EXPECT_EQ(PageKindFromName(PageKindName(k)), k);
  }
  EXPECT_FALSE(PageKindFromName("clubgames"));
  EXPECT_FALSE(PageKindFromName("3"));
  EXPECT_FALSE(PageKindFromName(""));
}

TEST(PageText, KeepsAtMost499999BytesOfThePage) {
  const std::string big(500000, 'x');
  EXPECT_EQ(MakePageText(big).size(), 499999u);
  EXPECT_EQ(MakePageText(big.substr(0, 499999)).size(), 499999u);
  EXPECT_EQ(MakePageText(big.substr(0, 499998)), big.substr(0, 499998));
  EXPECT_EQ(MakePageText(""), "");
}

TEST(PageText, LowercasesOnlyLatinCapitals) {
  // Windows-1251 capitals (А 0xC0 to Я 0xDF, Ё 0xA8) are not the C locale's business.
  const std::string page = Utf8ToCp1251("<TD>СЕЗОН АЯЁ ая</TD><A HREF=Zq>@[`{</A>");
  EXPECT_EQ(MakePageText(page), Utf8ToCp1251("<td>СЕЗОН АЯЁ ая</td><a href=zq>@[`{</a>"));
}

TEST(PageText, EveryByteValueAtEveryPlaceOfAChunk) {
  // The page is lowered in blocks; each byte must come out the same wherever a block starts.
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  }
  for (std::size_t start = 0; start < 17; ++start) {
    const std::string page = bytes.substr(start);
    std::string expected = page;
    for (char& c : expected) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 0x41 && b <= 0x5A) c = static_cast<char>(b + 0x20);
    }
    EXPECT_EQ(MakePageText(page), expected) << "from byte " << start;
  }
}

TEST(PageText, LatinCapitalsAreFoundAnywhere) {
  // One byte among small letters, at every place of blocks of sixteen and of sixty-four.
  for (const int b : {0x40, 0x41, 0x4D, 0x5A, 0x5B, 0x60, 0x61, 0x7A, 0xC0, 0xDF, 0xA8, 0xC1}) {
    for (std::size_t at = 0; at < 150; at += (at < 70 || at > 125) ? 1 : 9) {
      std::string text(150, 'q');
      text[at] = static_cast<char>(b);
      const bool capital = b >= 0x41 && b <= 0x5A;  // A to Z
      EXPECT_EQ(HasLatinCapitals(text), capital) << b << " at " << at;
      EXPECT_EQ(HasLatinCapitals(text.substr(0, at)), false) << b << " before " << at;
    }
  }
  EXPECT_FALSE(HasLatinCapitals(""));
  EXPECT_FALSE(HasLatinCapitals(MakePageText(Utf8ToCp1251("<TD>СЕЗОН Ё</TD> XYZ"))));
}

// A zero byte is one more byte of the page: what follows it is still read, and the text keeps
// every byte at its place, so that a name is read from the page as sent at the place found.
TEST(PageText, AZeroByteIsReadPast) {
  const std::string page("<TD>1\0<TD>2", 11);
  EXPECT_EQ(MakePageText(page), std::string("<td>1\0<td>2", 11));
  EXPECT_EQ(PageTextBytes(page), page);
  const std::string big(500000, 'X');
  EXPECT_EQ(PageTextBytes(big).size(), MakePageText(big).size());
}

}  // namespace
}  // namespace zardi
