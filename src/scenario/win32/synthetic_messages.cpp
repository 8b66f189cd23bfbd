#include "scenario/win32/synthetic_messages.h"

#include "win32view/win32_text.h"
#include "win32view/win32_view.h"

namespace zardi::synthetic {

namespace {

LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }

// Input arrives through the thread's queue, behind whatever the windows posted meanwhile, and is
// handled before the next comes: posted, then every pending message handled (keys translated to
// their characters on the way, as the message loop does).
void Deliver(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  PostMessageW(w, msg, wp, lp);
  Win32View::PumpPending();
}

// The thread's own idea of the keys held, which GetKeyState reads while the message is handled.
class HeldKeys {
 public:
  HeldKeys(bool ctrl, bool shift) {
    GetKeyboardState(saved_);
    BYTE state[256];
    GetKeyboardState(state);
    auto hold = [&state](int key, bool down) { state[key] = down ? 0x80 : 0; };
    hold(VK_CONTROL, ctrl);
    hold(VK_LCONTROL, ctrl);
    hold(VK_SHIFT, shift);
    hold(VK_LSHIFT, shift);
    hold(VK_MENU, false);
    SetKeyboardState(state);
  }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
  ~HeldKeys() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

}  // namespace

void KeyPress(HWND w, UINT virtualKey, bool ctrl, bool shift) {
  const HeldKeys held(ctrl, shift);
  const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  Deliver(w, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
  Deliver(w, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

void TypeText(HWND w, const std::string& utf8) {
  const HeldKeys held(false, false);
  for (wchar_t unit : Wide(utf8)) Deliver(w, WM_CHAR, unit, 1);
}

void MouseDown(HWND w, POINT at) { Deliver(w, WM_LBUTTONDOWN, MK_LBUTTON, At(at)); }

void MouseUp(HWND w, POINT at) { Deliver(w, WM_LBUTTONUP, 0, At(at)); }

void MouseClick(HWND w, POINT at) {
  MouseDown(w, at);
  MouseUp(w, at);
}

void MouseDoubleClick(HWND w, POINT at) { Deliver(w, WM_LBUTTONDBLCLK, MK_LBUTTON, At(at)); }

void MouseMove(HWND w, POINT at) { Deliver(w, WM_MOUSEMOVE, 0, At(at)); }

}  // namespace zardi::synthetic
