#include "win32view/win32_view.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/look_rules.h"
#include "win32view/view_impl.h"
#include "win32view/win32_text.h"

namespace zardi {

namespace {

// The list of a combo box drops this many rows below its field.
constexpr int kComboListRows = 8;

// A text the program puts into a field the user is not in shows from its start, as a classic
// edit shows it; a text put back while the user is in the field keeps the caret where it was.
void SetLineText(HWND e, const std::wstring& text) {
  const bool keepCaret = GetFocus() == e;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  SetWindowTextW(e, text.c_str());
  const auto caret = keepCaret ? std::min<DWORD>(end, static_cast<DWORD>(text.size())) : 0;
  SendMessageW(e, EM_SETSEL, caret, caret);
}

bool InDisabledGroup(const Control& c) {
  for (const Control* p = c.Parent(); p != nullptr && p->Kind() != ControlKind::Form;
       p = p->Parent()) {
    if (p->Kind() == ControlKind::GroupBox && !p->Enabled()) return true;
  }
  return false;
}

// Processes that say nothing of their DPI are drawn by the system at 96 dpi and stretched: the
// program says it draws for the monitor itself.
void DeclareDpiAware() {
  static const bool declared = [] {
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
  return dpi > 0 ? dpi : 96;
}

}  // namespace

// --- the view

Win32View::Impl::Impl(Application& application)
    : core(application, *this, *this, *this), app(application) {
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

void Win32View::Impl::ShowVisible(Control& c) {
  HWND w = Window(c);
  const bool shown = IsWindowVisible(w) != FALSE || (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE);
  if (shown != c.Visible()) ShowWindow(w, c.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32View::Impl::ShowColor(Control& c) {
  RedrawWindow(Window(c), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32View::Impl::ShowReadOnly(Edit& edit) {
  SendMessageW(Window(edit), EM_SETREADONLY, edit.ReadOnly(), 0);
}

void Win32View::Impl::ShowMaxLength(Edit& edit) {
  SendMessageW(Window(edit), EM_SETLIMITTEXT, edit.MaxLength() > 0 ? edit.MaxLength() : 0x7FFFFFFE,
               0);
}

void Win32View::Impl::ShowPasswordChar(Edit& edit) {
  SendMessageW(Window(edit), EM_SETPASSWORDCHAR, static_cast<unsigned char>(edit.PasswordChar()),
               0);
  InvalidateRect(Window(edit), nullptr, TRUE);
}

void Win32View::Impl::ShowProgress(ProgressBar& bar) {
  HWND w = Window(bar);
  SendMessageW(w, PBM_SETRANGE32, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max()));
  SendMessageW(w, PBM_SETPOS, bar.Position(), 0);
}

void Win32View::Impl::ShowChecked(CheckBox& box) {
  SendMessageW(Window(box), BM_SETCHECK, box.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32View::Impl::ShowCanvas(Image& image) { InvalidateRect(Window(image), nullptr, FALSE); }

void Win32View::Impl::ShowUrl(WebView& web) { InvalidateRect(Window(web), nullptr, FALSE); }

void Win32View::Impl::ShowButtonKind(Button& button) {
  if (button.Kind() == ControlKind::Button) {
    SendMessageW(Window(button), BM_SETSTYLE, button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                 TRUE);
  } else {
    InvalidateRect(Window(button), nullptr, TRUE);
  }
}

void Win32View::Impl::ShowFormCaption(Form& form) {
  SetWindowTextW(Window(form), Wide(form.Caption()).c_str());
}

void Win32View::Impl::ShowFormEnabled(Form& form) { EnableWindow(Window(form), form.Enabled()); }

void Win32View::Impl::ShowFormFont(Form& form) { ShowColor(form); }

void Win32View::Impl::ShowFormColor(Form& form) { ShowColor(form); }

void Win32View::Impl::ShowBorderStyle(Form& form) {
  HWND w = Window(form);
  SetWindowLongW(w, GWL_STYLE,
                 static_cast<LONG>(FormStyle(form) | (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE)));
  SetWindowPos(w, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowFormBounds(form);
}

void Win32View::Impl::ShowEditText(Edit& edit) {
  HWND w = Window(edit);
  const std::wstring text = Wide(edit.Text());
  if (WindowText(w) != text) SetLineText(w, text);
}

void Win32View::Impl::ShowCaption(Control& c) {
  HWND w = Window(c);
  const std::wstring text = Wide(c.Text());
  switch (c.Kind()) {
    case ControlKind::Label:
      // Measuring a label lays its text out: a text put back unchanged needs no new size.
      if (WindowText(w) == text) break;
      SetWindowTextW(w, text.c_str());
      ShowBounds(c);
      break;
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::BitBtn:
    case ControlKind::GroupBox:
    case ControlKind::Panel:
      if (WindowText(w) != text) {
        SetWindowTextW(w, text.c_str());
        InvalidateRect(w, nullptr, TRUE);
      }
      break;
    default:
      break;
  }
}

void Win32View::Impl::ShowBounds(Control& c) {
  HWND w = Window(c);
  const Bounds& b = c.Place();
  const auto* label = dynamic_cast<const Label*>(&c);
  if (label != nullptr && label->AutoSize()) {
    // Sized to its text in the font it shows, at its place.
    HDC dc = GetDC(w);
    HGDIOBJ old = SelectObject(dc, look.FontFor(c.Font(), dpi));
    std::wstring text = Wide(c.Text());
    RECT r{0, 0, 0, 0};
    if (text.empty()) {
      TEXTMETRICW tm{};
      GetTextMetricsW(dc, &tm);
      r.bottom = tm.tmHeight;
    } else {
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_EXPANDTABS);
    }
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    MoveWindow(w, S(b.left), S(b.top), r.right - r.left, r.bottom - r.top, TRUE);
    return;
  }
  if (c.Kind() == ControlKind::ComboBox) {
    // A combo box's window holds its list too; the field is as high as the layout has it.
    const int field = std::max(1, S(b.height));
    MoveWindow(w, S(b.left), S(b.top), std::max(0, S(b.width)), field + S(kComboListRows * 14),
               TRUE);
    SendMessageW(w, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, field - 6));
    return;
  }
  MoveWindow(w, S(b.left), S(b.top), std::max(0, S(b.width)), std::max(0, S(b.height)), TRUE);
}

void Win32View::Impl::ShowEnabled(Control& c) {
  HWND w = Window(c);
  if (w == nullptr) return;
  switch (c.Kind()) {
    case ControlKind::Panel:
      // The controls of a locked panel keep their look, as the classic library draws them, but
      // take no input: the system passes none to the windows of a disabled one.
      EnableWindow(w, c.Enabled());
      InvalidateRect(w, nullptr, TRUE);
      break;
    case ControlKind::GroupBox:
      // Those of a locked group box look locked too, so that no one types into a field that
      // ignores it.
      EnableWindow(w, c.Enabled() && !InDisabledGroup(c));
      InvalidateRect(w, nullptr, TRUE);
      for (Control* child : c.Children()) ShowEnabled(*child);
      break;
    default:
      EnableWindow(w, c.Enabled() && !InDisabledGroup(c));
      break;
  }
}

void Win32View::Impl::ShowHint(Control& c) {
  HWND w = Window(c);
  Form& form = c.OwnerForm();
  HWND& tip = tooltips[&form];
  if (tip == nullptr) {
    tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, Window(form), nullptr,
                          GetModuleHandleW(nullptr), nullptr);
    // Hints with line breaks show them.
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, S(600));
  }
  std::wstring text = Wide(ShownHint(c));
  std::vector<HWND> parts{w};
  if (HWND t = Text(c); t != nullptr && t != w) parts.push_back(t);
  for (HWND part : parts) {
    TOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = GetParent(part);
    ti.uId = reinterpret_cast<UINT_PTR>(part);
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    if (text.empty()) continue;
    ti.lpszText = text.data();
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

void Win32View::Impl::ShowFont(Control& c) {
  HWND w = Window(c);
  SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(look.FontFor(c.Font(), dpi)), TRUE);
  if (c.Kind() == ControlKind::ComboBox || c.Kind() == ControlKind::Label) ShowBounds(c);
  InvalidateRect(w, nullptr, TRUE);
}

// The selection's anchor is its start, the caret its end.
void Win32View::Impl::ShowSelection(TextField& field, int anchor, int caret) {
  HWND e = Text(field);
  if (e == nullptr || WindowText(e) != Wide(field.Text())) return;
  SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
}

void Win32View::Impl::ShowItems(ComboBox& combo) {
  HWND w = Window(combo);
  if (w == nullptr) return;
  const auto& items = combo.Items();
  bool same = SendMessageW(w, CB_GETCOUNT, 0, 0) == static_cast<LRESULT>(items.size());
  for (std::size_t i = 0; same && i < items.size(); ++i) {
    const LRESULT length = SendMessageW(w, CB_GETLBTEXTLEN, i, 0);
    std::wstring item(static_cast<std::size_t>(std::max<LRESULT>(0, length)) + 1, L'\0');
    SendMessageW(w, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(std::max<LRESULT>(0, length)));
    same = item == Wide(items[i]);
  }
  if (!same) {
    SendMessageW(w, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
  }
  HWND e = Text(combo);
  const std::wstring before = e != nullptr ? WindowText(e) : std::wstring();
  DWORD start = 0;
  DWORD end = 0;
  if (e != nullptr) {
    SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  }
  // Choosing the index rewrites the text and selects it all.
  if (SendMessageW(w, CB_GETCURSEL, 0, 0) != combo.ItemIndex()) {
    SendMessageW(w, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()), 0);
  }
  if (e == nullptr) return;
  const std::wstring text = Wide(combo.Text());
  if (WindowText(e) != text) SetLineText(e, text);
  // The text the user is typing stays under the caret where it was.
  if (WindowText(e) == before) SendMessageW(e, EM_SETSEL, start, static_cast<LPARAM>(end));
}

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
  const ContentExtent inside = InsideOf(form, Unscale(frameWidth), Unscale(frameHeight));
  SetWindowPos(w, nullptr, S(form.Left()), S(form.Top()), S(inside.width) + frameWidth,
               S(inside.height) + frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::Impl::ShowOrHide(Form& form) {
  HWND w = Window(form);
  if (form.Visible()) {
    if (!IsWindowVisible(w)) {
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
  SetForegroundWindow(w);
  SetActiveWindow(w);
}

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
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void Win32View::PumpPending() {
  // A bounded number: a window that posts to itself for ever must not hold the caller.
  for (int i = 0; i < 10000 && PumpOne(false); ++i) {
  }
}

}  // namespace zardi
