#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "view/scroll_axis.h"
#include "view/view_backend.h"
#include "view/view_core.h"
#include "win32view/gdi_look.h"
#include "win32view/web_view_surface.h"
#include "win32view/win32_view.h"

namespace zardi {

// The messages the view posts to itself: the focus is put where the toolkit has it once the
// system has done with the input at hand; the activation goes to the form that takes input.
inline constexpr UINT kSyncFocusMessage = WM_APP + 1;
inline constexpr UINT kActivateMessage = WM_APP + 2;

// The Win32 backend of the view core: the system's windows, what each shows, and what each
// message means to the core.
class Win32View::Impl : public ViewBackend, public FormShow {
 public:
  explicit Impl(Application& application);
  ~Impl() override;

  std::unique_ptr<ControlShow> controls;
  ViewCore core;
  Application& app;
  GdiLook look;
  int dpi = 96;
  // A key that ran something: the character it would also write goes nowhere.
  bool swallowChar = false;
  // Where the pointer was last seen, on the screen (or was as a window appeared). The system also
  // tells an image that the pointer moves when a window appears under a pointer that stays where
  // it was; only a move to another point is the user's.
  POINT pointer{};
  std::unordered_map<const Form*, HWND> tooltips;
  // How far each form that scrolls its content is scrolled across and down, in screen pixels;
  // while the bars are set, the resizes that come of them are no user's.
  struct FormScroll {
    ScrollAxis across;
    ScrollAxis down;
  };
  std::unordered_map<const Form*, FormScroll> scrolled;
  bool settingBars = false;
  // The drawn page of each web view, with its scroll position.
  std::unordered_map<const Control*, PageSurface> pages;

  bool Quiet() const { return core.Quiet(); }
  static void Redraw(HWND w) {
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  int S(int v) const { return MulDiv(v, dpi, 96); }
  int Unscale(int v) const { return MulDiv(v, 96, dpi); }
  bool Has(const Control& c) const { return core.Has(c); }
  HWND Window(const Control& c) const { return static_cast<HWND>(core.NativeOf(c)); }
  HWND Text(const Control& c) const { return static_cast<HWND>(core.TextNativeOf(c)); }

  // --- building (win32_view.cpp)
  void CreateForm(Form& form) override;
  void CreateControl(Control& c) override;
  void StackUnder(const Control& c, const Control& next) override;

  // --- what the form windows show (win32_view.cpp; the controls' setters: win32_controls.cpp)
  void ShowFormCaption(Form& form) override;
  void ShowFormBounds(Form& form) override;
  void ShowOrHide(Form& form) override;
  void ShowFormEnabled(Form& form) override;
  void ShowFormFont(Form& form) override;
  void ShowFormColor(Form& form) override;
  void ShowBorderStyle(Form& form) override;
  void ShowFormContent(Form& form) override;
  DWORD FormStyle(const Form& form) const;
  // The outer width of the form's whole title in the system's caption font, in screen pixels.
  int TitleWidth(const Form& form, int frameWidth) const;

  // --- scrolling a form's controls (form_scroll.cpp)
  // How far the control's place is moved by its form's scrolling: nothing but for a control of
  // the form itself.
  POINT ScrolledBy(const Control& c) const;
  POINT FormScrolledBy(const Form& form) const;
  // The form's controls moved to where it is scrolled to.
  void ShowScrolled(Form& form);
  // A scroll bar's request (WM_HSCROLL's or WM_VSCROLL's code); false when it is none.
  bool ScrollForm(Form& form, int bar, int code);
  bool WheelForm(Form& form, int notches);
  HWND OwnerOf(const Form& form) const;

  // --- focus and activation (window_messages.cpp)
  void SyncFocus(Form& form, bool later = false) override;
  void RequestActivate(Form& form) override;

  // --- the user's input (window_messages.cpp)
  void Type(Control& c, HWND text);
  void Select(Control& c, HWND text);
  bool OnKey(Control& at, WPARAM key);

  LRESULT ParentMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT FormMessage(Form& form, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT ControlMessage(Control& c, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT ImageMessage(Image& image, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  void PaintContainer(Control& c, HWND w);
  void DrawBitButton(const BitBtn& button, const DRAWITEMSTRUCT& item);
};

// The window classes of the view, registered once per process.
const wchar_t* FormClass();
const wchar_t* ContainerClass();
const wchar_t* ImageClass();
const wchar_t* PageClass();
// Every window of those classes and every subclassed control reports here first.
void AttachSubclass(HWND w, Win32View::Impl* impl);
Win32View::Impl* CurrentView();
void SetCurrentView(Win32View::Impl* impl);

}  // namespace zardi
