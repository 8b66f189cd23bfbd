/*
 * Finds the character set a page declares and turns the page into Windows-1251. PageCharset hands
 * over a lowercased name, which PageInCp1251 compares with lowercase lists; a name in capitals
 * would match none of them. The header and the meta tags go through the same search, so quotes are
 * handled alike in both.
 */
#include "site/charset.h"

#include <algorithm>
#include <initializer_list>

#include "text/ascii.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace zardi {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The value after "charset=" in `s` (a header value or one tag), without quotes.
std::string CharsetIn(std::string_view s) {
  const std::string lower = ascii::Lower(s);
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  // 8 is the length of "charset=". In text/html; charset="UTF-8" the match is at 11, the quote at
  // 19 is skipped, and 20 up to 25 gives utf-8.
  std::size_t i = at + 8;
  while (i < lower.size() && (lower[i] == '"' || lower[i] == '\'' || lower[i] == ' ')) ++i;
  std::size_t end = i;
  while (end < lower.size() &&
         std::string_view("\"'; >/\t\r\n").find(lower[end]) == std::string_view::npos) {
    ++end;
  }
  return lower.substr(i, end - i);
}

std::string MetaCharset(std::string_view body) {
  // The head is where a page declares it; a page without "</head>" is looked at whole.
  const std::string lower = ascii::Lower(body);
  // Without the closing tag find gives npos, and substr then takes the whole text. `head` is only
  // a view of `lower`, which must outlive it.
  const std::string_view head = std::string_view(lower).substr(0, lower.find("</head>"));
  for (std::size_t at = head.find("<meta"); at != std::string_view::npos;
       at = head.find("<meta", at + 1)) {
    const std::size_t close = head.find('>', at);
    const std::size_t length = close == std::string_view::npos ? close : close - at;
    const std::string found = CharsetIn(head.substr(at, length));
    if (!found.empty()) return found;
  }
  return {};
}

bool OneOf(const std::string& charset, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), charset) != names.end();
}

}  // namespace

std::string PageCharset(std::string_view contentType, std::string_view body) {
  if (body.substr(0, kUtf8Bom.size()) == kUtf8Bom) return "utf-8";
  std::string charset = CharsetIn(contentType);
  if (charset.empty()) charset = MetaCharset(body);
  return charset;
}

std::optional<std::string> PageInCp1251(std::string_view body, const std::string& charset) {
  if (charset.empty() ||
      OneOf(charset, {"windows-1251", "cp1251", "x-cp1251", "win-1251", "us-ascii", "ascii"})) {
    return std::string(body);
  }
  if (OneOf(charset, {"utf-8", "utf8"})) {
    // Left in, the mark would be converted as a character of the page.
    if (body.substr(0, kUtf8Bom.size()) == kUtf8Bom) body.remove_prefix(kUtf8Bom.size());
    return Utf8ToCp1251(body);
  }
  if (OneOf(charset, {"iso-8859-1", "latin1", "l1", "iso_8859-1"})) {
    std::string utf8;
    // An ISO-8859-1 byte is its own code point; the cast keeps bytes from 0x80 up from turning
    // negative.
    for (char c : body) utf8::Append(utf8, static_cast<unsigned char>(c));
    return Utf8ToCp1251(utf8);
  }
  return std::nullopt;
}

}  // namespace zardi
