#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts inside the program are UTF-8; limits and masks count characters, not bytes.
//
// Every walk over a text goes through Next, so that the edit's length limit, a password mask,
// a padded column and the code page all count the same characters. A byte that does not begin
// a well-formed sequence (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a value past U+10FFFF) is one character of its own, one byte long: a text never
// loses or merges bytes by being walked, and the code page turns each such byte into one "?".
namespace zardi::utf8 {

struct Step {
  char32_t codePoint = 0;  // 0 for a malformed byte
  std::size_t size = 0;    // bytes the character takes: 1 to 4
  bool valid = false;
};

// The character that starts at text[pos]; pos must be inside the text.
Step Next(std::string_view text, std::size_t pos);

std::size_t Length(std::string_view text);
// Whether every character of text is well formed: no byte stands alone as a malformed one.
bool IsValid(std::string_view text);
// The first `count` characters of text (all of it when it is shorter).
std::string Prefix(std::string_view text, std::size_t count);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void Append(std::string& out, char32_t codePoint);

}  // namespace zardi::utf8
