// A club's games page of one season: a table of its games, oldest first, each row with its
// number, tournament, venue letter, opponent and score links, formation and pressing.
#include <array>
#include <string>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::At;
using scan::Find;
using scan::Pos;
using scan::Read;

char Letter(const char* utf8) { return scan::Cp1251(utf8)[0]; }

// Windows-1251 letters compared without regard to case: the Latin and the Russian alphabet.
constexpr unsigned char FoldByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);
  if (c == 0xA8) return 0xB8;  // Ё
  return c;
}

struct FoldTable {
  unsigned char folded[256] = {};
  constexpr FoldTable() {
    for (int c = 0; c < 256; ++c) folded[c] = FoldByte(static_cast<unsigned char>(c));
  }
};
constexpr FoldTable kFold;

unsigned char Fold(char c) { return kFold.folded[static_cast<unsigned char>(c)]; }

// A pattern found whatever the case of its letters, by skipping on the last byte of each window
// (Horspool): a page of half a megabyte is crossed in steps of about the pattern's length.
class FoldedPattern {
 public:
  explicit FoldedPattern(std::string_view pattern) {
    for (char c : pattern) folded_ += static_cast<char>(Fold(c));
    for (std::size_t& s : skip_) s = folded_.size();
    for (std::size_t k = 0; k + 1 < folded_.size(); ++k) {
      skip_[static_cast<unsigned char>(folded_[k])] = folded_.size() - 1 - k;
    }
  }
  std::size_t size() const { return folded_.size(); }

  // The first match starting at or after `from`.
  std::size_t Find(std::string_view text, std::size_t from) const {
    const std::size_t m = folded_.size();
    if (m == 0) return from;
    const unsigned char last = static_cast<unsigned char>(folded_[m - 1]);
    for (std::size_t i = from; m <= text.size() && i <= text.size() - m;) {
      const unsigned char end = Fold(text[i + m - 1]);
      if (end == last && MatchesAt(text, i)) return i;
      i += skip_[end];
    }
    return std::string_view::npos;
  }

 private:
  bool MatchesAt(std::string_view text, std::size_t at) const {
    for (std::size_t k = 0; k + 1 < folded_.size(); ++k) {
      if (Fold(text[at + k]) != static_cast<unsigned char>(folded_[k])) return false;
    }
    return true;
  }

  std::string folded_;
  std::size_t skip_[256];
};

// Every occurrence of `pattern` taken out, left to right, whatever the case of its letters.
std::string RemoveAll(std::string_view text, const FoldedPattern& pattern) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t match = pattern.Find(text, i);
    if (match == std::string_view::npos || pattern.size() == 0) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, match - i));
    i = match + pattern.size();
  }
  return out;
}

// The site marks the starting line-up and the home games with attributes inside some cells;
// without them those cells open with a plain "<td>" as the others do.
std::string CleanGamesPage(std::string_view text) {
  static const FoldedPattern lineUp(scan::Cp1251(" title=Автосостав style=\"color: red\""));
  static const FoldedPattern pink(" bgcolor=pink");
  return RemoveAll(RemoveAll(text, lineUp), pink);
}

constexpr const char* kFormations[] = {"3-2-5", "3-3-4", "3-4-3", "4-2-4", "4-3-3",
                                       "3-5-2", "4-4-2", "5-2-3", "3-6-1", "4-5-1",
                                       "6-2-2", "5-3-2", "5-4-1", "6-3-1", "7-2-1"};

int32_t FormationCode(const std::string& text) {
  for (int32_t i = 0; i < 15; ++i) {
    if (text == kFormations[i]) return i + 1;
  }
  return 16;
}

int32_t PressingCode(char letter) {
  static const char letters[] = {Letter("ж"), Letter("п"), Letter("н"), Letter("б"), Letter("ч")};
  for (int32_t i = 0; i < 5; ++i) {
    if (letter == letters[i]) return i + 1;
  }
  return 0;
}

// Reads row r, whose number is searched from `from`; false when a search of the row found
// nothing, which ends the table. `last` becomes the row's last match, where the next row's
// search begins.
bool ReadRow(std::string_view page, int r, Pos from, TGameRow& row, Pos& last) {
  static const char kK = Letter("К"), kI = Letter("И"), kHome = Letter("Д"), kAway = Letter("Г");
  const auto number = Find(page, ">" + std::to_string(r) + ".</td>", from);
  if (!number) return false;

  const auto tournament = Find(page, "'>", *number + 1);
  if (!tournament) return false;
  const std::string name = Read(page, *tournament + 2, 9);
  if (name.size() >= 2 && name[0] == kK && name[1] == kI) row.TournamentMark = 3;

  const auto venueCell = Find(page, "<td>", *tournament + 1);
  if (!venueCell) return false;
  const auto venue = Find(page, "'>", *venueCell + 1);
  if (!venue) return false;
  const char letter = At(page, *venue + 2);
  row.Venue = letter == kHome ? 1 : letter == kAway ? 2 : 0;

  // The opponent's link, then the score's.
  const auto opponent = Find(page, "_blank>", *venue + 1);
  if (!opponent) return false;
  const auto score = Find(page, "_blank>", *opponent + 1);
  if (!score) return false;
  row.GoalsFor = static_cast<int32_t>(scan::Atol(Read(page, *score + 7, 2)));
  const auto colon = Find(page, ":", *score);
  if (!colon || *colon - *score > 10) return false;
  row.GoalsAgainst = static_cast<int32_t>(scan::Atol(Read(page, *colon + 1, 1)));
  row.Result = row.GoalsAgainst < row.GoalsFor ? 1 : row.GoalsAgainst > row.GoalsFor ? 3 : 2;

  auto cell = Find(page, "<td>", *colon + 1);
  for (int i = 0; i < 2 && cell; ++i) cell = Find(page, "<td>", *cell + 1);
  if (!cell) return false;
  const auto dash = Find(page, "-", *cell + 1);
  if (!dash) return false;
  row.Formation = FormationCode(Read(page, *dash - 1, 5));

  const auto pressing = Find(page, "'>", *dash + 1);
  if (!pressing) return false;
  row.Pressing = PressingCode(At(page, *pressing + 2));
  last = *pressing;
  return true;
}

}  // namespace

GamesPageResult ParseClubGames(std::string_view text, ClubSide side, int fillCount,
                               bool skipIntertotoDefeats, TScrapeStaging& staging) {
  GamesPageResult result;
  result.fillCount = fillCount;
  if (text.empty() || side != ClubSide::Own) return result;
  const std::string page = CleanGamesPage(text);
  if (Find(page, ">1.</td>", 0)) result.found.markers = 1;

  std::array<TGameRow, kMaxGameRows> rows{};
  int counted = 0;
  Pos last = 0;
  while (counted < kMaxGameRows &&
         ReadRow(page, counted + 1, counted == 0 ? 0 : last + 1, rows[counted], last)) {
    ++counted;
  }

  // The newest games first; a row without a venue letter ends the list.
  int fill = fillCount;
  for (int i = counted - 1; i >= 0 && fill >= 0 && fill < 5; --i) {
    const TGameRow& row = rows[static_cast<std::size_t>(i)];
    if (row.Venue == 0) break;
    if (skipIntertotoDefeats && row.TournamentMark == 3 && row.Result == 3) continue;
    staging.LastFive[fill] = {row.Venue, row.GoalsFor, row.GoalsAgainst};
    ++fill;
  }
  result.fillCount = fill;

  for (int i = counted - 1; i >= 0; --i) {
    const TGameRow& row = rows[static_cast<std::size_t>(i)];
    if (row.Venue != 1) continue;
    staging.LastHomeResult = row.Result;
    staging.LastHomePressing = row.Pressing;
    staging.LastHomeFormation = row.Formation;
    result.homeGameFound = true;
    break;
  }
  return result;
}

}  // namespace zardi
