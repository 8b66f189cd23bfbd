#pragma once

#include <string>

#include "win32view/win32_api.h"

// The keyboard and the mouse as the window messages the system queues for a window, each handled
// with what it sets off before the next comes: a key's down and up with the modifiers held
// meanwhile, characters as the translated keys give them, a press and its release, the second
// press of a double click.
namespace zardi::synthetic {

// A key with Ctrl (and/or Shift) held: the thread's keyboard state says so while it is sent.
void KeyPress(HWND w, UINT virtualKey, bool ctrl = false, bool shift = false);
// `utf8` one character at a time, each as the WM_CHAR (two for a character beyond 16 bits).
void TypeText(HWND w, const std::string& utf8);

void MouseDown(HWND w, POINT at);
void MouseUp(HWND w, POINT at);
void MouseClick(HWND w, POINT at);
// The press of the second click, reported as the double click.
void MouseDoubleClick(HWND w, POINT at);
void MouseMove(HWND w, POINT at);

}  // namespace zardi::synthetic
