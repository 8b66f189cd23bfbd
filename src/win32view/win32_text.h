#pragma once

#include <string>

#include "text/wide.h"
#include "win32view/win32_api.h"

namespace zardi {

// The text a window holds now, whole.
std::wstring WindowText(HWND w);

}  // namespace zardi
