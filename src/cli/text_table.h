#pragma once

#include <string>
#include <vector>

namespace zardi {

enum class Align { Left, Right };

// Rows of cells laid out in columns as wide as their widest cell (counted in UTF-8 characters),
// two blanks between columns, so that no value ever runs into its neighbour however long it is.
// Each row ends with a line break; cells are printed as they are.
std::string FormatTable(const std::vector<std::vector<std::string>>& rows,
                        const std::vector<Align>& align);

}  // namespace zardi
