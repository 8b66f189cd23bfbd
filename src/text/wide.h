#pragma once

// The system's W functions on Windows take wchar_t texts, which are UTF-16 there.
#ifdef _WIN32

#include <string>
#include <string_view>

#include "text/utf16.h"

namespace zardi {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds UTF-16 units");

inline std::wstring Wide(std::string_view utf8) {
  const std::u16string units = utf16::FromUtf8(utf8);
  return std::wstring(units.begin(), units.end());
}

inline std::string Utf8(std::wstring_view wide) {
  return utf16::ToUtf8(
      std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace zardi

#endif
