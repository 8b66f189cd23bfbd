#pragma once

#include <string>
#include <string_view>

namespace zardi {

// Texts inside the program are UTF-8; Windows-1251 only where bytes leave or enter.
std::string Cp1251ToUtf8(std::string_view bytes);

// A character that Windows-1251 cannot hold (and any malformed UTF-8 sequence) becomes "?".
std::string Utf8ToCp1251(std::string_view utf8);

// True when every character of the text has a Windows-1251 byte.
bool FitsCp1251(std::string_view utf8);

}  // namespace zardi
