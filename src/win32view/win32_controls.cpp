#include "win32view/win32_controls.h"

#include <algorithm>
#include <vector>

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

// Each property of a control as its system control shows it.
class Win32Controls final : public ControlShow {
 public:
  explicit Win32Controls(Win32View::Impl& view) : v_(view) {}

  void ShowVisible(Control& c) override {
    HWND w = v_.Window(c);
    const bool shown = IsWindowVisible(w) != FALSE || (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE);
    if (shown != c.Visible()) ShowWindow(w, c.Visible() ? SW_SHOWNA : SW_HIDE);
  }

  void ShowColor(Control& c) override {
    RedrawWindow(v_.Window(c), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }

  void ShowReadOnly(Edit& edit) override {
    SendMessageW(v_.Window(edit), EM_SETREADONLY, edit.ReadOnly(), 0);
  }

  void ShowMaxLength(Edit& edit) override {
    SendMessageW(v_.Window(edit), EM_SETLIMITTEXT,
                 edit.MaxLength() > 0 ? edit.MaxLength() : 0x7FFFFFFE, 0);
  }

  void ShowPasswordChar(Edit& edit) override {
    SendMessageW(v_.Window(edit), EM_SETPASSWORDCHAR,
                 static_cast<unsigned char>(edit.PasswordChar()), 0);
    InvalidateRect(v_.Window(edit), nullptr, TRUE);
  }

  void ShowProgress(ProgressBar& bar) override {
    HWND w = v_.Window(bar);
    SendMessageW(w, PBM_SETRANGE32, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max()));
    SendMessageW(w, PBM_SETPOS, bar.Position(), 0);
  }

  void ShowChecked(CheckBox& box) override {
    SendMessageW(v_.Window(box), BM_SETCHECK, box.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  void ShowCanvas(Image& image) override { InvalidateRect(v_.Window(image), nullptr, FALSE); }

  void ShowUrl(WebView& web) override { InvalidateRect(v_.Window(web), nullptr, FALSE); }

  void ShowButtonKind(Button& button) override {
    if (button.Kind() == ControlKind::Button) {
      SendMessageW(v_.Window(button), BM_SETSTYLE,
                   button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    } else {
      InvalidateRect(v_.Window(button), nullptr, TRUE);
    }
  }

  void ShowEditText(Edit& edit) override {
    HWND w = v_.Window(edit);
    const std::wstring text = Wide(edit.Text());
    if (WindowText(w) != text) SetLineText(w, text);
  }

  void ShowCaption(Control& c) override {
    HWND w = v_.Window(c);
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

  void ShowBounds(Control& c) override {
    HWND w = v_.Window(c);
    const Bounds& b = c.Place();
    // Where it shows in its window, scrolled.
    const POINT scrolled = v_.ScrolledBy(c);
    const int left = v_.S(b.left) - scrolled.x;
    const int top = v_.S(b.top) - scrolled.y;
    const auto* label = dynamic_cast<const Label*>(&c);
    if (label != nullptr && label->AutoSize()) {
      // Sized to its text in the font it shows, at its place.
      HDC dc = GetDC(w);
      HGDIOBJ old = SelectObject(dc, v_.look.FontFor(c.Font(), v_.dpi));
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
      MoveWindow(w, left, top, r.right - r.left, r.bottom - r.top, TRUE);
      return;
    }
    if (c.Kind() == ControlKind::ComboBox) {
      // A combo box's window holds its list too; the field is as high as the layout has it.
      const int field = std::max(1, v_.S(b.height));
      MoveWindow(w, left, top, std::max(0, v_.S(b.width)), field + v_.S(kComboListRows * 14), TRUE);
      SendMessageW(w, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, field - 6));
      return;
    }
    MoveWindow(w, left, top, std::max(0, v_.S(b.width)), std::max(0, v_.S(b.height)), TRUE);
  }

  void ShowEnabled(Control& c) override {
    HWND w = v_.Window(c);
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

  void ShowHint(Control& c) override {
    HWND w = v_.Window(c);
    Form& form = c.OwnerForm();
    HWND& tip = v_.tooltips[&form];
    if (tip == nullptr) {
      tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, v_.Window(form), nullptr,
                            GetModuleHandleW(nullptr), nullptr);
      // Hints with line breaks show them.
      SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, v_.S(600));
    }
    std::wstring text = Wide(ShownHint(c));
    std::vector<HWND> parts{w};
    if (HWND t = v_.Text(c); t != nullptr && t != w) parts.push_back(t);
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

  void ShowFont(Control& c) override {
    HWND w = v_.Window(c);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(v_.look.FontFor(c.Font(), v_.dpi)), TRUE);
    if (c.Kind() == ControlKind::Edit || c.Kind() == ControlKind::ComboBox) {
      // A new font gives an edit margins from the face's overhangs, wider for an outline face than
      // the bitmap one the layout's fields were measured with: the text gets the pixel of
      // margin it had there, as the Linux fields give it.
      if (HWND text = v_.Text(c)) {
        SendMessageW(text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(v_.S(1), v_.S(1)));
      }
    }
    if (c.Kind() == ControlKind::ComboBox || c.Kind() == ControlKind::Label) ShowBounds(c);
    InvalidateRect(w, nullptr, TRUE);
  }

  // The selection's anchor is its start, the caret its end.
  void ShowSelection(TextField& field, int anchor, int caret) override {
    HWND e = v_.Text(field);
    if (e == nullptr || WindowText(e) != Wide(field.Text())) return;
    SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
  }

  void ShowItems(ComboBox& combo) override {
    HWND w = v_.Window(combo);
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
    HWND e = v_.Text(combo);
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

 private:
  Win32View::Impl& v_;
};

}  // namespace

std::unique_ptr<ControlShow> MakeWin32Controls(Win32View::Impl& view) {
  return std::make_unique<Win32Controls>(view);
}

}  // namespace zardi
