#pragma once

#include <string>

namespace zardi {

// What every backend chooses the same way for its native windows, whatever it draws with.

// The free family made with the advance widths of a classic one (Liberation Serif for Times New
// Roman), for a system that has only the free ones: text laid out for the classic family then
// still fits its place. nullptr for a family that has none.
const char* MetricTwinOf(const std::string& family);

}  // namespace zardi
