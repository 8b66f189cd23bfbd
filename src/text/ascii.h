#pragma once

#include <string>
#include <string_view>

// ASCII's letter case, blanks and hex digits, byte by byte: never the C library's, whose idea of a
// letter follows the user's locale and so may take Windows-1251 bytes (Cyrillic) for letters.
namespace zardi::ascii {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// TEXT without the blanks (spaces and tabs) at its ends.
inline std::string Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace zardi::ascii
