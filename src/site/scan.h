#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The few operations every page parser is made of: a search from a position, a short read into
// a scratch buffer and the C library's number conversions in the C locale.
namespace zardi::scan {

// Byte offsets into a page text. Computed start positions may lie before the text (a search
// from ten characters before a match), so they are signed.
using Pos = long long;

// The first occurrence of `marker` that starts at or after `from`. A start before the text
// counts as its beginning; a start past its end finds nothing.
std::optional<Pos> Find(std::string_view text, std::string_view marker, Pos from);

// Find(text, marker, from) for a marker of a few bytes, which memmem crosses a page in steps of
// at most its length less one: sixteen places at once are compared on the marker's first and last
// byte where the processor has the instructions, each place where both agree then checked.
std::optional<Pos> FindShort(std::string_view text, std::string_view marker, Pos from);

// Find(text, marker, from), searching for the marker's tail from byte `tailAt` on and checking
// the head before each match: the same first occurrence, faster where the page holds the head
// often and the tail rarely (a link whose address only differs from the site's other links in
// its end).
std::optional<Pos> FindByTail(std::string_view text, std::string_view marker, std::size_t tailAt,
                              Pos from);

// Find(text, marker, from), stepping with memchr from one occurrence of the marker's byte at
// `rareAt` to the next: far faster than memmem over a page that seldom holds that byte (a
// Cyrillic capital), and memmem again from where that byte turns out to be frequent.
std::optional<Pos> FindByRareByte(std::string_view text, std::string_view marker,
                                  std::size_t rareAt, Pos from);

// At most n characters from `at` (fewer where the text ends), as the parsers' cleared 10-byte
// scratch buffer held them: a zero byte ends them.
std::string Read(std::string_view text, Pos at, std::size_t n);

// The byte at `at`, or 0 outside the text (the text's terminator).
char At(std::string_view text, Pos at);

// atol: blanks skipped, an optional sign, decimal digits up to the first other character; 0
// without digits.
long long Atol(std::string_view chars);

// atof in the C locale: the decimal separator is the point (a comma ends the number), an
// exponent, hexadecimal, "inf" and "nan" as the C library reads them; 0 when nothing reads.
double Atof(std::string_view chars);

// The Windows-1251 bytes of a marker written in UTF-8 in the source.
std::string Cp1251(std::string_view utf8);

}  // namespace zardi::scan
