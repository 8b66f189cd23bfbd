#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenario/win32/synthetic_messages.h"
#include "scenario/win32/win32_input_driver.h"
#include "support/fake_ports.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/look_rules.h"
#include "ui/report_page.h"
#include "win32view/gdi_look.h"
#include "win32view/win32_ports.h"
#include "win32view/win32_text.h"
#include "win32view/win32_view.h"

// After the system's own header, which it needs.
#include <usp10.h>

namespace zardi::test {
namespace {

// One control of every kind; a panel that starts hidden, with an edit inside.
class TestForm : public Form {
 public:
  // Several tests lean on the values set here: the tab test walks edit1, edit2, the disabled field
  // and the combo box, and the up-down starts low enough under its maximum of 5 for the few steps
  // taken. Changing a text, a limit or a tab stop here changes what those tests expect.
  explicit TestForm(Application& app) : Form(app, "Form1") {
    SetBounds({40, 40, 420, 320});
    SetCaption("Test window");
    // Width and height are zero because the label sizes itself to its caption; the font test
    // measures the result.
    label = Add<Label>("Label1", {8, 8, 0, 0});
    label->SetCaption("Имя:");
    edit1 = Add<Edit>("Edit1", {70, 4, 100, 21});
    edit1->SetText("alpha");
    // Six is the exact length of the word typed in the typing test. That word takes twelve bytes
    // in UTF-8, so the test also shows that the limit counts letters and not bytes.
    edit1->SetMaxLength(6);
    edit1->SetTabStop(true);
    edit2 = Add<Edit>("Edit2", {180, 4, 100, 21});
    edit2->SetTabStop(true);
    locked = Add<Edit>("Locked", {290, 4, 80, 21});
    locked->SetTabStop(true);
    locked->SetEnabled(false);
    combo = Add<ComboBox>("ComboBox1", {8, 32, 100, 21});
    combo->SetItems({"Ясно", "Дождь"});
    combo->SetItemIndex(1);
    combo->SetTabStop(true);
    number = Add<Edit>("Number", {120, 32, 40, 21});
    upDown = Add<UpDown>("UpDown1", {160, 32, 16, 21});
    upDown->SetMax(5);
    upDown->SetAssociate(number);
    check = Add<CheckBox>("CheckBox1", {190, 34, 80, 17});
    button = Add<Button>("Button1", {290, 30, 75, 25});
    group = Add<GroupBox>("GroupBox1", {8, 60, 180, 80});
    group->SetCaption("Группа");
    panel = Add<Panel>("Panel1", {200, 60, 180, 80});
    // Hidden before the view is asked to show the form, so neither the panel nor the edit added to
    // it below has a window at first.
    panel->Hide();
    inPanel = Add<Edit>("InPanel", *panel, {10, 20, 80, 21});
    image = Add<Image>("Image1", {8, 150, 100, 100});
    progress = Add<ProgressBar>("ProgressBar1", {120, 150, 100, 17});
    web = Add<WebView>("WebView1", {120, 180, 100, 50});
    ok = Add<BitBtn>("BitBtn1", {290, 250, 75, 25});
    ok->SetGlyphKind(BitBtnKind::Ok);
  }

  Label* label;
  Edit* edit1;
  Edit* edit2;
  Edit* locked;
  ComboBox* combo;
  Edit* number;
  UpDown* upDown;
  CheckBox* check;
  Button* button;
  GroupBox* group;
  Panel* panel;
  Edit* inPanel;
  Image* image;
  ProgressBar* progress;
  WebView* web;
  BitBtn* ok;
};

// A window beside it.
class SecondForm : public Form {
 public:
  explicit SecondForm(Application& app) : Form(app, "Form2") { SetBounds({480, 40, 200, 120}); }
};

class Win32ViewTest : public ::testing::Test {
 protected:
  // The view is attached before the form is created and shown, so it is there for both. The final
  // pump handles what showing the form left in the queue, which would otherwise mix with a test's
  // own messages.
  Win32ViewTest() {
    app.SetPorts(&ports);
    view = std::make_unique<Win32View>(app);
    form = &app.CreateForm<TestForm>();
    app.ShowMainForm();
    view->PumpPending();
  }

  // Scales a length at 96 dots per inch to the view's resolution. MulDiv rounds to the nearest
  // whole number: at 144 dots per inch a height of 21 gives 31.5 and so 32, where plain integer
  // division would give 31.
  int S(int v) const { return MulDiv(v, view->Dpi(), 96); }
  // For a combo box this is the outer window; the edit inside it, which holds the focus and the
  // text, comes from TextWindowFor.
  HWND W(const Control& c) const { return view->WindowFor(c); }
  static std::wstring ClassOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
  }
  // The buffer takes 255 characters and the closing zero; a longer text would come back cut.
  static std::string TextOf(HWND w) {
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return Utf8(std::wstring(text));
  }
  // The control's place inside its container's window.
  static RECT PlaceOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    // GetWindowRect answers in screen coordinates. A RECT is laid out as two points, so a count of
    // 2 converts both corners to the parent's client area in one call.
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  // Members are destroyed from the last to the first: the view goes while the application and its
  // controls still exist, and the ports outlive both. Keep this order when adding a member.
  testing::FakePorts ports;
  Application app;
  TestForm* form = nullptr;
  std::unique_ptr<Win32View> view;
};

TEST_F(Win32ViewTest, EachKindGetsItsSystemControlAtItsScaledPlaceInsideItsContainer) {
  struct Case {
    Control* control;
    std::wstring windowClass;
    LONG style;  // a style bit the window must have, or 0
  };
  const Case cases[] = {
      {form->edit1, L"Edit", ES_AUTOHSCROLL},
      {form->combo, L"ComboBox", CBS_DROPDOWN},
      {form->upDown, L"msctls_updown32", 0},
      {form->check, L"Button", BS_CHECKBOX},
      {form->button, L"Button", 0},
      {form->ok, L"Button", BS_OWNERDRAW},
      {form->group, L"ZardiContainer", 0},
      {form->image, L"ZardiImage", 0},
      {form->progress, L"msctls_progress32", 0},
      {form->web, L"ZardiPage", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    HWND w = W(*c.control);
    ASSERT_NE(w, nullptr);
    // The comparison is exact, letter case included, although Windows ignores case when it looks a
    // class up by name.
    EXPECT_EQ(ClassOf(w), c.windowClass);
    if (c.style != 0) {
      // A mask test: the bits named in the case must be set, and the window may have others
      // besides.
      EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & c.style, c.style);
    }
    EXPECT_EQ(GetParent(w), W(*c.control->Parent()));
    EXPECT_TRUE(IsWindowVisible(w));
    const RECT r = PlaceOf(w);
    EXPECT_EQ(r.left, S(c.control->Left()));
    EXPECT_EQ(r.top, S(c.control->Top()));
    // Width and height are scaled on their own, not taken as the distance between two scaled
    // edges, which rounding could make a pixel different.
    EXPECT_EQ(r.right - r.left, S(c.control->Width()));
    // The system sets the closed height of a drop-down combo box from its font, so the height
    // asked for cannot be expected back.
    if (c.control != form->combo) {
      EXPECT_EQ(r.bottom - r.top, S(c.control->Height()));
    }
  }
  EXPECT_EQ(view->ControlFor(W(*form->edit1)), form->edit1);
  EXPECT_EQ(TextOf(W(*form)), "Test window");
  EXPECT_EQ(TextOf(W(*form->group)), "Группа");
}

TEST_F(Win32ViewTest, AHiddenControlIsBuiltWhenFirstShownWithWhatItWasToldMeanwhile) {
  EXPECT_FALSE(view->HasWindow(*form->panel));
  EXPECT_FALSE(view->HasWindow(*form->inPanel));
  // No window exists yet to receive this text; the toolkit keeps it and the window must start out
  // with it.
  form->inPanel->SetText("позже");
  form->panel->Show();
  ASSERT_TRUE(view->HasWindow(*form->inPanel));
  HWND inPanel = W(*form->inPanel);
  EXPECT_EQ(GetParent(inPanel), W(*form->panel));
  EXPECT_TRUE(IsWindowVisible(inPanel));
  EXPECT_EQ(TextOf(inPanel), "позже");
  form->panel->Hide();
  // IsWindowVisible also looks at the ancestors, so hiding the panel is enough to make its edit
  // count as invisible.
  EXPECT_FALSE(IsWindowVisible(inPanel));
}

TEST_F(Win32ViewTest, TabAndShiftTabFollowTheToolkitsChainPastADisabledField) {
  form->SetActiveControl(form->edit1);
  view->PumpPending();
  ASSERT_EQ(GetFocus(), W(*form->edit1));
  // The key goes to whichever window has the focus at that moment, so each press starts where the
  // one before it ended.
  synthetic::KeyPress(GetFocus(), VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->edit2);
  EXPECT_EQ(GetFocus(), W(*form->edit2));
  // The locked field has a tab stop but takes no focus: the combo box's own edit has it next.
  synthetic::KeyPress(GetFocus(), VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->combo);
  EXPECT_EQ(GetFocus(), view->TextWindowFor(*form->combo));
  synthetic::KeyPress(GetFocus(), VK_TAB, /*ctrl=*/false, /*shift=*/true);
  EXPECT_EQ(form->ActiveControl(), form->edit2);
  EXPECT_EQ(GetFocus(), W(*form->edit2));
  // A field entered by Tab has its whole text selected.
  form->edit1->SetText("gamma");
  synthetic::KeyPress(GetFocus(), VK_TAB, false, true);
  DWORD start = 0, end = 0;
  SendMessageW(W(*form->edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
}

// As the Qt build takes them: Ctrl alone with the letter, the function key alone.
TEST_F(Win32ViewTest, AShortcutRunsOnlyWithNoOtherModifierHeld) {
  std::vector<std::string> ran;
  for (const std::string key : {"Ctrl+O", "F9", "Ctrl+Shift+S"}) {
    form->SetShortcut(key, [&ran, key](Control*) { ran.push_back(key); });
  }
  form->SetActiveControl(form->edit1);
  view->PumpPending();
  struct Case {
    std::string pressed;
    UINT key;
    bool ctrl;
    bool shift;
    bool runs;
  };
  // Ctrl and Shift with a letter is a shortcut of its own, not Ctrl with the letter.
  const Case cases[] = {
      {"Ctrl+O", 'O', true, false, true},     {"Ctrl+Shift+O", 'O', true, true, false},
      {"F9", VK_F9, false, false, true},      {"Shift+F9", VK_F9, false, true, false},
      {"Ctrl+F9", VK_F9, true, false, false}, {"Ctrl+Shift+S", 'S', true, true, true},
      {"Ctrl+S", 'S', true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed);
    ran.clear();
    synthetic::KeyPress(GetFocus(), c.key, c.ctrl, c.shift);
    EXPECT_EQ(ran, c.runs ? std::vector<std::string>{c.pressed} : std::vector<std::string>{});
  }
  EXPECT_EQ(form->edit1->Text(), "alpha");
}

// The title bar shows the form's caption as it changes, em dash and Cyrillic included.
TEST_F(Win32ViewTest, TheTitleBarFollowsTheCaption) {
  EXPECT_EQ(TextOf(W(*form)), "Test window");
  const std::string caption = "*сезон.kom — ЗАРДИ - вычисление цены билета.";
  form->SetCaption(caption);
  view->PumpPending();
  EXPECT_EQ(TextOf(W(*form)), caption);
}

// A window the user can resize shows the system's scroll bars once made smaller than its
// controls reach; they bring the far corner into its inside and go when it is grown back. A
// dialog is widened to its title in the caption font.
TEST_F(Win32ViewTest, AResizableWindowMadeSmallerScrollsItsControlsIntoItsInside) {
  HWND w = W(*form);
  RECT outer;
  GetWindowRect(w, &outer);
  const auto bars = [w] {
    const auto style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
    return std::make_pair((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
  };
  EXPECT_EQ(bars(), std::make_pair(false, false));
  const RECT okAtFirst = PlaceOf(W(*form->ok));

  SetWindowPos(w, nullptr, 0, 0, S(200), S(150), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  view->PumpPending();
  EXPECT_EQ(bars(), std::make_pair(true, true));
  RECT inside;
  GetClientRect(w, &inside);
  // An arrow's click moves by a line of the layouts' font, a notch of the wheel by three, a
  // page by the whole inside, as far as the content goes.
  const auto okTop = [this] { return PlaceOf(W(*form->ok)).top; };
  SendMessageW(w, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(okTop(), okAtFirst.top - S(16));
  SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(okTop(), okAtFirst.top - 4 * S(16));
  SendMessageW(w, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(okTop(), okAtFirst.top - std::min(4 * S(16) + static_cast<int>(inside.bottom),
                                              S(250 + 25 + 8) - static_cast<int>(inside.bottom)));
  SendMessageW(w, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(okTop(), okAtFirst.top);
  SendMessageW(w, WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(w, WM_VSCROLL, SB_BOTTOM, 0);
  view->PumpPending();
  const RECT ok = PlaceOf(W(*form->ok));
  EXPECT_GT(ok.left, 0);
  EXPECT_LE(ok.right, inside.right);
  EXPECT_LE(ok.bottom, inside.bottom);
  // At the content's far corner: the edit "Locked" reaches further right, the button furthest
  // down, and the layout's margin of 8 follows.
  EXPECT_EQ(inside.right - ok.right, S(290 + 80 + 8) - S(290 + 75));
  EXPECT_EQ(inside.bottom - ok.bottom, S(250 + 25 + 8) - S(250 + 25));

  SetWindowPos(w, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  view->PumpPending();
  EXPECT_EQ(bars(), std::make_pair(false, false));
  const RECT okAgain = PlaceOf(W(*form->ok));
  EXPECT_EQ(okAgain.left, okAtFirst.left);
  EXPECT_EQ(okAgain.top, okAtFirst.top);

  const int before = outer.right - outer.left;
  form->SetBorderStyle(BorderStyle::Dialog);
  form->SetCaption(std::string(60, 'W'));
  view->PumpPending();
  GetWindowRect(w, &outer);
  EXPECT_GT(outer.right - outer.left, before);
}

// A web view scrolls the page it draws by its bar and the wheel, a line of the page's text at a
// time, and starts a new load at the top.
TEST_F(Win32ViewTest, AWebViewScrollsItsDrawnPageByItsBarAndTheWheel) {
  class TallPage : public DrawnPage {
   public:
    int Height(int) const override { return 1000; }
    void Draw(Canvas&, int) const override {}
  };
  form->web->Navigate("report.html", std::make_shared<TallPage>());
  view->PumpPending();
  HWND w = W(*form->web);
  const auto position = [w] {
    UpdateWindow(w);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(w, SB_VERT, &info);
    return info.nPos;
  };
  RECT inside;
  GetClientRect(w, &inside);
  const int visible = MulDiv(inside.bottom, 96, view->Dpi());
  ASSERT_GT(visible, 2 * 19);
  EXPECT_EQ(position(), 0);
  SendMessageW(w, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(position(), 19);
  SendMessageW(w, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(position(), visible);
  SendMessageW(w, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(position(), 1000 - visible);
  SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(position(), 1000 - visible - 3 * 19);
  form->web->Navigate("report.html", std::make_shared<TallPage>());
  view->PumpPending();
  EXPECT_EQ(position(), 0);
}

TEST_F(Win32ViewTest, TypedKeysReachTheToolkitAndWhatItRefusesIsPutBack) {
  form->SetActiveControl(form->edit1);
  view->PumpPending();
  HWND edit = W(*form->edit1);
  // With all of "alpha" selected the typed word replaces it; otherwise only one more letter would
  // fit under the limit of six.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  synthetic::TypeText(edit, "Жёлтый");
  EXPECT_EQ(form->edit1->Text(), "Жёлтый");
  // At its MaxLength the edit takes no more keys, as the toolkit would not.
  synthetic::TypeText(edit, "!");
  EXPECT_EQ(form->edit1->Text(), "Жёлтый");
  EXPECT_EQ(TextOf(edit), "Жёлтый");
  // A typed text that is one of a combo box's items selects it, and the next key goes after it,
  // not over it.
  form->combo->SetItems({"1", "10"});
  form->SetActiveControl(form->combo);
  HWND field = view->TextWindowFor(*form->combo);
  SendMessageW(field, EM_SETSEL, 0, -1);
  synthetic::TypeText(field, "1");
  EXPECT_EQ(form->combo->ItemIndex(), 0);
  synthetic::TypeText(field, "0");
  EXPECT_EQ(form->combo->Text(), "10");
  EXPECT_EQ(form->combo->ItemIndex(), 1);
  EXPECT_EQ(TextOf(field), "10");
  // The arrow keys in an up-down's edit step the up-down.
  form->SetActiveControl(form->number);
  synthetic::KeyPress(W(*form->number), VK_UP);
  EXPECT_EQ(form->upDown->Position(), 1);
  EXPECT_EQ(TextOf(W(*form->number)), "1");
}

TEST_F(Win32ViewTest, FontsAndColoursAreTheControlsOwn) {
  form->label->SetFontBold(true);
  form->label->SetFontHeight(-13);
  form->label->SetFontColor(clRed);
  form->edit2->SetColor(clFuchsia);
  form->SetColor(clWhite);
  struct Case {
    Control* control;
    UINT message;
    COLORREF background;
    COLORREF text;
  };
  const Case cases[] = {
      // A label takes its container's colour.
      {form->label, WM_CTLCOLORSTATIC, RGB(255, 255, 255), RGB(255, 0, 0)},
      {form->edit2, WM_CTLCOLOREDIT, RGB(255, 0, 255), ColorRef(clWindowText)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    HWND w = W(*c.control);
    HDC dc = GetDC(w);
    // A control asks its parent for its colours by this message, so the test sends it to the
    // parent as the control would. The returned brush fills the area and the colours set on the
    // device context apply to the text, so both are checked.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(w), c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)));
    LOGBRUSH lb{};
    ASSERT_NE(GetObjectW(brush, sizeof lb, &lb), 0);
    EXPECT_EQ(lb.lbColor, c.background);
    EXPECT_EQ(GetBkColor(dc), c.background);
    EXPECT_EQ(GetTextColor(dc), c.text);
    ReleaseDC(w, dc);
  }
  LOGFONTW lf{};
  auto font = reinterpret_cast<HFONT>(SendMessageW(W(*form->label), WM_GETFONT, 0, 0));
  ASSERT_NE(GetObjectW(font, sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  // A negative height means the height of the characters without the leading above them, and it
  // must stay negative after scaling: at 144 dots per inch -13 becomes -20.
  EXPECT_EQ(lf.lfHeight, -S(13));
  // An auto-sized label is as wide as its text in that font.
  HDC dc = GetDC(W(*form->label));
  HGDIOBJ old = SelectObject(dc, font);
  // A fresh device context has the system's default font, so the label's font is selected first;
  // the 4 below is the number of characters in the caption.
  SIZE size{};
  GetTextExtentPoint32W(dc, L"Имя:", 4, &size);
  SelectObject(dc, old);
  ReleaseDC(W(*form->label), dc);
  RECT r;
  GetClientRect(W(*form->label), &r);
  EXPECT_EQ(r.right, size.cx);
}

// An image and a page draw the whole of themselves off the screen; the windows behind them are
// erased to their own colour.
TEST_F(Win32ViewTest, OnlyTheFormAndItsContainersFillTheirBackgroundAsTheyAreErased) {
  struct Case {
    Control* control;
    bool filled;
  };
  const Case cases[] = {
      {form, true},
      {form->group, true},
      {form->image, false},
      {form->web, false},
  };
  // A colour that none of the tested backgrounds is expected to have, so a pixel still holding it
  // shows that nothing was painted there.
  constexpr COLORREF kUntouched = RGB(1, 2, 3);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen and not with the memory context, which starts with a one-pixel
  // monochrome bitmap and would yield a monochrome one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    SetPixel(dc, 0, 0, kUntouched);
    // All four answer 1, which tells Windows that the background is dealt with; the image and the
    // page say so without painting, which the pixel below tells apart.
    EXPECT_EQ(SendMessageW(W(*c.control), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), c.filled ? ColorRef(BackgroundColor(*c.control)) : kUntouched);
  }
  // A bitmap cannot be deleted while a device context holds it, so the old one is put back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// The report is laid out with the advance widths of its serif; the window draws it in the same
// widths (Times New Roman, or its free twin where the system has only that), so no text runs out
// of its cell.
TEST(GdiLook, TheReportsTextTakesTheWidthItWasLaidOutFor) {
  GdiLook look;
  Font serif;
  serif.name = "Times New Roman";
  serif.height = -16;
  HDC dc = GetDC(nullptr);
  for (const bool bold : {false, true}) {
    serif.bold = bold;
    // At 96 dots per inch the font is not scaled, so its pixels are the ones ReportTextWidth
    // counts in.
    HGDIOBJ old = SelectObject(dc, look.FontFor(serif, 96));
    for (const std::string text :
         {"Ср.Коэфф.", "3,5154", "матчей с учетом 120%", "Крылья Советов", "Прогноз(посещ.)"}) {
      SCOPED_TRACE(text + (bold ? " bold" : ""));
      const std::wstring wide = Wide(text);
      SIZE size{};
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
      // The measured width may differ from the laid-out one by up to two pixels either way.
      EXPECT_NEAR(size.cx, ReportTextWidth(text, bold), 2);
    }
    SelectObject(dc, old);
  }
  ReleaseDC(nullptr, dc);
}

// The layout's dialog face is a bitmap one; every text is drawn in an outline face with Cyrillic
// letters at the layout's size, one the system's text shaping takes whatever the text (under Wine
// the short team names holding "з" once ended the program in gdi32).
TEST(GdiLook, DialogTextIsAnOutlineCyrillicFaceOfTheLayoutsSize) {
  GdiLook look;
  HDC dc = CreateCompatibleDC(nullptr);
  for (const bool bold : {false, true}) {
    Font dialog;
    dialog.bold = bold;
    SCOPED_TRACE(bold ? "bold" : "plain");
    EXPECT_NE(look.FaceFor(dialog.name), L"MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, look.FontFor(dialog, 96));
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
    EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(metrics.tmCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 11);
    EXPECT_EQ(metrics.tmWeight >= FW_BOLD, bold);
    for (const std::string text :
         {"з", "ззз", "1з", "з1", "A9зш", "юкЦПЦЗСВчЬЖЮbЫzA9зш", "Зенит"}) {
      SCOPED_TRACE(text);
      const std::wstring wide = Wide(text);
      SCRIPT_STRING_ANALYSIS analysis = nullptr;
      ASSERT_EQ(ScriptStringAnalyse(dc, wide.c_str(), static_cast<int>(wide.size()),
                                    static_cast<int>(wide.size() * 3 / 2 + 16), -1,
                                    SSA_GLYPHS | SSA_FALLBACK | SSA_LINK, 0, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, &analysis),
                S_OK);
      ScriptStringFree(&analysis);
    }
    SelectObject(dc, old);
  }
  DeleteDC(dc);
}

TEST_F(Win32ViewTest, ClicksAndArrowsReachTheirHandlersOnlyWhenTheControlIsUsable) {
  int clicks = 0;
  form->button->OnClick = [&clicks](Control*) { ++clicks; };
  RECT r;
  GetClientRect(W(*form->button), &r);
  synthetic::MouseClick(W(*form->button), POINT{r.right / 2, r.bottom / 2});
  EXPECT_EQ(clicks, 1);
  // As the mouse does it, with the focus in an edit: the press, whatever the window handles
  // meanwhile, then the release.
  form->SetActiveControl(form->edit1);
  view->PumpPending();
  const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
  // Posted, not sent, with a pump between press and release: the focus change and whatever else
  // the press sets off is handled before the button is let go, and the click must survive that.
  PostMessageW(W(*form->button), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  view->PumpPending();
  PostMessageW(W(*form->button), WM_LBUTTONUP, 0, middle);
  view->PumpPending();
  EXPECT_EQ(clicks, 2);
  form->group->SetEnabled(false);
  form->button->SetEnabled(false);
  const Win32View::InputCount before = view->Inputs();
  synthetic::MouseClick(W(*form->button), POINT{r.right / 2, r.bottom / 2});
  EXPECT_EQ(clicks, 2);
  // The whole click, press and release together, counts as one ignored input.
  EXPECT_EQ(view->Inputs().ignored, before.ignored + 1);

  GetClientRect(W(*form->upDown), &r);
  // The upper half of the up-down steps up and the lower half down, so the clicks at a quarter and
  // at three quarters of the height take the position from 0 to 1, 2 and back to 1.
  synthetic::MouseClick(W(*form->upDown), POINT{r.right / 2, r.bottom / 4});
  synthetic::MouseClick(W(*form->upDown), POINT{r.right / 2, r.bottom / 4});
  EXPECT_EQ(form->upDown->Position(), 2);
  synthetic::MouseClick(W(*form->upDown), POINT{r.right / 2, r.bottom * 3 / 4});
  EXPECT_EQ(form->upDown->Position(), 1);
}

// A window appearing under a pointer that rests is told the pointer moves; the image's handler
// hears only of a move to another point.
TEST_F(Win32ViewTest, AnImageHearsOfThePointerOnlyWhenItMovesToAnotherPoint) {
  std::vector<POINT> moves;
  form->image->OnMouseMove = [&moves](Control*, int x, int y) { moves.push_back(POINT{x, y}); };
  POINT resting;
  ASSERT_TRUE(GetCursorPos(&resting));
  ScreenToClient(W(*form->image), &resting);
  synthetic::MouseMove(W(*form->image), resting);
  EXPECT_TRUE(moves.empty());
  const POINT other{resting.x + 3, resting.y + 1};
  synthetic::MouseMove(W(*form->image), other);
  synthetic::MouseMove(W(*form->image), other);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, MulDiv(other.x, 96, view->Dpi()));
  synthetic::MouseMove(W(*form->image), resting);
  EXPECT_EQ(moves.size(), 2u);
}

// The window system makes a window active that a modal one has disabled (when another program
// gives the focus back, the modal window having lost it as it opened): the modal window gets the
// activation, and the toolkit hears nothing of the one behind.
TEST_F(Win32ViewTest, AWindowBehindAModalOneHandsTheActivationOnToIt) {
  SecondForm& modal = app.CreateForm<SecondForm>();
  modal.Show();
  view->PumpPending();
  ASSERT_EQ(app.ActiveForm(), &modal);
  EnableWindow(W(*form), FALSE);
  const NativeView::InputCount before = view->Inputs();
  SetActiveWindow(W(*form));
  for (int i = 0; i < 3; ++i) view->PumpPending();
  EXPECT_EQ(GetActiveWindow(), W(modal));
  EXPECT_EQ(app.ActiveForm(), &modal);
  EXPECT_EQ(view->Inputs().accepted, before.accepted);
  EXPECT_EQ(view->Inputs().ignored, before.ignored);
  EnableWindow(W(*form), TRUE);
}

// The box comes up over the middle of the window it asks about, wherever the system would put it.
TEST_F(Win32ViewTest, AMessageBoxOpensOverTheMiddleOfItsOwner) {
  static RECT box{};
  box = RECT{};
  SetWindowPos(W(*form), nullptr, 30, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM) {
          wchar_t name[16] = {};
          GetClassNameW(w, name, 16);
          if (std::wstring(name) != L"#32770" || !IsWindowVisible(w)) return TRUE;
          GetWindowRect(w, &box);
          PostMessageW(w, WM_COMMAND, IDOK, 0);
          return FALSE;
        },
        0);
  });
  Win32Ports system(*view);
  MessageRequest request;
  request.title = "Вопрос";
  request.text = "Сохранить изменения?";
  request.buttons = {ModalResult::Ok};
  EXPECT_EQ(system.MessageBox(request), ModalResult::Ok);
  KillTimer(nullptr, timer);
  RECT owner;
  GetWindowRect(W(*form), &owner);
  ASSERT_GT(box.right, box.left);
  EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 2);
  EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 2);
}

// A window that a modal one has just left is enabled again a moment later, and one that lost the
// activation to another window of the program gets it back: the driver's click waits for that,
// where a click on a window that stays disabled is refused.
TEST(Win32InputDriver, AClickWaitsForItsWindowToBeEnabledAndActive) {
  testing::FakePorts ports;
  Application app;
  app.SetPorts(&ports);
  auto view = std::make_unique<Win32View>(app);
  Win32View& shown = *view;
  TestForm& form = app.CreateForm<TestForm>();
  app.ShowMainForm();
  shown.PumpPending();
  Win32InputDriver driver(std::move(view));
  int clicks = 0;
  form.button->OnClick = [&clicks](Control*) { ++clicks; };
  static HWND window = nullptr;
  window = shown.WindowFor(form);

  EnableWindow(window, FALSE);
  const UINT_PTR enable = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EnableWindow(window, TRUE);
  });
  EXPECT_TRUE(driver.Click(*form.button));
  EXPECT_EQ(clicks, 1);
  KillTimer(nullptr, enable);

  HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  shown.PumpPending();
  EXPECT_TRUE(driver.Click(*form.button));
  EXPECT_EQ(clicks, 2);
  DestroyWindow(other);

  EnableWindow(window, FALSE);
  EXPECT_FALSE(driver.Click(*form.button));
  EXPECT_EQ(clicks, 2);
  EnableWindow(window, TRUE);
}

// Another program on the display, as Wine shows it to this one: it takes the foreground with its
// own window, or has one of this program's windows activated (as closing its last window does
// with the next window on the desktop), from a thread of its own; or the display's focus goes to
// it, on which Wine hands the foreground to the desktop from this program's own thread.
enum class Elsewhere { TakesTheForeground, ActivatesOurOtherWindow, TakesTheDisplaysFocus };

struct Intrusion {
  Elsewhere what;
  HWND ours;
};

DWORD WINAPI AnotherProgram(void* param) {
  const Intrusion& intrusion = *static_cast<const Intrusion*>(param);
  if (intrusion.what == Elsewhere::ActivatesOurOtherWindow) {
    SetForegroundWindow(intrusion.ours);
    return 0;
  }
  HWND own = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                             nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(own);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  DestroyWindow(own);
  return 0;
}

// The scenario's user works in its program alone: what other programs do with the activation
// leaves its window active, its focus where it was and the toolkit unasked, and the next action
// goes on; what the program does itself still moves the activation.
TEST(Win32InputDriver, ItsWindowKeepsTheActivationWhateverAnotherProgramDoes) {
  for (const Elsewhere what : {Elsewhere::TakesTheForeground, Elsewhere::ActivatesOurOtherWindow,
                               Elsewhere::TakesTheDisplaysFocus}) {
    SCOPED_TRACE(static_cast<int>(what));
    testing::FakePorts ports;
    Application app;
    app.SetPorts(&ports);
    auto view = std::make_unique<Win32View>(app);
    Win32View& shown = *view;
    TestForm& form = app.CreateForm<TestForm>();
    SecondForm& second = app.CreateForm<SecondForm>();
    app.ShowMainForm();
    second.Show();
    shown.PumpPending();
    Win32InputDriver driver(std::move(view));
    ASSERT_TRUE(driver.Activate(form));
    ASSERT_TRUE(driver.Type(*form.edit1, "abc"));
    HWND window = shown.WindowFor(form);
    HWND field = shown.TextWindowFor(*form.edit1);
    ASSERT_EQ(GetFocus(), field);
    const NativeView::InputCount before = shown.Inputs();

    Intrusion intrusion{what, shown.WindowFor(second)};
    if (what == Elsewhere::TakesTheDisplaysFocus) {
      SetForegroundWindow(GetDesktopWindow());
    } else {
      HANDLE thread = CreateThread(nullptr, 0, AnotherProgram, &intrusion, 0, nullptr);
      ASSERT_NE(thread, nullptr);
      while (MsgWaitForMultipleObjects(1, &thread, FALSE, 5000, QS_ALLINPUT) != WAIT_OBJECT_0) {
        shown.PumpPending();
      }
      CloseHandle(thread);
    }
    for (int i = 0; i < 5; ++i) {
      shown.PumpPending();
      Sleep(10);
    }

    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(app.ActiveForm(), &form);
    EXPECT_EQ(shown.Inputs().accepted, before.accepted);
    EXPECT_EQ(shown.Inputs().ignored, before.ignored);
    EXPECT_TRUE(driver.Type(*form.edit2, "xyz"));
    EXPECT_EQ(form.edit2->Text(), "xyz");

    ASSERT_TRUE(driver.Activate(second));
    EXPECT_EQ(GetActiveWindow(), shown.WindowFor(second));
    second.Hide();
    form.Hide();
    shown.PumpPending();
    EXPECT_NE(GetActiveWindow(), window);
  }
}

TEST(DialogFilter, PairsOfTextsEachEndedByAZeroAndTheWholeByAnother) {
  struct Case {
    std::string filter;
    std::wstring expected;
  };
  // The lengths are given because a wide string built from a bare literal would stop at its first
  // zero. In the first case 13 letters, a zero, 5 letters and two zeros make 21. An empty filter
  // gives a single zero.
  const Case cases[] = {
      {"Старый формат|*.kom", std::wstring(L"Старый формат\0*.kom\0\0", 21)},
      {"A|*.a;*.b|Все|*.*", std::wstring(L"A\0*.a;*.b\0Все\0*.*\0\0", 19)},
      {"", std::wstring(L"\0", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(DialogFilter(c.filter), c.expected);
  }
}

}  // namespace
}  // namespace zardi::test
