// A club's games page of one season: a table of its games, oldest first, each row with its
// number, tournament, venue letter, opponent and score links, formation and pressing.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "site/page_parsers.h"
#include "site/page_text.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Find;
using scan::Pos;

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

// The site marks the starting line-up and the home games with attributes inside some cells;
// without them those cells open with a plain "<td>" as the others do. Both are taken out
// whatever the case of their letters, the line-up's first.
struct Mark {
  Mark(std::string text, std::size_t latinAt)
      : text(std::move(text)), latinAt(latinAt), folded(this->text) {}
  std::string text;
  std::size_t latinAt;  // where the part without Cyrillic letters begins
  FoldedPattern folded;
};

const Mark& LineUp() {
  static const Mark mark(scan::Cp1251(" title=Автосостав style=\"color: red\""),
                         scan::Cp1251(" title=Автосостав").size());
  return mark;
}
const Mark& Pink() {
  static const Mark mark(" bgcolor=pink", 0);
  return mark;
}

// The first occurrence of a mark in `text` from `from` on, whatever its case, or npos. In a text
// without Latin capitals (every page text) a mark's Latin letters can only match themselves, so
// memmem finds the mark by its Latin part, and the Cyrillic word before it is compared folded.
std::size_t NextMark(std::string_view text, std::size_t from, bool latinCapitals,
                     const Mark& mark) {
  if (latinCapitals) return mark.folded.Find(text, from);
  const std::string_view latin = std::string_view(mark.text).substr(mark.latinAt);
  for (auto at = Find(text, latin, static_cast<Pos>(from + mark.latinAt)); at;
       at = Find(text, latin, *at + 1)) {
    const std::size_t start = static_cast<std::size_t>(*at) - mark.latinAt;
    if (mark.latinAt == 0 || mark.folded.Find(text.substr(start, mark.text.size()), 0) == 0) {
      return start;
    }
  }
  return std::string_view::npos;
}

// Every occurrence of a mark taken out, left to right.
std::string RemoveAll(std::string_view text, bool latinCapitals, const Mark& mark) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t match = NextMark(text, i, latinCapitals, mark);
    if (match == std::string_view::npos || mark.text.empty()) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, match - i));
    i = match + mark.text.size();
  }
  return out;
}

// The games page as its rows are read: the page with the site's marks taken out. Up to shortly
// before the first mark that is the page itself, read where it lies; only the rest is copied,
// cleaned.
class CleanPage {
 public:
  explicit CleanPage(std::string_view text) : same_(text), split_(static_cast<Pos>(text.size())) {
    const bool capitals = HasLatinCapitals(text);
    const std::size_t lineUp = NextMark(text, 0, capitals, LineUp());
    std::size_t clean = NextMark(text, 0, capitals, Pink());
    // Taking out a line-up mark can join the two halves of a pink mark around it.
    if (lineUp != std::string_view::npos) {
      clean = std::min(clean, lineUp - std::min(lineUp, Pink().text.size() - 1));
    }
    if (clean == std::string_view::npos) return;
    // The cleaned text is the page up to `clean`; the copy begins kSeam bytes before, so that a
    // short match or read that starts in the page ends in it too.
    const std::size_t split = clean - std::min(clean, kSeam);
    same_ = text.substr(0, clean);
    split_ = static_cast<Pos>(split);
    copy_ = RemoveAll(RemoveAll(text.substr(split), capitals, LineUp()), capitals, Pink());
  }

  // As scan::Find on the cleaned text, for a marker of at most kSeam bytes.
  std::optional<Pos> Find(std::string_view marker, Pos from) const {
    if (from < split_) {
      const auto inPage = scan::Find(same_, marker, from);
      if (inPage && *inPage < split_) return inPage;
    }
    const auto inCopy = scan::Find(copy_, marker, std::max(from, split_) - split_);
    if (!inCopy) return std::nullopt;
    return *inCopy + split_;
  }

  // As scan::Read on the cleaned text, for at most kSeam characters.
  std::string Read(Pos at, std::size_t n) const {
    return at < split_ ? scan::Read(same_, at, n) : scan::Read(copy_, at - split_, n);
  }

  char At(Pos at) const { return at < split_ ? scan::At(same_, at) : scan::At(copy_, at - split_); }

 private:
  static constexpr std::size_t kSeam = 64;

  std::string_view same_;  // the page as far as it is the cleaned text
  Pos split_;              // where the copy begins, in both
  std::string copy_;       // the cleaned text from split_ on
};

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

// Reads the row whose number matched at `number`; false when a search of the row found nothing,
// which ends the table. `last` becomes the row's last match, where the next row's search begins.
bool ReadRow(const CleanPage& page, Pos number, TGameRow& row, Pos& last) {
  static const char kK = Letter("К"), kI = Letter("И"), kHome = Letter("Д"), kAway = Letter("Г");
  const auto tournament = page.Find("'>", number + 1);
  if (!tournament) return false;
  const std::string name = page.Read(*tournament + 2, 9);
  if (name.size() >= 2 && name[0] == kK && name[1] == kI) row.TournamentMark = 3;

  const auto venueCell = page.Find("<td>", *tournament + 1);
  if (!venueCell) return false;
  const auto venue = page.Find("'>", *venueCell + 1);
  if (!venue) return false;
  const char letter = page.At(*venue + 2);
  row.Venue = letter == kHome ? 1 : letter == kAway ? 2 : 0;

  // The opponent's link, then the score's.
  const auto opponent = page.Find("_blank>", *venue + 1);
  if (!opponent) return false;
  const auto score = page.Find("_blank>", *opponent + 1);
  if (!score) return false;
  row.GoalsFor = static_cast<int32_t>(scan::Atol(page.Read(*score + 7, 2)));
  const auto colon = page.Find(":", *score);
  if (!colon || *colon - *score > 10) return false;
  row.GoalsAgainst = static_cast<int32_t>(scan::Atol(page.Read(*colon + 1, 1)));
  row.Result = row.GoalsAgainst < row.GoalsFor ? 1 : row.GoalsAgainst > row.GoalsFor ? 3 : 2;

  auto cell = page.Find("<td>", *colon + 1);
  for (int i = 0; i < 2 && cell; ++i) cell = page.Find("<td>", *cell + 1);
  if (!cell) return false;
  const auto dash = page.Find("-", *cell + 1);
  if (!dash) return false;
  row.Formation = FormationCode(page.Read(*dash - 1, 5));

  const auto pressing = page.Find("'>", *dash + 1);
  if (!pressing) return false;
  row.Pressing = PressingCode(page.At(*pressing + 2));
  last = *pressing;
  return true;
}

}  // namespace

GamesPageResult ParseClubGames(std::string_view text, ClubSide side, int fillCount,
                               bool skipIntertotoDefeats, TScrapeStaging& staging) {
  GamesPageResult result;
  result.fillCount = fillCount;
  if (text.empty() || side != ClubSide::Own) return result;
  const CleanPage page(text);

  std::array<TGameRow, kMaxGameRows> rows{};
  int counted = 0;
  Pos last = 0;
  while (counted < kMaxGameRows) {
    const auto number =
        page.Find(">" + std::to_string(counted + 1) + ".</td>", counted == 0 ? 0 : last + 1);
    if (!number) break;
    if (counted == 0) result.found.markers = 1;
    if (!ReadRow(page, *number, rows[static_cast<std::size_t>(counted)], last)) break;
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
