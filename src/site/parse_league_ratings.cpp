// The ratings page lists every club of the league with its СС-14 figure in the cell after its
// row number; the league's figure is their average.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Pos;

// Where "td>%d<" first occurs for every row number k the page has, found in one pass: looking
// each k up from the start of the page, as the rule reads, takes a time that grows with the
// square of the page on a page of many rows, with the same result.
std::unordered_map<long long, Pos> FirstRowNumbers(std::string_view text) {
  std::unordered_map<long long, Pos> first;
  for (std::size_t at = text.find("td>"); at != std::string_view::npos;
       at = text.find("td>", at + 1)) {
    std::size_t end = at + 3;
    while (end < text.size() && end - at - 3 < 10 && text[end] >= '0' && text[end] <= '9') ++end;
    const std::size_t digits = end - at - 3;
    // "%d" of a row number: no sign, no leading zero, and "<" right after it.
    if (digits == 0 || digits >= 10 || text[at + 3] == '0' || end >= text.size() ||
        text[end] != '<') {
      continue;
    }
    first.emplace(scan::Atol(text.substr(at + 3, digits)), static_cast<Pos>(at));
  }
  return first;
}

}  // namespace

PageFindings ParseLeagueRatings(std::string_view text, ClubSide side, TScrapeStaging& staging) {
  PageFindings found;
  if (text.empty() || side != ClubSide::Own) return found;
  const auto rows = FirstRowNumbers(text);
  std::vector<std::size_t> cells;
  for (std::size_t at = text.find("<td>"); at != std::string_view::npos;
       at = text.find("<td>", at + 1)) {
    cells.push_back(at);
  }
  double sum = 0.0;
  int counted = 0;
  for (long long k = 1;; ++k) {
    const auto row = rows.find(k);
    if (row == rows.end()) break;
    // The first "<td>" from the row number's match on.
    const auto cell =
        std::lower_bound(cells.begin(), cells.end(), static_cast<std::size_t>(row->second));
    if (cell == cells.end()) break;
    const double value = scan::Atof(scan::Read(text, static_cast<Pos>(*cell) + 4, 7));
    found.finite = found.finite && std::isfinite(value);
    sum += value;
    ++counted;
  }
  found.markers = counted;
  if (counted > 0) staging.LeagueSS14 = sum / counted;
  found.finite = found.finite && std::isfinite(staging.LeagueSS14);
  return found;
}

}  // namespace zardi
