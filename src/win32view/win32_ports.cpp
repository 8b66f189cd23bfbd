#include "win32view/win32_ports.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/file_dialog.h"
#include "view/text_breaking.h"
#include "win32view/gdi_look.h"
#include "win32view/win32_text.h"
#include "win32view/win32_view.h"

// After windows.h (win32_api.h), which it needs.
#include <shellapi.h>

namespace zardi {

namespace {

constexpr DWORD kMessageWaitMilliseconds = 10;

struct ButtonSet {
  std::vector<ModalResult> results;
  UINT type;
};

const ButtonSet kButtonSets[] = {
    {{ModalResult::Ok}, MB_OK},
    {{ModalResult::Ok, ModalResult::Cancel}, MB_OKCANCEL},
    {{ModalResult::Yes, ModalResult::No}, MB_YESNO},
    {{ModalResult::Yes, ModalResult::No, ModalResult::Cancel}, MB_YESNOCANCEL},
    {{ModalResult::Retry, ModalResult::Cancel}, MB_RETRYCANCEL},
    {{ModalResult::Abort, ModalResult::Retry, ModalResult::Ignore}, MB_ABORTRETRYIGNORE},
};

UINT IconFlag(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error:
      return MB_ICONERROR;
    case MsgIcon::Warning:
      return MB_ICONWARNING;
    case MsgIcon::Information:
      return MB_ICONINFORMATION;
    case MsgIcon::Confirmation:
      return MB_ICONQUESTION;
    case MsgIcon::None:
      break;
  }
  return 0;
}

// The system box's button ids, each with the result it stands for.
constexpr std::pair<int, ModalResult> kButtonIds[] = {
    {IDOK, ModalResult::Ok},       {IDCANCEL, ModalResult::Cancel}, {IDABORT, ModalResult::Abort},
    {IDRETRY, ModalResult::Retry}, {IDIGNORE, ModalResult::Ignore}, {IDYES, ModalResult::Yes},
    {IDNO, ModalResult::No}};

ModalResult ResultOf(int id) {
  for (const auto& [button, result] : kButtonIds) {
    if (button == id) return result;
  }
  return ModalResult::None;
}

// The system's box labels its buttons in the system's language: they are renamed as it opens.
// It also opens where the system likes (Wine: the screen's middle); it is moved over the middle
// of its owner, inside the owner's screen.
HHOOK captionHook = nullptr;

void CentreOnOwner(HWND box) {
  HWND owner = GetWindow(box, GW_OWNER);
  if (owner == nullptr || !IsWindowVisible(owner)) return;
  RECT boxRect;
  RECT ownerRect;
  if (!GetWindowRect(box, &boxRect) || !GetWindowRect(owner, &ownerRect)) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT work = monitor.rcWork;
  const int width = boxRect.right - boxRect.left;
  const int height = boxRect.bottom - boxRect.top;
  int x = ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2;
  int y = ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2;
  x = std::max<int>(work.left, std::min<int>(x, work.right - width));
  y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
  SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK RenameButtons(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_ACTIVATE) {
    auto box = reinterpret_cast<HWND>(wp);
    for (const auto& [id, result] : kButtonIds) {
      if (const char* caption = ButtonCaption(result))
        SetDlgItemTextW(box, id, Wide(caption).c_str());
    }
    CentreOnOwner(box);
    UnhookWindowsHookEx(captionHook);
    captionHook = nullptr;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

// The width a line of the box may take: the system's box is narrower than the screen, and a word
// wider than its line it cuts wherever the line ends.
int BoxLineWidth(HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor)) return 400;
  return (monitor.rcWork.right - monitor.rcWork.left) / 2;
}

constexpr const wchar_t* kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::wstring BoxText(const std::string& text, HWND owner) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  // The box draws its text in the system's message font, or in the font of the classic message
  // box template (8 points of "MS Shell Dlg"), and may keep it to that template's column of 176
  // dialog units: Wine's box does both, and there a word longer than its line is broken after
  // whatever character still fits, in the middle of a name. So each piece is measured in the
  // wider of the two fonts and kept to that column too; a dialog unit is a quarter of the
  // template font's mean letter width.
  HFONT message = CreateFontIndirectW(&metrics.lfMessageFont);
  LOGFONTW shell{};
  shell.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
  shell.lfWeight = FW_NORMAL;
  shell.lfCharSet = DEFAULT_CHARSET;
  std::wstring(L"MS Shell Dlg").copy(shell.lfFaceName, LF_FACESIZE - 1);
  HFONT dialog = CreateFontIndirectW(&shell);
  const int letters = TextWidth(dc, dialog, kLetters);
  const int column = MulDiv(176, (letters / 26 + 1) / 2, 4);
  const std::wstring broken = Wide(BreakAtSeparators(
      text,
      [dc, message, dialog](std::string_view piece) {
        const std::wstring wide = Wide(piece);
        return std::max(TextWidth(dc, message, wide), TextWidth(dc, dialog, wide));
      },
      std::min(BoxLineWidth(owner), column)));
  // The box is made as wide as its widest line's advance, and a glyph's ink may reach a pixel
  // past that (under Wine the last «\» or «-» of such a line is not seen): every line ends in a
  // blank, which widens the box and shows nothing.
  std::wstring spaced;
  for (wchar_t ch : broken) {
    if (ch == L'\n') spaced.push_back(L' ');
    spaced.push_back(ch);
  }
  spaced.push_back(L' ');
  DeleteDC(dc);
  DeleteObject(message);
  DeleteObject(dialog);
  return spaced;
}

}  // namespace

std::wstring DialogFilter(const std::string& filter) {
  std::wstring out;
  for (const FileFilter& f : FileFiltersOf(filter)) {
    std::string patterns;
    for (const std::string& p : f.patterns) patterns += (patterns.empty() ? "" : ";") + p;
    out += Wide(f.description) + L'\0' + Wide(patterns) + L'\0';
  }
  out.push_back(L'\0');
  return out;
}

HWND Win32Ports::OwnerWindow() const {
  Form* active = view_.App().ActiveForm();
  HWND w = active != nullptr ? view_.WindowFor(*active) : nullptr;
  return w != nullptr && IsWindowVisible(w) ? w : nullptr;
}

ModalResult Win32Ports::MessageBox(const MessageRequest& request) {
  const std::vector<ModalResult> buttons = BoxButtons(request);
  UINT type = MB_OK;
  for (const ButtonSet& set : kButtonSets) {
    if (std::is_permutation(set.results.begin(), set.results.end(), buttons.begin(),
                            buttons.end())) {
      type = set.type;
    }
  }
  captionHook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  HWND owner = OwnerWindow();
  const int pressed = MessageBoxW(owner, BoxText(request.text, owner).c_str(),
                                  Wide(request.title).c_str(), type | IconFlag(request.icon));
  if (captionHook != nullptr) {
    UnhookWindowsHookEx(captionHook);
    captionHook = nullptr;
  }
  const ModalResult result = ResultOf(pressed);
  if (std::find(buttons.begin(), buttons.end(), result) != buttons.end()) return result;
  return ClosedBoxAnswer(buttons);
}

std::optional<std::string> Win32Ports::FileDialog(const FileDialogRequest& request) {
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  std::wstring file(32768, L'\0');
  const std::wstring name = Wide(request.fileName);
  name.copy(file.data(), std::min(name.size(), file.size() - 1));
  const std::wstring filter = DialogFilter(request.filter);
  const std::wstring dir = Wide(request.initialDir);
  const std::wstring title = Wide(request.title);
  std::wstring ext = Wide(request.defaultExt);
  if (!ext.empty() && ext.front() == L'.') ext.erase(0, 1);

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = OwnerWindow();
  ofn.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
  ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
              (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
  const BOOL chosen = open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  if (!chosen) return std::nullopt;
  return Utf8(std::wstring_view(file.c_str()));
}

ModalResult Win32Ports::RunModal(Form& form) {
  Application& app = view_.App();
  // Built now if it is not yet, so that the form's window is there to take the activation when
  // the others are disabled.
  view_.WindowFor(form);
  // The other windows take no input while the form is up.
  std::vector<HWND> disabled;
  for (Form* other : app.Forms()) {
    if (other == &form) continue;
    HWND w = view_.WindowFor(*other);
    if (w != nullptr && IsWindowVisible(w) && IsWindowEnabled(w)) {
      EnableWindow(w, FALSE);
      disabled.push_back(w);
    }
  }
  while (view_.ModalGoesOn(form) && view_.PumpOne(true)) {
  }
  // Enabled again before the form goes, so that the activation comes back to them.
  for (HWND w : disabled) EnableWindow(w, TRUE);
  return view_.ModalEnd(form);
}

void Win32Ports::ProcessOneMessage() {
  // The caller also waits for a page between these turns: the wait for a window message ends
  // soon, so that an idle window never holds the page up.
  MsgWaitForMultipleObjectsEx(0, nullptr, kMessageWaitMilliseconds, QS_ALLINPUT,
                              MWMO_INPUTAVAILABLE);
  view_.PumpOne(false);
}

std::optional<Bounds> Win32Ports::WorkArea() const {
  RECT area{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return std::nullopt;
  // The system counts in the screen's dots, the layouts at 96 to the inch.
  const int dpi = view_.Dpi();
  const auto unscale = [dpi](LONG v) { return MulDiv(static_cast<int>(v), 96, dpi); };
  return Bounds{unscale(area.left), unscale(area.top), unscale(area.right - area.left),
                unscale(area.bottom - area.top)};
}

bool Win32Ports::OpenInBrowser(const std::string& path) {
  // Above 32 is success; the system has said why not already when it had a dialog to say it in.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(OwnerWindow(), L"open", Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace zardi
