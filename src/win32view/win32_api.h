#pragma once

// windows.h as every file of the view includes it: the W functions only, no min/max macros, the
// common controls of Windows 7 and later.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>
// Names the toolkit has too (Application::MessageBox, Canvas::TextOut): the view calls the W
// functions by their own names.
#undef MessageBox
#undef TextOut
