/*
 * Converts texts between UTF-8 and UTF-16 with two system calls each, one without a buffer to
 * learn the size and one to fill it, and reads a window's text into a string.
 */
#include "win32view/win32_text.h"

#include <algorithm>

#include "win32view/win32_api.h"

namespace zardi {

std::wstring Wide(const std::string& utf8) {
  // The system's conversion treats a length of zero as an error, so an empty text returns before
  // it.
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::string Utf8(const std::wstring& wide) {
  return Utf8(wide.data(), static_cast<int>(wide.size()));
}

std::wstring WindowText(HWND w) {
  const int length = GetWindowTextLengthW(w);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(w, text.data(), length + 1);
  // The buffer had one more unit for the closing zero; cutting to the count copied drops it.
  text.resize(static_cast<std::size_t>(std::max(0, got)));
  return text;
}

}  // namespace zardi
