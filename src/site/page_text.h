#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zardi {

// The page text the parsers were written for held at most this many bytes.
inline constexpr std::size_t kMaxPageTextBytes = 499999;

// What every parser reads: the page's Windows-1251 bytes, at most kMaxPageTextBytes of them and
// ending before the first zero byte (the parsers always saw a zero-terminated text), with the
// ASCII capitals A-Z made small and every other byte, Cyrillic letters included, as it was.
std::string MakePageText(std::string_view pageBytes);

// Whether `text` holds an ASCII capital A-Z, which a text that MakePageText made never does.
bool HasLatinCapitals(std::string_view text);

}  // namespace zardi
