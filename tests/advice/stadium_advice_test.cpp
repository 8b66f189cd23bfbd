#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/advice_text.h"
#include "advice/stadium_advice.h"
#include "season/season.h"

namespace zardi {
namespace {

// Matches whose every coefficient is 1 but their K9: the forecast at price p in a stadium of S
// thousand is K4(p) * (250 - S) * 0,005 * K9. The stadium each match was played in does not
// matter; only the last one's says which stadium the club has now.
Season PlainSeason(const std::vector<double>& constants, int stadium = 40) {
  Season s;
  s.Header.MatchCount = static_cast<int>(constants.size());
  for (size_t i = 0; i < constants.size(); ++i) {
    s.Coefficients[i].fill(1.0);
    s.Coefficients[i][9] = constants[i];
    s.Matches[i].Stadium = static_cast<uint8_t>(stadium);
  }
  return s;
}

const StadiumSize& At(const StadiumAdvice& a, int stadium) {
  return a.sizes[static_cast<size_t>(stadium - kSmallestStadium)];
}

// Demand far below every cap: 10$ is best everywhere (price times K4, 24,584 - 0,00604 * p * p,
// falls with the price), and every thousand seats more takes 0,005 off the stadium coefficient.
// 10 thousand: 2,398 * 1,2 * 1000 = 2877,6 -> 28770; 11: 2,398 * 1,195 * 1000 -> 28650;
// 200: 2,398 * 0,25 * 1000 = 599,5 -> 5990.
TEST(StadiumAdvice, DemandBelowEveryCapMakesTheSmallestStadiumBest) {
  const StadiumAdvice a = SizeStadium(PlainSeason({1000}));
  ASSERT_EQ(a.sizes.size(), 191u);
  EXPECT_EQ(a.sizes.front().stadium, 10);
  EXPECT_EQ(a.sizes.back().stadium, 200);
  const struct {
    int stadium;
    long long income;
  } cases[] = {{10, 28770}, {11, 28650}, {200, 5990}};
  for (const auto& c : cases) {
    EXPECT_EQ(At(a, c.stadium).seasonIncome, c.income) << c.stadium;
    EXPECT_EQ(At(a, c.stadium).bestPrices, std::vector<int>{10}) << c.stadium;
  }
  EXPECT_EQ(a.bestStadium, 10);
  EXPECT_EQ(a.bestSeasonIncome, 28770);
  EXPECT_EQ(a.matches, std::vector<int>{0});
}

// K9 10000. At 19 thousand (coefficient 1,155, 22800 seats) 12$ draws 1,976187 * 1,155 * 10000
// = 22824 and fills the stadium: 273600; 13$ draws only 20935 (272155). One thousand fewer
// (21600 seats): 12$ would fill it but brings 259200, 13$ draws 21025 for 273325. One more
// (24000 seats): 12$ draws 22726 of them, 272712. At 21 thousand 11$ draws 24828, 273108.
TEST(StadiumAdvice, TheBestStadiumIsWhereTheCapMeetsTheDemand) {
  const StadiumAdvice a = SizeStadium(PlainSeason({10000}));
  EXPECT_EQ(a.bestStadium, 19);
  EXPECT_EQ(a.bestSeasonIncome, 273600);
  EXPECT_EQ(At(a, 19).bestPrices, std::vector<int>{12});
  const struct {
    int stadium;
    int price;
    long long income;
  } neighbours[] = {{18, 13, 273325}, {20, 12, 272712}, {21, 11, 273108}};
  for (const auto& n : neighbours) {
    EXPECT_EQ(At(a, n.stadium).bestPrices, std::vector<int>{n.price}) << n.stadium;
    EXPECT_EQ(At(a, n.stadium).seasonIncome, n.income) << n.stadium;
  }
}

// The match above with a second one of K9 4612, whose 10$ fills nothing from 12 thousand on:
// at 18 thousand 2,398 * 1,16 * 4612 = 12829 spectators (128290) beside 273325 make 401615;
// at 19 thousand 127730 beside 273600 make only 401330. Skipped, it counts for nothing, and the
// first match alone decides as above; the last match's stadium stays the club's.
TEST(StadiumAdvice, ASkippedMatchIsLeftOutAndChangesTheAnswer) {
  Season s = PlainSeason({10000, 4612}, 30);
  const StadiumAdvice both = SizeStadium(s);
  EXPECT_EQ(both.matches, (std::vector<int>{0, 1}));
  EXPECT_EQ(both.bestStadium, 18);
  EXPECT_EQ(both.bestSeasonIncome, 401615);
  EXPECT_EQ(At(both, 18).bestPrices, (std::vector<int>{13, 10}));
  EXPECT_EQ(At(both, 19).seasonIncome, 401330);

  s.Matches[1].Skip = 1;
  const StadiumAdvice one = SizeStadium(s);
  EXPECT_EQ(one.matches, std::vector<int>{0});
  EXPECT_EQ(one.bestStadium, 19);
  EXPECT_EQ(one.bestSeasonIncome, 273600);
  EXPECT_EQ(At(one, 19).bestPrices, std::vector<int>{12});
  EXPECT_EQ(one.currentStadium, 30);
  EXPECT_EQ(one.currentSeasonIncome, At(one, 30).seasonIncome);
}

// K9 4612. 10 thousand: 11$ draws 2,168469 * 1,2 * 4612 = 12001 and fills all 12000 seats,
// 132000 (12$ draws 10937, 131244). 11 thousand: 10$ draws 13216 and fills all 13200, 132000
// again (11$ draws 11951, 131461). The smaller stadium wins the tie. K9 6028 at 10 thousand: 14$
// draws 1,67144 * 1,2 * 6028 = 12090 and fills the stadium, 168000; 15$ draws 11200, 168000 too:
// the lower price is the one given. With no spectators at any price every size and every price
// ties at nothing: 10 thousand at 10$.
TEST(StadiumAdvice, TiesGoToTheSmallestStadiumAndTheLowestPrice) {
  const StadiumAdvice a = SizeStadium(PlainSeason({4612}));
  EXPECT_EQ(At(a, 10).seasonIncome, 132000);
  EXPECT_EQ(At(a, 11).seasonIncome, 132000);
  EXPECT_EQ(At(a, 10).bestPrices, std::vector<int>{11});
  EXPECT_EQ(At(a, 11).bestPrices, std::vector<int>{10});
  EXPECT_EQ(a.bestStadium, 10);
  EXPECT_EQ(a.bestSeasonIncome, 132000);

  const StadiumAdvice prices = SizeStadium(PlainSeason({6028}));
  EXPECT_EQ(At(prices, 10).seasonIncome, 168000);
  EXPECT_EQ(At(prices, 10).bestPrices, std::vector<int>{14});

  const StadiumAdvice none = SizeStadium(PlainSeason({-5, 0.1}));
  EXPECT_EQ(none.bestStadium, 10);
  EXPECT_EQ(none.bestSeasonIncome, 0);
  for (const StadiumSize& size : none.sizes) {
    EXPECT_EQ(size.seasonIncome, 0) << size.stadium;
    EXPECT_EQ(size.bestPrices, (std::vector<int>{10, 10})) << size.stadium;
  }
}

// The club's stadium is the last stored match's, skipped or not, whatever the file holds: a
// ground the stadium control would not allow is worked out like the others. 220 thousand: the
// coefficient 0,15, and 10$ draws 2,398 * 0,15 * 10000 = 3597 of 264000 seats.
TEST(StadiumAdvice, TheCurrentStadiumIsTheLastStoredMatchsWhateverItsSize) {
  const struct {
    int stadium;
    long long income;
  } cases[] = {{19, 273600}, {220, 35970}, {0, 0}};
  for (const auto& c : cases) {
    Season s = PlainSeason({10000, 99999}, 100);
    s.Matches[1].Stadium = static_cast<uint8_t>(c.stadium);
    s.Matches[1].Skip = 1;
    const StadiumAdvice a = SizeStadium(s);
    EXPECT_EQ(a.currentStadium, c.stadium);
    EXPECT_EQ(a.currentSeasonIncome, c.income) << c.stadium;
  }
}

void ExpectSame(const StadiumAdvice& kept, const StadiumAdvice& fresh, const std::string& after) {
  EXPECT_EQ(kept.matches, fresh.matches) << after;
  EXPECT_EQ(kept.currentStadium, fresh.currentStadium) << after;
  EXPECT_EQ(kept.currentSeasonIncome, fresh.currentSeasonIncome) << after;
  EXPECT_EQ(kept.bestStadium, fresh.bestStadium) << after;
  EXPECT_EQ(kept.bestSeasonIncome, fresh.bestSeasonIncome) << after;
  ASSERT_EQ(kept.sizes.size(), fresh.sizes.size()) << after;
  for (size_t n = 0; n < kept.sizes.size(); ++n) {
    EXPECT_EQ(kept.sizes[n].stadium, fresh.sizes[n].stadium) << after;
    EXPECT_EQ(kept.sizes[n].seasonIncome, fresh.sizes[n].seasonIncome) << after << " " << n;
    EXPECT_EQ(kept.sizes[n].bestPrices, fresh.sizes[n].bestPrices) << after << " " << n;
  }
}

// The window's sizer keeps what each match brought; after every kind of edit it must answer as a
// sizer that starts afresh, never with a match's figures from before.
TEST(StadiumSizer, AnswersAfterEveryEditAsIfAskedAfresh) {
  Season s = PlainSeason({10000, 4612, 1000}, 40);
  StadiumSizer sizer;
  ExpectSame(sizer.Size(s), SizeStadium(s), "the first question");
  const struct {
    const char* edit;
    void (*apply)(Season&);
  } edits[] = {
      {"a coefficient of one match", [](Season& e) { e.Coefficients[1][5] = 2.0; }},
      {"its price and stadium coefficients only",
       [](Season& e) {
         e.Coefficients[1][4] = 0.19;
         e.Coefficients[1][8] = 0.25;
       }},
      {"a match skipped", [](Season& e) { e.Matches[0].Skip = 1; }},
      {"its coefficients changed while skipped", [](Season& e) { e.Coefficients[0][9] = 50000; }},
      {"counted again", [](Season& e) { e.Matches[0].Skip = 0; }},
      {"a match added",
       [](Season& e) {
         e.Coefficients[3] = e.Coefficients[2];
         e.Coefficients[3][2] = 3.0;
         e.Matches[3].Stadium = 25;
         e.Header.MatchCount = 4;
       }},
      {"the last match's ground beyond the control", [](Season& e) { e.Matches[3].Stadium = 230; }},
      {"a new constant in every row",
       [](Season& e) {
         for (auto& row : e.Coefficients) row[9] = 7000;
       }},
      {"a shorter season", [](Season& e) { e.Header.MatchCount = 2; }},
  };
  for (const auto& e : edits) {
    e.apply(s);
    ExpectSame(sizer.Size(s), SizeStadium(s), e.edit);
  }
}

// "по 1 матчу", but "по 11 матчам": the count decides the ending, its last two digits first.
TEST(StadiumAdviceText, TheMatchesCountedTakeTheEndingTheirNumberNeeds) {
  const struct {
    long long count;
    const char* text;
  } cases[] = {{1, "1 матчу"},  {2, "2 матчам"},     {11, "11 матчам"}, {21, "21 матчу"},
               {0, "0 матчам"}, {111, "111 матчам"}, {41, "41 матчу"},  {48, "48 матчам"}};
  for (const auto& c : cases) EXPECT_EQ(MatchesAfterPo(c.count), c.text) << c.count;
}

}  // namespace
}  // namespace zardi
