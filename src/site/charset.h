#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zardi {

// The character set a page is in, lowercased and unquoted: the Content-Type header's charset,
// else the charset of a <meta> tag before the page's </head>, else empty (the site's own
// Windows-1251). A UTF-8 byte-order mark at the start counts as "utf-8" before both.
std::string PageCharset(std::string_view contentType, std::string_view body);

// The page in Windows-1251: as it is for windows-1251 (or an alias), US-ASCII or no charset;
// converted from UTF-8 (its byte-order mark dropped) or ISO-8859-1, with "?" for a character
// the code page lacks. Nothing for a character set the program cannot read.
std::optional<std::string> PageInCp1251(std::string_view body, const std::string& charset);

}  // namespace zardi
