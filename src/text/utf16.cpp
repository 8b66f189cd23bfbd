/*
 * Converts between UTF-8 and UTF-16 and translates positions between characters and units. Both
 * directions put U+FFFD where the input is malformed instead of failing, and UnitsOf steps through
 * the text as FromUtf8 does, so its counts match that output.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace zardi::utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void Append(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  // U+1F600 leaves 0xF600 here: the top ten bits, 0x3D, give 0xD83D and the low ten, 0x200, give
  // 0xDE00.
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string out;
  // Enough for any text, since no character takes more units than bytes.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const utf8::Step step = utf8::Next(utf8, pos);
    Append(out, step.valid ? step.codePoint : kReplacement);
    pos += step.size;
  }
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // A high surrogate at the very end has no partner to read and falls to the replacement below.
    if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
      utf8::Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                            (static_cast<char32_t>(text[i + 1]) - 0xDC00));
      ++i;
    } else {
      utf8::Append(out, IsHigh(u) || IsLow(u) ? kReplacement : u);
    }
  }
  return out;
}

std::size_t UnitsOf(std::string_view utf8, std::size_t characters) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size() && characters > 0; --characters) {
    const utf8::Step step = utf8::Next(utf8, pos);
    // A malformed byte counts one unit, the size of U+FFFD.
    units += step.valid && step.codePoint >= 0x10000 ? 2 : 1;
    pos += step.size;
  }
  return units;
}

std::size_t CharactersIn(std::u16string_view text, std::size_t units) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < units && i < text.size(); ++i) {
    // A pair is counted at its high half, so a cut between the halves still includes it.
    if (!IsLow(text[i])) ++count;
  }
  return count;
}

}  // namespace zardi::utf16
