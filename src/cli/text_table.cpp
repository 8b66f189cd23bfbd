/*
 * Lays out text cells in two passes: the first measures each column over all rows, the second pads
 * and joins. The number of alignments fixes the number of columns; extra cells are dropped and
 * missing ones count as empty.
 */
#include "cli/text_table.h"

#include <algorithm>

#include "text/utf8.h"

namespace zardi {

std::string FormatTable(const std::vector<std::vector<std::string>>& rows,
                        const std::vector<Align>& align) {
  std::vector<size_t> width(align.size(), 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size() && c < width.size(); ++c) {
      width[c] = std::max(width[c], utf8::Length(row[c]));
    }
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < width.size(); ++c) {
      const std::string cell = c < row.size() ? row[c] : std::string();
      const std::string fill(width[c] - utf8::Length(cell), ' ');
      if (c > 0) line += "  ";
      line += align[c] == Align::Right ? fill + cell : cell + fill;
    }
    // In a row of blanks only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace zardi
