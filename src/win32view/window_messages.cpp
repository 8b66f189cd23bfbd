// The view's side of the system's window procedures: the classes of its own windows, the
// subclassed controls, and what each message means to the toolkit.
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "toolkit/look_rules.h"
#include "view/key_map.h"
#include "win32view/canvas_gdi.h"
#include "win32view/view_impl.h"
#include "win32view/web_view_surface.h"
#include "win32view/win32_text.h"

namespace zardi {

namespace {

// The view both window procedures below serve, set through SetCurrentView. While it is null or
// closing, messages get the system's default handling and none reaches a view.
Win32View::Impl* current = nullptr;

// RemoveWindowSubclass finds a subclass by procedure and id together, so attaching and removing
// must use the same pair.
constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK ViewWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (current != nullptr && !current->core.Closing()) {
    bool handled = false;
    const LRESULT result = current->ParentMessage(w, msg, wp, lp, handled);
    if (handled) return result;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

LRESULT CALLBACK ControlSubclass(HWND w, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
  auto* view = reinterpret_cast<Win32View::Impl*>(ref);
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(w, ControlSubclass, kSubclassId);
  if (view == current && view != nullptr && !view->core.Closing()) {
    if (Control* c = view->core.ControlFor(w)) {
      bool handled = false;
      const LRESULT result = view->ControlMessage(*c, w, msg, wp, lp, handled);
      if (handled) return result;
    }
  }
  return DefSubclassProc(w, msg, wp, lp);
}

// Registers the class on the first request and returns the name; later requests find it already
// there, so `style` counts only the first time. The class gets no background brush, which leaves
// filling to WM_ERASEBKGND in ParentMessage.
const wchar_t* Registered(const wchar_t* name, UINT style) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof cls;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &cls)) return name;
  cls.style = style;
  cls.lpfnWndProc = ViewWindowProc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  cls.lpszClassName = name;
  RegisterClassExW(&cls);
  return name;
}

// The kinds whose mouse release ControlMessage follows with a focus sync.
bool IsButtonKind(const Control& c) {
  return c.Kind() == ControlKind::Button || c.Kind() == ControlKind::BitBtn ||
         c.Kind() == ControlKind::CheckBox;
}

// One user input each; the character a key writes comes with the key and is not another.
bool IsInput(UINT msg) {
  // ControlMessage uses this to count input stopped at an unusable control. Releases and
  // characters are stopped there too, but not counted.
  return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDOWN ||
         msg == WM_KEYDOWN;
}

// Draws a green check for Ok and a red cross for every other kind but Custom, which has no glyph.
void PaintGlyph(HDC dc, BitBtnKind kind, int left, int top, int size) {
  if (kind == BitBtnKind::Custom) return;
  const bool ok = kind == BitBtnKind::Ok;
  HPEN pen =
      CreatePen(PS_SOLID, std::max(2, size / 7), ok ? RGB(0x00, 0x80, 0x00) : RGB(0xC0, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  // Points are given on a 16 by 16 grid and scaled to `size`: at size 32, at(14, 3) lies 28 right
  // of `left` and 6 below `top`.
  auto at = [&](int x, int y) { return POINT{left + x * size / 16, top + y * size / 16}; };
  if (ok) {
    const POINT check[] = {at(2, 8), at(6, 12), at(14, 3)};
    Polyline(dc, check, 3);
  } else {
    const POINT one[] = {at(3, 3), at(13, 13)};
    const POINT two[] = {at(13, 3), at(3, 13)};
    Polyline(dc, one, 2);
    Polyline(dc, two, 2);
  }
  // A pen still selected into a device context cannot be deleted, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

Win32View::Impl* CurrentView() { return current; }
void SetCurrentView(Win32View::Impl* impl) { current = impl; }

const wchar_t* FormClass() { return Registered(L"ZardiForm", 0); }
const wchar_t* ContainerClass() { return Registered(L"ZardiContainer", 0); }
// Without CS_DBLCLKS the system would send an image's second press as another WM_LBUTTONDOWN, and
// ImageMessage would see no double click.
const wchar_t* ImageClass() { return Registered(L"ZardiImage", CS_DBLCLKS); }
const wchar_t* PageClass() { return Registered(L"ZardiPage", 0); }

void AttachSubclass(HWND w, Win32View::Impl* impl) {
  // The view travels as the subclass's reference data and comes back as `ref` in ControlSubclass.
  SetWindowSubclass(w, ControlSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(impl));
}

// --- focus and activation

void Win32View::Impl::SyncFocus(Form& form, bool) {
  if (core.Closing()) return;
  HWND w = Window(form);
  if (w == nullptr || !IsWindowVisible(w)) return;
  if (app.ActiveForm() != &form || GetActiveWindow() != w) return;
  ViewCore::Refreshing guard(core);
  const Control* target = form.ActiveControl();
  HWND want = target != nullptr ? Window(*target) : nullptr;
  if (want != nullptr && IsWindowVisible(want) && target->Usable()) {
    HWND has = GetFocus();
    if (has != want && !IsChild(want, has)) SetFocus(want);
  } else if (GetFocus() != w) {
    SetFocus(w);
  }
}

void Win32View::Impl::RequestActivate(Form& form) {
  HWND w = Window(form);
  if (w == nullptr || !IsWindowVisible(w)) return;
  ViewCore::Refreshing guard(core);
  if (GetActiveWindow() != w) {
    SetForegroundWindow(w);
    SetActiveWindow(w);
  }
}

// --- the user's input

void Win32View::Impl::Type(Control& c, HWND text) {
  if (Quiet()) return;
  core.Type(c, Utf8(WindowText(text)));
  Select(c, text);
}

void Win32View::Impl::Select(Control& c, HWND text) {
  if (Quiet() || core.TypingInto(c) || text == nullptr || !c.Focused()) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring shown = WindowText(text);
  if (Utf8(shown) != c.Text()) return;
  core.Select(c, std::u16string_view(reinterpret_cast<const char16_t*>(shown.data()), shown.size()),
              static_cast<int>(start), static_cast<int>(end));
}

// The keys as the core reads them. Tab is the core's here too: the system's dialog navigation
// does not know the toolkit's chain.
bool Win32View::Impl::OnKey(Control& at, WPARAM key) {
  using Code = KeyStroke::Code;
  KeyStroke k;
  k.otherModifier =
      GetKeyState(VK_MENU) < 0 || GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
  k.ctrl = GetKeyState(VK_CONTROL) < 0;
  k.shift = GetKeyState(VK_SHIFT) < 0;
  if (key >= 'A' && key <= 'Z') {
    // The key codes are the layout's own Latin capitals, whatever the layout.
    k.code = Code::Letter;
    k.letter = static_cast<char>(key);
  } else if (key >= VK_F1 && key <= VK_F12) {
    k.code = Code::Function;
    k.number = static_cast<int>(key - VK_F1 + 1);
  } else if (key == VK_TAB || key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT ||
             key == VK_ESCAPE || key == VK_RETURN) {
    k.code = key == VK_TAB      ? Code::Tab
             : key == VK_UP     ? Code::Up
             : key == VK_DOWN   ? Code::Down
             : key == VK_PRIOR  ? Code::PageUp
             : key == VK_NEXT   ? Code::PageDown
             : key == VK_ESCAPE ? Code::Escape
                                : Code::Enter;
    // An open list takes its own keys.
    if (!k.ctrl && at.Kind() == ControlKind::ComboBox &&
        SendMessageW(Window(at), CB_GETDROPPEDSTATE, 0, 0)) {
      return false;
    }
  }
  if (core.Key(at, k)) return true;
  // The system's single-line edit has no Ctrl+A of its own.
  if (k.ctrl && !k.shift && !k.otherModifier && key == 'A' && IsTextField(at)) {
    SendMessageW(Text(at), EM_SETSEL, 0, -1);
    Select(at, Text(at));
    return true;
  }
  return false;
}

// --- the messages of the controls themselves

LRESULT Win32View::Impl::ControlMessage(Control& c, HWND w, UINT msg, WPARAM wp, LPARAM lp,
                                        bool& handled) {
  // The character of a key that ran something goes nowhere, even when what ran took the control
  // away (Escape hid its window).
  if (msg == WM_CHAR && swallowChar) {
    swallowChar = false;
    handled = true;
    return 0;
  }
  if (msg == WM_KEYUP) swallowChar = false;
  // What a control that cannot take input is sent stops here, the press or key counted.
  const bool start = IsInput(msg);
  if ((start || msg == WM_LBUTTONUP || msg == WM_KEYUP || msg == WM_CHAR) &&
      core.StopsAt(c, start)) {
    handled = true;
    return 0;
  }
  const bool textPart = IsTextField(c) && w == Text(c);
  switch (msg) {
    case WM_KEYDOWN:
      swallowChar = false;
      if (Quiet()) return 0;
      if (OnKey(c, wp)) {
        swallowChar = true;
        handled = true;
      }
      return 0;
    case WM_KEYUP: {
      if (!textPart) return 0;
      const LRESULT r = DefSubclassProc(w, msg, wp, lp);
      Select(c, w);
      handled = true;
      return r;
    }
    case WM_CHAR:
      // A single-line field takes no control character but Backspace and the clipboard's keys.
      if (textPart && wp < 0x20 && wp != 0x08 && wp != 0x03 && wp != 0x16 && wp != 0x18 &&
          wp != 0x1A) {
        handled = true;
      }
      return 0;
    case WM_LBUTTONDOWN:
      if (Quiet()) return 0;
      if (IsTextField(c) && (w == Window(c) || textPart)) {
        // The toolkit moves the focus first (the exit of the field it leaves may keep it there);
        // the system puts the caret where the mouse is only when the focus is here.
        Form& form = c.OwnerForm();
        if (!c.Focused() || app.ActiveForm() != &form) {
          core.Focus(c, FocusMove::Click);
          if (!c.Focused()) {
            handled = true;
            return 0;
          }
        }
        const LRESULT r = DefSubclassProc(w, msg, wp, lp);
        if (textPart) Select(c, w);
        handled = true;
        return r;
      }
      return 0;
    case WM_LBUTTONUP:
      if (IsButtonKind(c) && !Quiet()) {
        // The press gave the button the system's focus, and the release its click, which moves
        // the toolkit's; a press let go elsewhere clicks nothing, and the focus goes back. Not
        // sooner: a button that loses the focus while pressed forgets the press.
        const LRESULT r = DefSubclassProc(w, msg, wp, lp);
        PostMessageW(Window(c.OwnerForm()), kSyncFocusMessage, 0, 0);
        handled = true;
        return r;
      }
      return 0;
    default:
      return 0;
  }
}

// --- the messages of the view's own windows, and those the controls send their containers

LRESULT Win32View::Impl::ParentMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
  Control* found = core.ControlFor(w);
  if (found == nullptr) return 0;
  Control& self = *found;
  auto controlOf = [this](HWND child) { return core.ControlFor(child); };
  switch (msg) {
    case WM_COMMAND: {
      Control* c = controlOf(reinterpret_cast<HWND>(lp));
      if (c == nullptr) return 0;
      handled = true;
      if (Quiet()) return 0;
      const UINT code = HIWORD(wp);
      switch (c->Kind()) {
        case ControlKind::Edit:
          if (code == EN_CHANGE) Type(*c, Window(*c));
          break;
        case ControlKind::ComboBox: {
          HWND combo = Window(*c);
          const bool dropped = SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
          if (code == CBN_EDITCHANGE) {
            Type(*c, Text(*c));
          } else if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
            const auto index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
            if (index >= 0) core.Pick(*c, index);
          }
          break;
        }
        case ControlKind::Button:
        case ControlKind::BitBtn:
        case ControlKind::CheckBox:
          if (code == BN_CLICKED) core.Click(*c);
          break;
        case ControlKind::Label:
          if (code == STN_CLICKED) core.Click(*c);
          if (code == STN_DBLCLK) core.DblClick(*c);
          break;
        default:
          break;
      }
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lp);
      Control* c = controlOf(header->hwndFrom);
      if (c == nullptr || c->Kind() != ControlKind::UpDown || header->code != UDN_DELTAPOS) {
        return 0;
      }
      handled = true;
      const bool up = reinterpret_cast<const NMUPDOWN*>(lp)->iDelta > 0;
      core.Step(*c, up);
      // The toolkit holds the position: the control's own stays where it is.
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      HWND child = reinterpret_cast<HWND>(lp);
      Control* c = controlOf(child);
      if (c == nullptr) return 0;
      handled = true;
      auto dc = reinterpret_cast<HDC>(wp);
      const Color background = BackgroundColor(*c);
      const bool greyed = IsTextField(*c) && !IsWindowEnabled(child);
      SetTextColor(dc, greyed ? GetSysColor(COLOR_GRAYTEXT) : ColorRef(c->Font().color));
      SetBkColor(dc, ColorRef(background));
      return reinterpret_cast<LRESULT>(look.BrushFor(background));
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      auto* button = dynamic_cast<BitBtn*>(controlOf(item->hwndItem));
      if (button == nullptr) return 0;
      DrawBitButton(*button, *item);
      handled = true;
      return TRUE;
    }
    case WM_ERASEBKGND: {
      handled = true;
      // An image and a page paint the whole of themselves from a bitmap drawn off the screen:
      // a fill before that would only flicker.
      if (self.Kind() == ControlKind::Image || self.Kind() == ControlKind::WebView) return 1;
      RECT r;
      GetClientRect(w, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, look.BrushFor(BackgroundColor(self)));
      return 1;
    }
    default:
      break;
  }
  switch (self.Kind()) {
    case ControlKind::Form:
      return FormMessage(static_cast<Form&>(self), w, msg, wp, lp, handled);
    case ControlKind::GroupBox:
    case ControlKind::Panel:
      if (msg == WM_PAINT) {
        PaintContainer(self, w);
        handled = true;
      }
      return 0;
    case ControlKind::Image:
      return ImageMessage(static_cast<Image&>(self), w, msg, wp, lp, handled);
    case ControlKind::WebView: {
      PageSurface& page = pages[&self];
      if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT r;
        GetClientRect(w, &r);
        page.Paint(w, dc, r, static_cast<WebView&>(self), look, dpi);
        EndPaint(w, &ps);
        handled = true;
      } else if (msg == WM_VSCROLL) {
        page.Scroll(w, LOWORD(wp));
        handled = true;
      } else if (msg == WM_MOUSEWHEEL) {
        page.Wheel(w, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA);
        handled = true;
      }
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT Win32View::Impl::FormMessage(Form& form, HWND w, UINT msg, WPARAM wp, LPARAM lp,
                                     bool& handled) {
  switch (msg) {
    case WM_SIZE:
      ShowFormContent(form);
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The window's own bars; an up-down's notes come with its window.
      if (lp == 0) handled = ScrollForm(form, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wp));
      return 0;
    case WM_MOUSEWHEEL:
      handled = WheelForm(form, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA);
      return 0;
    case WM_CLOSE:
      // The toolkit decides whether the window goes; its change hides it.
      handled = true;
      core.Close(form);
      return 0;
    case WM_ACTIVATE:
      handled = true;
      if (LOWORD(wp) != WA_INACTIVE) {
        // A window behind a modal one is disabled, and the user cannot make it active: the
        // window system does when another program gives the focus back (the modal window may
        // have lost it as it opened), and the toolkit is not asked. The activation goes on to
        // the modal window, as a click on the window behind it gives it there.
        if (!Quiet() && app.ActiveForm() != &form) {
          if (IsWindowEnabled(w)) {
            core.Activate(form);
          } else if (Form* modal = app.ActiveForm(); modal != nullptr && Has(*modal)) {
            PostMessageW(Window(*modal), kActivateMessage, 0, 0);
          }
        }
        // The system would put the focus on the frame; the toolkit knows where it goes.
        PostMessageW(w, kSyncFocusMessage, 0, 0);
      }
      return 0;
    case kSyncFocusMessage:
      handled = true;
      SyncFocus(form);
      return 0;
    case kActivateMessage:
      handled = true;
      if (app.ActiveForm() == &form) RequestActivate(form);
      return 0;
    case WM_KEYDOWN:
      handled = true;
      swallowChar = !Quiet() && OnKey(form, wp);
      return 0;
    case WM_KEYUP:
      swallowChar = false;
      return 0;
    case WM_CHAR:
      handled = swallowChar;
      swallowChar = false;
      return 0;
    case WM_DPICHANGED: {
      handled = true;
      dpi = HIWORD(wp);
      core.Rescaled();
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT Win32View::Impl::ImageMessage(Image& image, HWND w, UINT msg, WPARAM, LPARAM lp,
                                      bool& handled) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      const Control* parent = image.Parent();
      PaintCanvas(dc, r.right, r.bottom, image.Canvas().Ops(),
                  parent != nullptr ? BackgroundColor(*parent) : clBtnFace, look, dpi);
      EndPaint(w, &ps);
      handled = true;
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetCapture(w);
      handled = true;
      return 0;
    case WM_LBUTTONUP: {
      handled = true;
      const bool pressed = GetCapture() == w;
      if (pressed) ReleaseCapture();
      RECT r;
      GetClientRect(w, &r);
      const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (pressed && PtInRect(&r, at)) core.Click(image);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      handled = true;
      core.DblClick(image);
      return 0;
    case WM_MOUSEMOVE: {
      handled = true;
      POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ClientToScreen(w, &at);
      if (at.x == pointer.x && at.y == pointer.y) return 0;
      pointer = at;
      const int x = Unscale(GET_X_LPARAM(lp));
      const int y = Unscale(GET_Y_LPARAM(lp));
      core.MouseMove(image, x, y);
      return 0;
    }
    default:
      return 0;
  }
}

void Win32View::Impl::PaintContainer(Control& c, HWND w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  // Its background was filled as it was erased.
  RECT r;
  GetClientRect(w, &r);
  HGDIOBJ oldFont = SelectObject(dc, look.FontFor(c.Font(), dpi));
  const bool lookEnabled = IsWindowEnabled(w) != FALSE;
  SetTextColor(dc, lookEnabled ? ColorRef(c.Font().color) : GetSysColor(COLOR_GRAYTEXT));
  SetBkColor(dc, ColorRef(BackgroundColor(c)));
  const std::wstring caption = Wide(c.Caption());
  if (c.Kind() == ControlKind::GroupBox) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    RECT frame = r;
    // The frame's top line runs through the middle of the caption: with a text height of 16 it
    // starts at 8.
    frame.top = tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
      // The caption's background covers the piece of the frame line behind it.
      SetBkMode(dc, OPAQUE);
      RECT text{S(8), 0, r.right - S(8), tm.tmHeight};
      // The first call draws nothing and shrinks the rectangle to the caption, which the second
      // then draws in it.
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
  } else {
    RECT frame = r;
    DrawEdge(dc, &frame, BDR_RAISEDINNER, BF_RECT);
    if (!caption.empty()) {
      SetBkMode(dc, TRANSPARENT);
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  // The font belongs to `look`, so it is taken out of the device context and not deleted.
  SelectObject(dc, oldFont);
  EndPaint(w, &ps);
}

void Win32View::Impl::DrawBitButton(const BitBtn& button, const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  // The black frame takes one pixel on each side, and the button is drawn inside what is left.
  if (button.Default() || (item.itemState & ODS_FOCUS)) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (disabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &r, DFC_BUTTON, state);
  // The button is drawn whole each time, whichever state change asked for it.
  HGDIOBJ oldFont = SelectObject(dc, look.FontFor(button.Font(), dpi));
  const std::wstring caption = Wide(button.Caption());
  RECT measured{0, 0, 0, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  const int glyph = button.GlyphKind() == BitBtnKind::Custom ? 0 : S(16);
  const int gap = glyph > 0 && !caption.empty() ? S(4) : 0;
  const int total = glyph + gap + (measured.right - measured.left);
  const int shift = (item.itemState & ODS_SELECTED) ? 1 : 0;
  // Glyph, gap and caption are centered as one block. In a button 100 wide, with a glyph of 16, a
  // gap of 4 and a caption of 40, the total is 60: the glyph starts at 20 and the text at 40.
  // Pressed, all of it moves one pixel right and down.
  int x = r.left + (r.right - r.left - total) / 2 + shift;
  const int middle = (r.top + r.bottom) / 2 + shift;
  PaintGlyph(dc, button.GlyphKind(), x, middle - glyph / 2, glyph);
  x += glyph + gap;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : ColorRef(button.Font().color));
  RECT text{x, r.top, r.right, r.bottom};
  // `x` already contains the shift, so the text is moved only downwards here.
  OffsetRect(&text, 0, shift);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -S(3), -S(3));
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, oldFont);
}

}  // namespace zardi
