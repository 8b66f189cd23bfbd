#include "win32view/win32_view.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/look_rules.h"
#include "win32view/view_impl.h"
#include "win32view/win32_controls.h"
#include "win32view/win32_text.h"

namespace zardi {

namespace {

// Processes that say nothing of their DPI are drawn by the system at 96 dpi and stretched: the
// program says it draws for the monitor itself.
void DeclareDpiAware() {
  // A static local, so the declaration is made once per process however many views follow one
  // another.
  static const bool declared = [] {
    // Looked up at run time, because a direct import would keep the program from starting on a
    // Windows whose user32 lacks the function.
    HMODULE user = GetModuleHandleW(L"user32.dll");
    using SetContext = BOOL(WINAPI*)(HANDLE);
    auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, then SYSTEM_AWARE where it is not known.
    if (setContext != nullptr &&
        (setContext(reinterpret_cast<HANDLE>(-4)) || setContext(reinterpret_cast<HANDLE>(-2)))) {
      return true;
    }
    return SetProcessDPIAware() != FALSE;
  }();
  (void)declared;
}

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  // The fallback keeps the divisor in Unscale above zero.
  return dpi > 0 ? dpi : 96;
}

}  // namespace

// --- the view

Win32View::Impl::Impl(Application& application)
    : controls(MakeWin32Controls(*this)),
      core(application, *this, *controls, *this),
      app(application) {
  if (CurrentView() != nullptr) throw std::logic_error("one Win32View at a time");
  DeclareDpiAware();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  dpi = ScreenDpi();
  SetCurrentView(this);
  // No browser is embedded: web views show the pages the program draws.
  app.SetViewDrawsPages(true);
  core.Start();
}

Win32View::Impl::~Impl() {
  core.Stop();
  // Owned windows go with their owner: the other forms first, the main form last.
  std::vector<HWND> forms;
  for (Form* form : app.Forms()) {
    if (Has(*form)) forms.push_back(Window(*form));
  }
  for (auto& [form, tip] : tooltips) DestroyWindow(tip);
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) DestroyWindow(*it);
  SetCurrentView(nullptr);
}

void Win32View::Impl::CreateForm(Form& form) {
  // The other windows are owned by the main one, so that they stay above it and out of the
  // taskbar, as a classic program's are.
  Form* main = app.MainForm();
  if (main != nullptr && main != &form) core.EnsureBuilt(*main);
  const bool dialog = form.BorderStyle() == BorderStyle::Dialog;
  HWND w =
      CreateWindowExW(dialog ? WS_EX_DLGMODALFRAME : 0, FormClass(), Wide(form.Caption()).c_str(),
                      FormStyle(form), CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, OwnerOf(form),
                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (w == nullptr) throw std::runtime_error("the window of " + form.Name() + " cannot be made");
  core.Bind(form, w);
}

void Win32View::Impl::CreateControl(Control& c) {
  HWND parent = Window(*c.Parent());
  if (parent == nullptr) parent = Window(c.OwnerForm());
  const wchar_t* cls = nullptr;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD ex = 0;
  switch (c.Kind()) {
    case ControlKind::Label:
      cls = L"STATIC";
      style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY;
      break;
    case ControlKind::Edit:
      cls = L"EDIT";
      style |= ES_AUTOHSCROLL;
      ex = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::ComboBox:
      cls = L"COMBOBOX";
      style |= WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
      break;
    case ControlKind::UpDown:
      cls = UPDOWN_CLASSW;
      break;
    case ControlKind::CheckBox:
      cls = L"BUTTON";
      style |= BS_CHECKBOX;
      break;
    case ControlKind::Button:
      cls = L"BUTTON";
      style |= BS_PUSHBUTTON;
      break;
    case ControlKind::BitBtn:
      cls = L"BUTTON";
      style |= BS_OWNERDRAW;
      break;
    case ControlKind::GroupBox:
    case ControlKind::Panel:
      cls = ContainerClass();
      style |= WS_CLIPCHILDREN;
      ex = WS_EX_CONTROLPARENT;
      break;
    case ControlKind::Image:
      cls = ImageClass();
      break;
    case ControlKind::ProgressBar:
      cls = PROGRESS_CLASSW;
      break;
    case ControlKind::WebView:
      cls = PageClass();
      style |= WS_VSCROLL;
      ex = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::Form:
      return;
  }
  HWND w = CreateWindowExW(ex, cls, L"", style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (w == nullptr) throw std::runtime_error("the window of " + c.Name() + " cannot be made");
  HWND text = nullptr;
  core.Watch(c, w);
  AttachSubclass(w, this);
  if (c.Kind() == ControlKind::Edit) {
    text = w;
    SendMessageW(w, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
  } else if (c.Kind() == ControlKind::ComboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(w, &info)) {
      text = info.hwndItem;
      for (HWND part : {info.hwndItem, info.hwndList}) {
        if (part == nullptr) continue;
        core.Watch(c, part);
        AttachSubclass(part, this);
      }
    }
  } else if (c.Kind() == ControlKind::UpDown) {
    // The toolkit holds the position; the arrows only report a step (see UDN_DELTAPOS).
    SendMessageW(w, UDM_SETRANGE32, 0, 100);
    SendMessageW(w, UDM_SETPOS32, 0, 50);
  }
  core.Bind(c, w, text);
}

// Just below the next sibling that is there, as the control stands among them.
void Win32View::Impl::StackUnder(const Control& c, const Control& next) {
  SetWindowPos(Window(c), Window(next), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32View::Impl::ShowFormCaption(Form& form) {
  SetWindowTextW(Window(form), Wide(form.Caption()).c_str());
  // A dialog is as wide as its title.
  if (WidensForTitle(form)) ShowFormBounds(form);
}

int Win32View::Impl::TitleWidth(const Form& form, int frameWidth) const {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC dc = GetDC(nullptr);
  const int text = TextWidth(dc, font, Wide(form.Caption()));
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  const int button = GetSystemMetrics(SM_CXSIZE);
  // The frame and a button's breadth of padding.
  return TitleWidthOf(form, text, button, frameWidth + button);
}

void Win32View::Impl::ShowFormEnabled(Form& form) { EnableWindow(Window(form), form.Enabled()); }

void Win32View::Impl::ShowFormFont(Form& form) { Redraw(Window(form)); }

void Win32View::Impl::ShowFormColor(Form& form) { Redraw(Window(form)); }

void Win32View::Impl::ShowBorderStyle(Form& form) {
  HWND w = Window(form);
  SetWindowLongW(w, GWL_STYLE,
                 static_cast<LONG>(FormStyle(form) | (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE)));
  SetWindowPos(w, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowFormBounds(form);
}

// The minimize and maximize boxes are tied to the system menu, because Windows shows them only
// together with WS_SYSMENU. The result never has WS_VISIBLE; showing is left to ShowOrHide.
DWORD Win32View::Impl::FormStyle(const Form& form) const {
  DWORD style = WS_CLIPCHILDREN | WS_CAPTION;
  const bool menu = form.SystemMenu();
  switch (form.BorderStyle()) {
    case BorderStyle::Sizeable:
      style |=
          WS_OVERLAPPED | WS_THICKFRAME | (menu ? WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX : 0);
      break;
    case BorderStyle::Single:
      style |= WS_OVERLAPPED | (menu ? WS_SYSMENU | WS_MINIMIZEBOX : 0);
      break;
    case BorderStyle::Dialog:
      style |= WS_POPUP | DS_MODALFRAME | (menu ? WS_SYSMENU : 0);
      break;
  }
  return style;
}

// Null for the main form itself and while the main form has no window, which is why BuildForm
// makes that one first.
HWND Win32View::Impl::OwnerOf(const Form& form) const {
  Form* main = app.MainForm();
  return main != nullptr && main != &form ? Window(*main) : nullptr;
}

// The toolkit's place is the outer one, frame included. A frame thicker than the one the layout
// was drawn for still leaves the inside room for every shown control, with the layout's margin.
void Win32View::Impl::ShowFormBounds(Form& form) {
  HWND w = Window(form);
  const auto style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
  const auto ex = static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE));
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, ex);
  const int frameWidth = frame.right - frame.left;
  const int frameHeight = frame.bottom - frame.top;
  const ContentExtent inside = InsideOf(form, Unscale(frameWidth), Unscale(frameHeight),
                                        Unscale(TitleWidth(form, frameWidth)));
  // Wholly on the screen, where it has room: the layouts' places are for a wider one than the
  // smallest, and a frame may make a window larger than its place.
  Bounds place{S(form.Left()), S(form.Top()), S(inside.width) + frameWidth,
               S(inside.height) + frameHeight};
  RECT area{};
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    place =
        KeptWithin(place, {area.left, area.top, area.right - area.left, area.bottom - area.top});
  }
  SetWindowPos(w, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::Impl::ShowOrHide(Form& form) {
  HWND w = Window(form);
  if (form.Visible()) {
    if (!IsWindowVisible(w)) {
      // What lies under the pointer now was not moved to by the user.
      GetCursorPos(&pointer);
      ShowWindow(w, app.ActiveForm() == &form ? SW_SHOW : SW_SHOWNOACTIVATE);
      UpdateWindow(w);
    }
    if (app.ActiveForm() == &form) RequestActivate(form);
    SyncFocus(form);
  } else if (IsWindowVisible(w)) {
    ShowWindow(w, SW_HIDE);
  }
}

// --- the public face

Win32View::Win32View(Application& app) : impl_(std::make_unique<Impl>(app)) {}

// Defined here, where Impl is a complete type, which unique_ptr needs in order to delete it.
Win32View::~Win32View() = default;

ViewCore& Win32View::Core() const { return impl_->core; }

HWND Win32View::WindowFor(const Control& control) const {
  impl_->core.EnsureBuilt(control);
  return impl_->Window(control);
}

bool Win32View::HasWindow(const Control& control) const { return impl_->Has(control); }

HWND Win32View::TextWindowFor(const Control& control) const {
  impl_->core.EnsureBuilt(control);
  return impl_->Text(control);
}

Control* Win32View::ControlFor(HWND window) const { return impl_->core.ControlFor(window); }

int Win32View::Dpi() const { return impl_->dpi; }

void Win32View::ActivateAsUser(Form& form) {
  HWND w = WindowFor(form);
  if (w == nullptr || !IsWindowVisible(w)) return;
  // The system may refuse the foreground when another program has it; SetActiveWindow still makes
  // the form the active window of this thread.
  SetForegroundWindow(w);
  SetActiveWindow(w);
}

// Takes one message from the queue and hands it to its window. False means that nothing was
// handled: the queue was empty, the wait failed or the program is to quit.
bool Win32View::PumpOne(bool wait) {
  MSG msg;
  if (wait) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    // -1 is a failure, with no message to put back.
    if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
    if (got <= 0) return false;
  } else if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    return false;
  } else if (msg.message == WM_QUIT) {
    // Taking WM_QUIT out of the queue would hide it from the loops further out. It is posted again
    // with its exit code, so that a modal loop and then the main one both end.
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  // Turns key presses into the character messages the edits write from, so it has to come before
  // the dispatch.
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

// Ends early when the queue is empty or WM_QUIT is found, since PumpOne gives false for both.
void Win32View::PumpPending() {
  // A bounded number: a window that posts to itself for ever must not hold the caller.
  for (int i = 0; i < 10000 && PumpOne(false); ++i) {
  }
}

}  // namespace zardi
