#include "scenario/win32/win32_input_driver.h"

#include <algorithm>
#include <optional>

#include "scenario/key_name.h"
#include "scenario/png_file.h"
#include "scenario/win32/synthetic_messages.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

POINT Center(HWND w) {
  RECT r;
  GetClientRect(w, &r);
  return POINT{(r.right - r.left) / 2, (r.bottom - r.top) / 2};
}

// The top-level window a control's window is in.
HWND TopOf(HWND w) { return GetAncestor(w, GA_ROOT); }

}  // namespace

Win32InputDriver::Win32InputDriver(std::unique_ptr<Win32View> view) : view_(std::move(view)) {}

Win32InputDriver::~Win32InputDriver() = default;

void Win32InputDriver::Settle() {
  // What the messages of an action posted (a focus put right, a repaint) comes to rest in turns.
  for (int i = 0; i < 4; ++i) view_->PumpPending();
}

bool Win32InputDriver::Reachable(const Control& control) const {
  HWND w = view_->WindowFor(control);
  if (w == nullptr || !IsWindowVisible(w) || !control.Usable()) return false;
  // Behind a modal window its window is disabled, or one it is in.
  for (HWND p = w; p != nullptr; p = GetParent(p)) {
    if (!IsWindowEnabled(p)) return false;
    if (p == TopOf(w)) break;
  }
  return true;
}

bool Win32InputDriver::MakeActive(Form& form) {
  HWND w = view_->WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w)) return false;
  if (GetActiveWindow() != w) view_->ActivateAsUser(form);
  Settle();
  return GetActiveWindow() == w;
}

void Win32InputDriver::ClickInto(const Control& control) {
  HWND line = view_->TextWindowFor(control);
  RECT r;
  GetClientRect(line, &r);
  synthetic::MouseClick(line, POINT{std::min<LONG>(2, r.right), r.bottom / 2});
}

template <class F>
bool Win32InputDriver::Act(F&& events, bool mustReach) {
  const Win32View::InputCount before = view_->Inputs();
  const bool done = events();
  Settle();
  view_->RethrowPendingError();
  const Win32View::InputCount after = view_->Inputs();
  if (!done || after.ignored != before.ignored) return false;
  return !mustReach || after.accepted != before.accepted;
}

bool Win32InputDriver::Type(Control& control, const std::string& text) {
  HWND line = view_->TextWindowFor(control);
  if (!IsTextField(control) || line == nullptr || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        ClickInto(control);
        Settle();
        // A read-only edit takes the click, but none of the keys; and the keys go where the
        // focus is, which another edit's failed exit may have kept.
        const auto* edit = dynamic_cast<const Edit*>(&control);
        if ((edit != nullptr && edit->ReadOnly()) || !control.Focused()) return false;
        synthetic::KeyPress(line, 'A', /*ctrl=*/true);
        if (text.empty()) {
          synthetic::KeyPress(line, VK_DELETE);
        } else {
          synthetic::TypeText(line, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool Win32InputDriver::Keys(Control& control, const std::string& text) {
  HWND line = view_->TextWindowFor(control);
  if (!IsTextField(control) || line == nullptr || !Reachable(control)) return false;
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        const auto* edit = dynamic_cast<const Edit*>(&control);
        if ((edit != nullptr && edit->ReadOnly()) || !control.Focused() || GetFocus() != line) {
          return false;
        }
        if (text.empty()) {
          synthetic::KeyPress(line, VK_DELETE);
        } else {
          synthetic::TypeText(line, text);
        }
        return true;
      },
      /*mustReach=*/false);
}

bool Win32InputDriver::Leave(Control& control) {
  if (!control.Focusable() || !Reachable(control)) return false;
  Form& form = control.OwnerForm();
  return Act(
      [&] {
        if (!MakeActive(form)) return false;
        if (IsTextField(control)) ClickInto(control);
        Settle();
        if (form.ActiveControl() != &control) return false;
        if (form.NextFocusTarget(&control) == nullptr) return false;
        const int boxes = view_->App().Interruptions();
        // Tab, as the user leaves a field.
        HWND focused = GetFocus();
        synthetic::KeyPress(focused != nullptr ? focused : view_->WindowFor(control), VK_TAB);
        // An exit that failed on the text showed its box and kept the focus: the leave was
        // carried out all the same.
        return form.ActiveControl() != &control || view_->App().Interruptions() != boxes;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::Pick(Control& combo, int index) {
  HWND box = view_->WindowFor(combo);
  if (box == nullptr || combo.Kind() != ControlKind::ComboBox || !Reachable(combo) || index < 0 ||
      index >= static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0))) {
    return false;
  }
  return Act(
      [&] {
        if (!MakeActive(combo.OwnerForm())) return false;
        ClickInto(combo);
        Settle();
        if (!combo.Focused()) return false;
        SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
        Settle();
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (!GetComboBoxInfo(box, &info) || info.hwndList == nullptr) return false;
        SendMessageW(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        RECT item{};
        SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        // Over the item, then a click on it: the list follows the mouse as a user's would.
        synthetic::MouseMove(info.hwndList, at);
        synthetic::MouseClick(info.hwndList, at);
        Settle();
        if (SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) {
          // The list took the press as the one that opened it; choose with the keyboard.
          SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
          synthetic::KeyPress(view_->TextWindowFor(combo), VK_RETURN);
          Settle();
        }
        return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) == 0;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::Arrow(Control& upDown, bool up) {
  HWND arrows = view_->WindowFor(upDown);
  if (arrows == nullptr || upDown.Kind() != ControlKind::UpDown || !Reachable(upDown)) {
    return false;
  }
  RECT r;
  GetClientRect(arrows, &r);
  const POINT at{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4};
  return Act(
      [&] {
        if (!MakeActive(upDown.OwnerForm())) return false;
        synthetic::MouseClick(arrows, at);
        return true;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::Click(Control& control) {
  HWND w = view_->WindowFor(control);
  if (w == nullptr || control.Kind() == ControlKind::Form || !Reachable(control)) return false;
  POINT at = Center(w);
  if (control.Kind() == ControlKind::CheckBox) {
    // On the box itself: a narrow check box shows little else.
    at.x = std::min<LONG>(at.x, MulDiv(6, view_->Dpi(), 96));
  } else if (const auto it = mouseAt_.find(&control); it != mouseAt_.end()) {
    at = it->second;
  }
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        synthetic::MouseClick(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::DblClick(Control& control) {
  HWND w = view_->WindowFor(control);
  if (w == nullptr || control.Kind() == ControlKind::Form || !Reachable(control)) return false;
  const POINT at = Center(w);
  return Act(
      [&] {
        if (!MakeActive(control.OwnerForm())) return false;
        // The first click, then the second press that the system reports as the double click,
        // then its release.
        synthetic::MouseClick(w, at);
        synthetic::MouseDoubleClick(w, at);
        synthetic::MouseUp(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::MouseMove(Control& image, int x, int y) {
  HWND w = view_->WindowFor(image);
  if (w == nullptr || image.Kind() != ControlKind::Image || !Reachable(image)) return false;
  const POINT at{MulDiv(x, view_->Dpi(), 96), MulDiv(y, view_->Dpi(), 96)};
  mouseAt_[&image] = at;
  return Act(
      [&] {
        // Moving the mouse over a window does not activate it.
        synthetic::MouseMove(w, at);
        return true;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::Activate(Form& form) {
  HWND w = view_->WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w) || !IsWindowEnabled(w)) return false;
  return Act([&] { return MakeActive(form) && view_->App().ActiveForm() == &form; },
             /*mustReach=*/false);
}

bool Win32InputDriver::Key(Form& form, const std::string& key) {
  HWND w = view_->WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w) || !MakeActive(form)) return false;
  // A function key, or Ctrl (and Shift) with a letter, goes to whatever has the focus in the
  // window, as the keyboard sends it.
  const std::optional<NamedKey> named = ParseKeyName(key);
  if (!named) return false;
  UINT code = VK_ESCAPE;
  const bool ctrl = named->kind == NamedKey::Kind::CtrlLetter;
  const bool shift = ctrl && named->shift;
  switch (named->kind) {
    case NamedKey::Kind::CtrlLetter:
      // The key codes of the letters are their Latin capitals.
      code = static_cast<UINT>(named->letter);
      break;
    case NamedKey::Kind::Escape:
      break;
    case NamedKey::Kind::Function:
      code = static_cast<UINT>(VK_F1 + named->number - 1);
      break;
    case NamedKey::Kind::PageUp:
      code = VK_PRIOR;
      break;
    case NamedKey::Kind::PageDown:
      code = VK_NEXT;
      break;
  }
  HWND focused = GetFocus();
  HWND target = focused != nullptr && TopOf(focused) == w ? focused : w;
  return Act(
      [&] {
        synthetic::KeyPress(target, code, ctrl, shift);
        return true;
      },
      /*mustReach=*/true);
}

bool Win32InputDriver::Close(Form& form) {
  HWND w = view_->WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w)) return false;
  return Act(
      [&] {
        SendMessageW(w, WM_CLOSE, 0, 0);
        return true;
      },
      /*mustReach=*/true);
}

// The window's pixels as the screen shows them, frame and all.
bool Win32InputDriver::Shot(Form& form, const std::string& pngPath) {
  HWND w = view_->WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w)) return false;
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(w, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Settle();
  GdiFlush();
  Sleep(100);
  Settle();
  RECT r;
  GetWindowRect(w, &r);
  RgbImage image;
  image.width = r.right - r.left;
  image.height = r.bottom - r.top;
  if (image.width <= 0 || image.height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (dib != nullptr) {
    HGDIOBJ old = SelectObject(dc, dib);
    HDC own = GetWindowDC(w);
    copied = BitBlt(dc, 0, 0, image.width, image.height, own, 0, 0, SRCCOPY) != FALSE;
    ReleaseDC(w, own);
    GdiFlush();
    SelectObject(dc, old);
    if (copied) {
      const auto* px = static_cast<const std::uint32_t*>(bits);
      image.pixels.assign(px, px + static_cast<std::size_t>(image.width) * image.height);
      for (std::uint32_t& p : image.pixels) p &= 0xFFFFFFu;  // BGRA in memory is 0x00RRGGBB
    }
    DeleteObject(dib);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return copied && WritePngFile(pngPath, image, nullptr);
}

}  // namespace zardi
