/*
 * Decodes text one UTF-8 character at a time and rebuilds it with control characters as escapes
 * and undecodable bytes as replacement characters. The decoder reports a length and a code point;
 * the length decides how far the loop advances, the code point which form is written.
 */
#include "cli/printable.h"

#include <cstdio>

namespace zardi {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 character at text[i], or 0 when the bytes there are not one (a stray
// continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
size_t CharLength(std::string_view text, size_t i, char32_t& code) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t n = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  // Must come before the loop below, which reads n - 1 more bytes; a sequence cut off by the end
  // of the text stops here.
  if (i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  // The smallest code that needs n bytes: E0 80 80 decodes to 0, below 0x800, and is refused as
  // overlong.
  const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const size_t n = CharLength(text, i, code);
    if (n == 0) {
      shown += kReplacement;
      // Skips a single byte, so a valid character right after a bad byte is still found.
      ++i;
      continue;
    }
    char escape[8];
    if (code == '\t') {
      shown += "\\t";
    } else if (code == '\n') {
      shown += "\\n";
    } else if (code == '\r') {
      shown += "\\r";
    } else if (code < 0x20 || code == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(code));
      shown += escape;
    } else if (code >= 0x80 && code <= 0x9F) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
      shown += escape;
    } else {
      shown.append(text.substr(i, n));
    }
    i += n;
  }
  return shown;
}

}  // namespace zardi
