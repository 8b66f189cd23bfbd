#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zardi {

// The page text the parsers were written for held at most this many bytes.
inline constexpr std::size_t kMaxPageTextBytes = 499999;

// The bytes of a page that the parsers read: its first kMaxPageTextBytes. A zero byte among them
// is read past like any other, not taken for the page's end (the values after it are the page's
// as well).
std::string_view PageTextBytes(std::string_view pageBytes);

// What every parser reads: PageTextBytes with the ASCII capitals A-Z made small and every other
// byte, Cyrillic letters included, as it was. Byte for byte at the same places as PageTextBytes,
// where a parser reads what keeps the page's own letters (a club's name).
std::string MakePageText(std::string_view pageBytes);

// Whether `text` holds an ASCII capital A-Z, which a text that MakePageText made never does.
bool HasLatinCapitals(std::string_view text);

}  // namespace zardi
