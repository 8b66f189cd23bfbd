// The ratings page lists every club of the league with its СС-14 figure in the cell after its
// row number; the league's figure is their average.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "site/page_parsers.h"
#include "site/scan.h"

namespace zardi {

namespace {

using scan::Pos;

// What one pass over every "td>" of the page finds: where "td>%d<" first occurs for each row
// number, and where each "<td>" starts (a "td>" right after a "<"). Looking each row number up
// from the start of the page, as the rule reads, would cross the page once per row, with the
// same result.
struct Cells {
  std::vector<Pos> firstRow;  // by row number; -1 where the page has none
  std::vector<Pos> cells;     // every "<td>", in page order
};

Cells ScanCells(std::string_view text) {
  Cells found;
  std::vector<std::pair<long long, Pos>> rows;  // every "td>%d<", in page order
  for (auto at = scan::FindShort(text, "td>", 0); at; at = scan::FindShort(text, "td>", *at + 1)) {
    const auto t = static_cast<std::size_t>(*at);
    if (t > 0 && text[t - 1] == '<') found.cells.push_back(*at - 1);
    std::size_t end = t + 3;
    while (end < text.size() && end - t - 3 < 10 && text[end] >= '0' && text[end] <= '9') ++end;
    const std::size_t digits = end - t - 3;
    // "%d" of a row number: no sign, no leading zero, and "<" right after it.
    if (digits == 0 || digits >= 10 || text[t + 3] == '0' || end >= text.size() ||
        text[end] != '<') {
      continue;
    }
    rows.emplace_back(scan::Atol(text.substr(t + 3, digits)), *at);
  }
  // The rows are counted from 1 until a number is missing, so no number past their count is
  // ever looked up.
  found.firstRow.assign(rows.size() + 1, -1);
  for (const auto& [number, at] : rows) {
    if (number < static_cast<long long>(found.firstRow.size()) &&
        found.firstRow[static_cast<std::size_t>(number)] < 0) {
      found.firstRow[static_cast<std::size_t>(number)] = at;
    }
  }
  return found;
}

}  // namespace

PageFindings ParseLeagueRatings(std::string_view text, ClubSide side, TScrapeStaging& staging) {
  PageFindings found;
  if (text.empty() || side != ClubSide::Own) return found;
  const Cells page = ScanCells(text);
  double sum = 0.0;
  int counted = 0;
  for (std::size_t k = 1; k < page.firstRow.size() && page.firstRow[k] >= 0; ++k) {
    // The first "<td>" from the row number's match on.
    const auto cell = std::lower_bound(page.cells.begin(), page.cells.end(), page.firstRow[k]);
    if (cell == page.cells.end()) break;
    const double value = scan::Atof(scan::Read(text, *cell + 4, 7));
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
