#pragma once

#include <string>
#include <string_view>

namespace zardi {

// Texts inside the program are UTF-8; Windows-1251 only where bytes leave or enter.
std::string Cp1251ToUtf8(std::string_view bytes);

// One byte per character as utf8::Next counts them: a character that Windows-1251 cannot hold
// becomes "?", and so does every malformed byte.
std::string Utf8ToCp1251(std::string_view text);

// True when every character of the text has a Windows-1251 byte (no malformed byte either).
bool FitsCp1251(std::string_view text);

}  // namespace zardi
