/*
 * Copies a window's text into a buffer sized beforehand, then trims it to the count received.
 */
#include "win32view/win32_text.h"

#include <algorithm>

namespace zardi {

std::wstring WindowText(HWND w) {
  const int length = GetWindowTextLengthW(w);
  // One extra for the terminating zero.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(w, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(0, got)));
  return text;
}

}  // namespace zardi
