/*
 * Walks the text one UTF-8 step at a time, copying characters through unchanged except control
 * codes and invalid bytes, which become visible text.
 */
#include "cli/printable.h"

#include <cstdio>

#include "text/utf8.h"

namespace zardi {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const utf8::Step step = utf8::Next(text, i);
    const char32_t code = step.codePoint;
    const size_t n = step.size;
    if (!step.valid) {
      shown += kReplacement;
      // Only one byte is skipped, so decoding resumes at the very next byte and a valid character
      // starting there is kept.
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
