#pragma once

#include <cstdint>
#include <string_view>

namespace zardi {

// Reads a score written "%d:%d", the club's goals first, the way the C library's scanf reads it:
// blanks before each number, an optional sign, digits; the colon must follow the first number
// at once. What is not read keeps its value: an empty text or a letter changes neither number, a
// lone number only the first. Returns how many numbers were read (0, 1 or 2).
int ScanScore(std::string_view text, int32_t& goalsFor, int32_t& goalsAgainst);

}  // namespace zardi
