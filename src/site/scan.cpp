#include "site/scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <system_error>

#include "text/ascii.h"
#include "text/cp1251.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zardi::scan {

namespace {

// The blanks of the C locale's isspace.
bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips the blanks and the sign that atol and atof accept; true for a minus.
bool TakeSign(std::string_view& s) {
  std::size_t i = 0;
  while (i < s.size() && IsCSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  s.remove_prefix(i);
  return negative;
}

// A number too large or too small for a double, as strtod returns it: infinity or zero, by the
// sign of the exponent.
double OutOfRange(std::string_view s, std::chars_format format) {
  long double wide = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), wide, format);
  (void)end;
  if (ec == std::errc()) return static_cast<double>(wide);
  const char mark = format == std::chars_format::hex ? 'p' : 'e';
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if ((s[i] == mark || s[i] == mark - 32) && s[i + 1] == '-') return 0.0;
  }
  return std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<Pos> Find(std::string_view text, std::string_view marker, Pos from) {
  if (from < 0) from = 0;
  if (from > static_cast<Pos>(text.size())) return std::nullopt;
  // memmem skips along by pairs of bytes; the string's find stops at every byte equal to the
  // marker's first, and most markers open with a "<" or ">" that every tag has.
  if (marker.empty()) return from;
  const std::size_t start = static_cast<std::size_t>(from);
  if (text.size() - start < marker.size()) return std::nullopt;
#if defined(__GLIBC__)
  const void* at = ::memmem(text.data() + start, text.size() - start, marker.data(), marker.size());
  if (at == nullptr) return std::nullopt;
  return static_cast<Pos>(static_cast<const char*>(at) - text.data());
#else
  // Without memmem (the Windows build): a Horspool search skips along in the same way.
  const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                 std::boyer_moore_horspool_searcher(marker.begin(), marker.end()));
  if (found == text.end()) return std::nullopt;
  return static_cast<Pos>(found - text.begin());
#endif
}

std::optional<Pos> FindShort(std::string_view text, std::string_view marker, Pos from) {
#if defined(__SSE2__)
  if (marker.size() >= 2 && from < static_cast<Pos>(text.size())) {
    const std::size_t m = marker.size();
    const __m128i first = _mm_set1_epi8(marker[0]);
    const __m128i last = _mm_set1_epi8(marker[m - 1]);
    std::size_t i = static_cast<std::size_t>(std::max<Pos>(from, 0));
    for (; i + m - 1 + 16 <= text.size(); i += 16) {
      const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      };
      unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_and_si128(_mm_cmpeq_epi8(load(i), first), _mm_cmpeq_epi8(load(i + m - 1), last))));
      for (; candidates != 0; candidates &= candidates - 1) {
        const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(candidates));
        if (text.compare(at + 1, m - 2, marker.substr(1, m - 2)) == 0) return static_cast<Pos>(at);
      }
    }
    // The last places, fewer than sixteen.
    from = static_cast<Pos>(i);
  }
#endif
  return Find(text, marker, from);
}

std::optional<Pos> FindByTail(std::string_view text, std::string_view marker, std::size_t tailAt,
                              Pos from) {
  tailAt = std::min(tailAt, marker.size());
  const std::string_view head = marker.substr(0, tailAt);
  const std::string_view tail = marker.substr(tailAt);
  if (from < 0) from = 0;
  for (auto at = Find(text, tail, from + static_cast<Pos>(tailAt)); at;
       at = Find(text, tail, *at + 1)) {
    const std::size_t start = static_cast<std::size_t>(*at) - tailAt;
    if (text.compare(start, tailAt, head) == 0) return static_cast<Pos>(start);
  }
  return std::nullopt;
}

std::optional<Pos> FindByRareByte(std::string_view text, std::string_view marker,
                                  std::size_t rareAt, Pos from) {
  if (from < 0) from = 0;
  if (rareAt >= marker.size() || from > static_cast<Pos>(text.size())) {
    return Find(text, marker, from);
  }
  // Past this many candidates, each a call and a comparison, that came more often than one in
  // kSparse bytes, memmem's skipping is the faster way on.
  constexpr long long kTrials = 16;
  constexpr long long kSparse = 64;
  const char rare = marker[rareAt];
  const std::size_t first = static_cast<std::size_t>(from);
  long long candidates = 0;
  for (std::size_t start = first; text.size() - start >= marker.size();) {
    const void* hit =
        std::memchr(text.data() + start + rareAt, rare, text.size() - start - marker.size() + 1);
    if (hit == nullptr) return std::nullopt;
    start = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) - rareAt;
    if (text.compare(start, marker.size(), marker) == 0) return static_cast<Pos>(start);
    ++start;
    if (++candidates > kTrials && candidates * kSparse > static_cast<long long>(start - first)) {
      return Find(text, marker, static_cast<Pos>(start));
    }
  }
  return std::nullopt;
}

std::string Read(std::string_view text, Pos at, std::size_t n) {
  if (at < 0 || at >= static_cast<Pos>(text.size())) return {};
  std::string_view chars = text.substr(static_cast<std::size_t>(at), n);
  return std::string(chars.substr(0, chars.find('\0')));
}

char At(std::string_view text, Pos at) {
  if (at < 0 || at >= static_cast<Pos>(text.size())) return '\0';
  return text[static_cast<std::size_t>(at)];
}

long long Atol(std::string_view chars) {
  const bool negative = TakeSign(chars);
  long long value = 0;
  // The parsers read at most nine characters, far from any overflow; stop short of it anyway.
  for (char c : chars) {
    if (c < '0' || c > '9' || value > std::numeric_limits<long long>::max() / 10 - 9) break;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

double Atof(std::string_view chars) {
  const bool negative = TakeSign(chars);
  std::chars_format format = std::chars_format::general;
  if (chars.size() > 2 && chars[0] == '0' && (chars[1] == 'x' || chars[1] == 'X') &&
      (ascii::IsHexDigit(chars[2]) ||
       (chars[2] == '.' && chars.size() > 3 && ascii::IsHexDigit(chars[3])))) {
    chars.remove_prefix(2);
    format = std::chars_format::hex;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(chars.data(), chars.data() + chars.size(), value, format);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    value = OutOfRange(chars, format);
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

std::string Cp1251(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace zardi::scan
