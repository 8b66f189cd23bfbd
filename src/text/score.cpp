/*
 * Reads a score by running one number scanner twice over a shared position, with the colon checked
 * in between. The scanner writes its result and moves the position only when it found a digit, so
 * a failed read leaves the caller's number alone.
 */
#include "text/score.h"

#include <limits>

namespace zardi {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" at `pos`: a number out of the 32-bit range saturates, as strtol does.
bool ScanInt(std::string_view text, std::size_t& pos, int32_t& out) {
  std::size_t i = pos;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  long long value = 0;
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Digits past the limit are consumed but not added, so value stays at or below 21474836479 and
    // cannot overflow.
    if (value < kLimit) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (i == first) return false;
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
  out = static_cast<int32_t>(value);
  pos = i;
  return true;
}

}  // namespace

int ScanScore(std::string_view text, int32_t& goalsFor, int32_t& goalsAgainst) {
  std::size_t pos = 0;
  if (!ScanInt(text, pos, goalsFor)) return 0;
  if (pos >= text.size() || text[pos] != ':') return 1;
  ++pos;
  // "3:" gives 1, with goalsFor already set to 3.
  return ScanInt(text, pos, goalsAgainst) ? 2 : 1;
}

}  // namespace zardi
