#pragma once

#include <string>

#include "win32view/win32_api.h"

namespace zardi {

// The program's texts are UTF-8; the system's W functions take UTF-16. Every text crosses here.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
std::string Utf8(const wchar_t* wide, int length);
// The text a window holds now, whole.
std::wstring WindowText(HWND w);

}  // namespace zardi
