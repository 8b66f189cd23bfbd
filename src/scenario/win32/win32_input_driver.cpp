#include "scenario/win32/win32_input_driver.h"

#include <algorithm>

#include "scenario/png_file.h"
#include "scenario/win32/synthetic_messages.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

// The top-level window a control's window is in.
HWND TopOf(HWND w) { return GetAncestor(w, GA_ROOT); }

POINT P(WindowPort::Point at) { return POINT{at.x, at.y}; }

// How long the driver waits for the windows to come to the state an action needs. Several
// programs on one display take the input focus from each other, and a window that loses it is
// deactivated, its capture and focus taken, for a while: the state comes back in its time.
constexpr DWORD kPatienceMilliseconds = 5000;

// Whether the control's window acts on the release of a press it holds the mouse from: a lost
// press then shows in the capture, and pressing again does nothing twice.
bool CapturesOnPress(HWND w) {
  wchar_t name[32] = {};
  GetClassNameW(w, name, 32);
  return lstrcmpiW(name, L"Button") == 0;
}

// The window messages the system would send the controls, each handled with what it sets off.
class Win32Port : public WindowPort {
 public:
  explicit Win32Port(Win32View& view) : WindowPort(view), view_(view) {}

  void Settle() override {
    // What the messages of an action posted (a focus put right, a repaint) comes to rest in
    // turns.
    for (int i = 0; i < 4; ++i) view_.PumpPending();
  }

  // Handles the windows' messages until `ready` holds or the patience runs out; whether it held.
  template <class Ready>
  bool WaitFor(Ready&& ready) const {
    const DWORD start = GetTickCount();
    for (;;) {
      if (ready()) return true;
      if (GetTickCount() - start > kPatienceMilliseconds) return false;
      Sleep(5);
      view_.PumpPending();
    }
  }

  // The form's window active, as the user's input finds it.
  bool Activated(Form& form) {
    HWND top = view_.WindowFor(form);
    if (top == nullptr) return false;
    return WaitFor([&] {
      if (GetActiveWindow() != top) view_.ActivateAsUser(form);
      return GetActiveWindow() == top;
    });
  }

  // The window's pixels as the screen shows them, frame and all.
  bool Shot(Form& form, const std::string& pngPath) override {
    HWND w = view_.WindowFor(form);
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

  bool Reachable(const Control& control) const override {
    HWND w = view_.WindowFor(control);
    if (w == nullptr || !IsWindowVisible(w) || !control.Usable()) return false;
    // Behind a modal window its window is disabled, or one it is in; a window a modal one has
    // just left is enabled again in a moment.
    return WaitFor([&] {
      for (HWND p = w; p != nullptr; p = GetParent(p)) {
        if (!IsWindowEnabled(p)) return false;
        if (p == TopOf(w)) break;
      }
      return true;
    });
  }

  bool Shown(Form& form) const override {
    HWND w = view_.WindowFor(form);
    return w != nullptr && IsWindowVisible(w);
  }

  bool Activatable(Form& form) const override {
    return Shown(form) && IsWindowEnabled(view_.WindowFor(form));
  }

  bool HasField(const Control& field) const override {
    return view_.TextWindowFor(field) != nullptr;
  }

  bool HasKeyFocus(const Control& field) const override {
    return WaitFor([&] { return GetFocus() == view_.TextWindowFor(field); });
  }

  int ItemCount(const Control& combo) const override {
    return static_cast<int>(SendMessageW(view_.WindowFor(combo), CB_GETCOUNT, 0, 0));
  }

  Point Center(const Control& control) const override {
    RECT r;
    GetClientRect(view_.WindowFor(control), &r);
    return {(r.right - r.left) / 2, (r.bottom - r.top) / 2};
  }

  int CheckBoxMiddle(const Control&) const override { return MulDiv(6, view_.Dpi(), 96); }

  Point Native(int x, int y) const override {
    return {MulDiv(x, view_.Dpi(), 96), MulDiv(y, view_.Dpi(), 96)};
  }

  bool MakeActive(Form& form) override {
    HWND w = view_.WindowFor(form);
    if (w == nullptr || !IsWindowVisible(w)) return false;
    if (GetActiveWindow() != w) view_.ActivateAsUser(form);
    Settle();
    return Activated(form);
  }

  // A click into an edit or a combo box's field, near its left end, as the user moves there.
  void ComeInto(const Control& control) override {
    if (!IsTextField(control)) return;
    HWND line = view_.TextWindowFor(control);
    RECT r;
    GetClientRect(line, &r);
    const POINT at{std::min<LONG>(2, r.right), r.bottom / 2};
    Form& form = control.OwnerForm();
    const int boxes = view_.App().Interruptions();
    synthetic::MouseClick(line, at);
    // A click into a window that lost the activation meanwhile leaves the focus where it was:
    // the click again, once the window is active. Another field whose exit failed on its text
    // (and said so) keeps it.
    if (GetFocus() != line && view_.App().Interruptions() == boxes && Activated(form)) {
      synthetic::MouseClick(line, at);
    }
  }

  // Tab, as the user leaves a field.
  void TabOut(const Control& from, const Control&) override {
    HWND focused = GetFocus();
    synthetic::KeyPress(focused != nullptr ? focused : view_.WindowFor(from), VK_TAB);
  }

  void SelectAllKeys(const Control& field) override {
    synthetic::KeyPress(view_.TextWindowFor(field), 'A', /*ctrl=*/true);
  }

  void DeleteKey(const Control& field) override {
    synthetic::KeyPress(view_.TextWindowFor(field), VK_DELETE);
  }

  void TypeText(const Control& field, const std::string& text) override {
    synthetic::TypeText(view_.TextWindowFor(field), text);
  }

  bool ChooseFromList(const Control& combo, int index) override {
    HWND box = view_.WindowFor(combo);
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
      synthetic::KeyPress(view_.TextWindowFor(combo), VK_RETURN);
      Settle();
    }
    return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) == 0;
  }

  void ClickArrow(const Control& upDown, bool up) override {
    HWND arrows = view_.WindowFor(upDown);
    RECT r;
    GetClientRect(arrows, &r);
    synthetic::MouseClick(arrows, POINT{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4});
  }

  void SendMouse(const Control& control, Mouse event, Point at) override {
    static void (*const kSend[])(HWND, POINT) = {synthetic::MouseDown, synthetic::MouseUp,
                                                 synthetic::MouseDoubleClick, synthetic::MouseMove};
    HWND w = view_.WindowFor(control);
    Form& form = control.OwnerForm();
    const bool press = event == Mouse::Press || event == Mouse::DoubleClickPress;
    if (event != Mouse::Move) Activated(form);
    if (event == Mouse::Release && CapturesOnPress(w) && GetCapture() != w && Activated(form)) {
      // The press was lost with the activation: pressed again, as the user would.
      synthetic::MouseDown(w, P(at));
    }
    const NativeView::InputCount before = view_.Inputs();
    const int boxes = view_.App().Interruptions();
    kSend[static_cast<int>(event)](w, P(at));
    if (press && CapturesOnPress(w) && GetCapture() != w && Activated(form)) {
      kSend[static_cast<int>(event)](w, P(at));
    }
    if (event == Mouse::Release && CapturesOnPress(w) && Untouched(before, boxes) &&
        Activated(form)) {
      // The button let the press go as its window lost the activation between press and
      // release: nothing came of it, and the user clicks again.
      synthetic::MouseClick(w, P(at));
    }
  }

  // Whether nothing came of the input since `before`: neither taken nor refused, no box shown.
  bool Untouched(const NativeView::InputCount& before, int boxes) const {
    const NativeView::InputCount now = view_.Inputs();
    return now.accepted == before.accepted && now.ignored == before.ignored &&
           view_.App().Interruptions() == boxes;
  }

  void PressKey(Form& form, const NamedKey& key) override {
    UINT code = VK_ESCAPE;
    // The key codes of the letters are their Latin capitals.
    if (key.kind == NamedKey::Kind::CtrlLetter) code = static_cast<UINT>(key.letter);
    if (key.kind == NamedKey::Kind::Function) code = static_cast<UINT>(VK_F1 + key.number - 1);
    if (key.kind == NamedKey::Kind::PageUp) code = VK_PRIOR;
    if (key.kind == NamedKey::Kind::PageDown) code = VK_NEXT;
    HWND w = view_.WindowFor(form);
    HWND focused = GetFocus();
    const bool ctrl = key.kind == NamedKey::Kind::CtrlLetter;
    synthetic::KeyPress(focused != nullptr && TopOf(focused) == w ? focused : w, code, ctrl,
                        ctrl && key.shift);
  }

  void SendClose(Form& form) override {
    HWND w = view_.WindowFor(form);
    const NativeView::InputCount before = view_.Inputs();
    const int boxes = view_.App().Interruptions();
    SendMessageW(w, WM_CLOSE, 0, 0);
    // A close that came while the view was busy with the windows itself went unheard.
    if (Untouched(before, boxes) && Activated(form)) SendMessageW(w, WM_CLOSE, 0, 0);
  }

 private:
  Win32View& view_;
};

}  // namespace

Win32InputDriver::Win32InputDriver(std::unique_ptr<Win32View> view)
    : WindowDriver(std::make_unique<Win32Port>(*view)), view_(std::move(view)) {}

Win32InputDriver::~Win32InputDriver() = default;

std::unique_ptr<InputDriver> MakeWin32Driver(Application& app) {
  auto driver = std::make_unique<Win32InputDriver>(std::make_unique<Win32View>(app));
  driver->Settle();
  return driver;
}

}  // namespace zardi
