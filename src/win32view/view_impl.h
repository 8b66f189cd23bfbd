#pragma once

#include <exception>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "win32view/gdi_look.h"
#include "win32view/web_view_surface.h"
#include "win32view/win32_view.h"

namespace zardi {

enum class FocusMove;

// The messages the view posts to itself: the focus is put where the toolkit has it once the
// system has done with the input at hand.
inline constexpr UINT kSyncFocusMessage = WM_APP + 1;

class Win32View::Impl {
 public:
  explicit Impl(Application& application);
  ~Impl();

  Application& app;
  GdiLook look;
  int dpi = 96;
  bool closing = false;
  int refreshing = 0;
  // The control whose keys are arriving: its window shows the text already.
  const Control* typing = nullptr;
  // A key that ran something: the character it would also write goes nowhere.
  bool swallowChar = false;
  InputCount count;
  std::vector<std::function<void()>> listeners;
  std::exception_ptr pending;

  struct Bound {
    HWND window = nullptr;
    HWND text = nullptr;  // an edit, or a combo box's own edit
  };
  std::unordered_map<const Control*, Bound> bound;
  std::unordered_map<HWND, Control*> byWindow;
  std::unordered_map<const Form*, HWND> tooltips;
  // The drawn page of each web view, with its scroll position.
  std::unordered_map<const Control*, PageSurface> pages;

  bool Quiet() const { return closing || refreshing > 0; }
  int S(int v) const { return MulDiv(v, dpi, 96); }
  int Unscale(int v) const { return MulDiv(v, 96, dpi); }
  bool Has(const Control& c) const { return bound.count(&c) != 0; }
  HWND Window(const Control& c) const;
  HWND Text(const Control& c) const;

  // --- building (win32_view.cpp)
  void EnsureBuilt(const Control& c);
  // The outermost control without a window on the way from `c` up to its form; null when `c`
  // has one.
  const Control* UnbuiltRoot(const Control& c) const;
  void BuildForm(Form& form);
  void BuildSubtree(const Control* root);
  void BuildControls(Form& form, const std::function<bool(const Control&)>& wanted);
  void CreateWindowFor(Control& c, HWND parent);
  void KeepStackingOrder(const Control& c);
  void OnChange(const Change& change);

  // --- what the windows show (win32_view.cpp)
  void RefreshAll(Control& c);
  void Refresh(Control& c, Prop prop);
  void RefreshForm(Form& form, Prop prop);
  void RefreshText(Control& c);
  void RefreshBounds(Control& c);
  void RefreshEnabled(Control& c);
  void RefreshHint(Control& c);
  void RefreshFont(Control& c);
  void RefreshSelection(const TextField& field);
  void SyncCombo(const ComboBox& combo);
  void ApplyGeometry(Form& form);
  void ShowOrHide(Form& form);
  DWORD FormStyle(const Form& form) const;
  HWND OwnerOf(const Form& form) const;

  // --- focus and activation (window_messages.cpp)
  void SyncFocus(Form& form);
  void RequestActivate(Form& form);

  // --- the user's input (window_messages.cpp)
  void Hand(Control& c, const std::function<bool()>& hand);
  void Type(Control& c, HWND text);
  void Select(Control& c, HWND text);
  bool OnKey(Control& at, WPARAM key);
  void ShortcutOrNothing(Control& at, const std::string& name, bool& handled);

  LRESULT ParentMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT FormMessage(Form& form, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT ControlMessage(Control& c, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  LRESULT ImageMessage(Image& image, HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled);
  void PaintContainer(Control& c, HWND w);
  void DrawBitButton(const BitBtn& button, const DRAWITEMSTRUCT& item);
};

// Marks everything the view does to the windows on the toolkit's behalf while it lives: what
// the system reports back meanwhile is not the user's.
class Refreshing {
 public:
  explicit Refreshing(Win32View::Impl& view) : view_(view) { ++view_.refreshing; }
  Refreshing(const Refreshing&) = delete;
  Refreshing& operator=(const Refreshing&) = delete;
  ~Refreshing() { --view_.refreshing; }

 private:
  Win32View::Impl& view_;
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
