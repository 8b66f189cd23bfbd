#include "site/page_text.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zardi {

namespace {

// Not std::tolower: the user's locale would lowercase Windows-1251 Cyrillic too, and the markers
// expect the site's own capitals there.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

#if defined(__SSE2__)
// A capital is a byte whose distance from 'A' is below 26; shifted by 128 - 'A', the capitals
// are the 26 smallest signed bytes.
__m128i CapitalsOf(__m128i chunk) {
  const __m128i shift = _mm_set1_epi8(static_cast<char>(0x80 - 'A'));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-0x80 + 26));
  return _mm_cmplt_epi8(_mm_add_epi8(chunk, shift), limit);
}

__m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
#endif

// A-Z made a-z in place, sixteen bytes at a time where the processor allows: a page is mostly
// runs without a capital, which are only read.
void LowerCapitals(char* text, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i small = _mm_set1_epi8('a' - 'A');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = Load(text + i);
    const __m128i capitals = CapitalsOf(chunk);
    if (_mm_movemask_epi8(capitals) == 0) continue;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text + i),
                     _mm_or_si128(chunk, _mm_and_si128(capitals, small)));
  }
#endif
  for (; i < size; ++i) text[i] = Lower(text[i]);
}

}  // namespace

std::string_view PageTextBytes(std::string_view pageBytes) {
  return pageBytes.substr(0, std::min(pageBytes.size(), kMaxPageTextBytes));
}

std::string MakePageText(std::string_view pageBytes) {
  std::string text(PageTextBytes(pageBytes));
  LowerCapitals(text.data(), text.size());
  return text;
}

bool HasLatinCapitals(std::string_view text) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const char* at = text.data();
  for (; i + 64 <= text.size(); i += 64) {
    const __m128i any =
        _mm_or_si128(_mm_or_si128(CapitalsOf(Load(at + i)), CapitalsOf(Load(at + i + 16))),
                     _mm_or_si128(CapitalsOf(Load(at + i + 32)), CapitalsOf(Load(at + i + 48))));
    if (_mm_movemask_epi8(any) != 0) return true;
  }
  for (; i + 16 <= text.size(); i += 16) {
    if (_mm_movemask_epi8(CapitalsOf(Load(at + i))) != 0) return true;
  }
#endif
  for (; i < text.size(); ++i) {
    if (Lower(text[i]) != text[i]) return true;
  }
  return false;
}

}  // namespace zardi
