#pragma once

#include <string>
#include <unordered_map>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "view/view_backend.h"
#include "view/view_core.h"
#include "win32view/gdi_look.h"
#include "win32view/web_view_surface.h"
#include "win32view/win32_view.h"

namespace zardi {

// The messages the view posts to itself: the focus is put where the toolkit has it once the
// system has done with the input at hand.
inline constexpr UINT kSyncFocusMessage = WM_APP + 1;

// The Win32 backend of the view core: the system's windows, what each shows, and what each
// message means to the core.
class Win32View::Impl : public ViewBackend, public ControlShow, public FormShow {
 public:
  explicit Impl(Application& application);
  ~Impl() override;

  // First, so that it outlives the windows, which report to it until they are gone.
  ViewCore core;
  Application& app;
  GdiLook look;
  int dpi = 96;
  // A key that ran something: the character it would also write goes nowhere.
  bool swallowChar = false;
  std::unordered_map<const Form*, HWND> tooltips;
  // The drawn page of each web view, with its scroll position.
  std::unordered_map<const Control*, PageSurface> pages;

  bool Quiet() const { return core.Quiet(); }
  int S(int v) const { return MulDiv(v, dpi, 96); }
  int Unscale(int v) const { return MulDiv(v, 96, dpi); }
  bool Has(const Control& c) const { return core.Has(c); }
  HWND Window(const Control& c) const { return static_cast<HWND>(core.NativeOf(c)); }
  HWND Text(const Control& c) const { return static_cast<HWND>(core.TextNativeOf(c)); }

  // --- building (win32_view.cpp)
  void CreateForm(Form& form) override;
  void CreateControl(Control& c) override;
  void StackUnder(const Control& c, const Control& next) override;

  // --- what the windows show (win32_view.cpp)
  void ShowCaption(Control& c) override;
  void ShowEditText(Edit& edit) override;
  void ShowBounds(Control& c) override;
  void ShowVisible(Control& c) override;
  void ShowEnabled(Control& c) override;
  void ShowHint(Control& c) override;
  void ShowFont(Control& c) override;
  void ShowColor(Control& c) override;
  void ShowReadOnly(Edit& edit) override;
  void ShowMaxLength(Edit& edit) override;
  void ShowPasswordChar(Edit& edit) override;
  void ShowItems(ComboBox& combo) override;
  void ShowSelection(TextField& field, int anchor, int caret) override;
  void ShowProgress(ProgressBar& bar) override;
  void ShowChecked(CheckBox& box) override;
  void ShowCanvas(Image& image) override;
  void ShowUrl(WebView& web) override;
  void ShowButtonKind(Button& button) override;
  void ShowFormCaption(Form& form) override;
  void ShowFormBounds(Form& form) override;
  void ShowOrHide(Form& form) override;
  void ShowFormEnabled(Form& form) override;
  void ShowFormFont(Form& form) override;
  void ShowFormColor(Form& form) override;
  void ShowBorderStyle(Form& form) override;
  DWORD FormStyle(const Form& form) const;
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
