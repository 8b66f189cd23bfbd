/*
 * Decodes, measures, cuts and builds UTF-8 text. Next does all the decoding, and the walks advance
 * by the size it returns, which is at least 1 even for a malformed byte, so they end. Append goes
 * the other way, from code point to bytes.
 */
#include "text/utf8.h"

#include <cstdint>

namespace zardi::utf8 {

Step Next(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos);
  const Step malformed{0, 1, false};
  if (lead < 0x80) return {lead, 1, true};
  std::size_t size;
  char32_t cp;
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    size = 2, cp = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, cp = lead & 0x0Fu, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, cp = lead & 0x07u, least = 0x10000;
  } else {
    return malformed;
  }
  // Subtracting cannot wrap, since pos is inside the text; the check keeps the loop below from
  // reading past the end.
  if (text.size() - pos < size) return malformed;
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return malformed;
    cp = (cp << 6) | (byte(pos + i) & 0x3Fu);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return malformed;
  return {cp, size, true};
}

std::size_t Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += Next(text, pos).size) ++n;
  return n;
}

bool IsValid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Step step = Next(text, pos);
    // The flag decides, not the code point: a real zero byte also decodes to 0 but is valid.
    if (!step.valid) return false;
    pos += step.size;
  }
  return true;
}

// The cut falls between characters, and malformed bytes are copied unchanged, each counting as
// one.
std::string Prefix(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) pos += Next(text, pos).size;
  return std::string(text.substr(0, pos));
}

// The size of cp picks the length: U+0416 needs two bytes, D0 96. The range is the caller's duty,
// as nothing is checked here.
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace zardi::utf8
