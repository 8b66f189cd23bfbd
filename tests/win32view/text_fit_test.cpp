// Every text of the program's windows, drawn by the Win32 view, fits its control (the rule of
// support/text_fit.h, which the Qt view is held to too): the system's own controls and the fonts
// the view gives them are the measure, each text measured with GDI in its control's font.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/text_fit.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "win32view/win32_text.h"
#include "win32view/win32_view.h"

namespace zardi::test {
namespace {

class Win32ShownTexts final : public testing::ShownTexts {
 public:
  explicit Win32ShownTexts(Win32View& view) : view_(view) {}

  void Settle() override { Win32View::PumpPending(); }

  std::optional<testing::ShownBox> Place(const Control& c) override {
    if (!view_.HasWindow(c)) return std::nullopt;
    HWND w = view_.WindowFor(c);
    if (!IsWindowVisible(w)) return std::nullopt;
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    // A combo box's window holds its dropped list too: the field is the layout's height.
    const int height = c.Kind() == ControlKind::ComboBox ? Scaled(c.Height()) : r.bottom - r.top;
    return testing::ShownBox{r.left, r.top, r.right - r.left, height};
  }

  testing::ShownBox Client(const Control& container) override {
    RECT r{};
    GetClientRect(view_.WindowFor(container), &r);
    return {0, 0, r.right - r.left, r.bottom - r.top};
  }

  int Advance(const Control& c, const std::string& line) override {
    HWND w = view_.WindowFor(c);
    HDC dc = GetDC(w);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
    const std::wstring text = Wide(line);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    return r.right - r.left;
  }

  int Chrome(const Control& c) override {
    HWND w = view_.WindowFor(c);
    switch (c.Kind()) {
      case ControlKind::CheckBox: {
        // The system's check box: a box of 13 pixels at 96 dpi, then half the width of a digit
        // of its font before the text.
        HDC dc = GetDC(w);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
        INT digit = 0;
        GetCharWidthW(dc, L'0', L'0', &digit);
        SelectObject(dc, old);
        ReleaseDC(w, dc);
        return 12 * view_.Dpi() / 96 + 1 + digit / 2;
      }
      case ControlKind::Button:
      case ControlKind::BitBtn: {
        // The raised edge and a pixel clear of it each side, where a default button draws its
        // black frame and a focused one its dotted line.
        int chrome = 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
        const auto& bit = static_cast<const Button&>(c);
        if (c.Kind() == ControlKind::BitBtn &&
            static_cast<const BitBtn&>(bit).GlyphKind() != BitBtnKind::Custom) {
          // The glyph and the gap after it, as the view draws them.
          chrome += Scaled(16) + (c.Caption().empty() ? 0 : Scaled(4));
        }
        return chrome;
      }
      case ControlKind::ComboBox: {
        // What of the combo box its field's text cannot use: the arrow, the frame and the
        // margins of its edit.
        HWND edit = view_.TextWindowFor(c);
        RECT whole{};
        RECT field{};
        GetWindowRect(w, &whole);
        GetClientRect(edit, &field);
        const LRESULT margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
        const int text = field.right - field.left - LOWORD(margins) - HIWORD(margins);
        return (whole.right - whole.left) - text;
      }
      default:
        return 0;
    }
  }

 private:
  int Scaled(int v) const { return MulDiv(v, view_.Dpi(), 96); }

  Win32View& view_;
};

TEST(Win32TextFit, EveryTextFitsItsControlInTheWin32ViewsFonts) {
  testing::ProgramWithSeason program(ZARDI_TEST_DATA);
  Win32View view(program.app);
  program.Open();
  Win32View::PumpPending();
  Win32ShownTexts shown(view);
  for (const std::string& misfit : testing::TextMisfitsAtWidest(program.app, shown)) {
    ADD_FAILURE() << misfit;
  }
}

// The measure finds what does not fit: a form of too-narrow controls.
TEST(Win32TextFit, FindsEveryTextThatDoesNotFitInTheWin32View) {
  Application app;
  testing::FakePorts ports;
  app.SetPorts(&ports);
  app.CreateForm<testing::TooNarrowForm>();
  Win32View view(app);
  app.ShowMainForm();
  Win32View::PumpPending();
  Win32ShownTexts shown(view);
  testing::ExpectTooNarrowFormMisfits(testing::TextMisfits(app, shown));
}

// Each control's window holds the font the layout gives it: bold where the layout says bold,
// in the size it asks for, in a face the system has with the Russian letters.
TEST(Win32TextFit, EveryControlShowsTheWeightAndSizeItsLayoutGivesIt) {
  testing::ProgramWithSeason program(ZARDI_TEST_DATA);
  Win32View view(program.app);
  program.Open();
  std::set<std::string> checked;
  for (Form* form : program.app.Forms()) {
    const bool wasVisible = form->Visible();
    form->SetVisible(true);
    Win32View::PumpPending();
    for (Control* c : form->Controls()) {
      // The controls that show a text; containers and pictures draw theirs on their own.
      const ControlKind kind = c->Kind();
      const bool texted = kind == ControlKind::Label || kind == ControlKind::Edit ||
                          kind == ControlKind::ComboBox || kind == ControlKind::CheckBox ||
                          kind == ControlKind::Button || kind == ControlKind::BitBtn;
      if (!texted || !view.HasWindow(*c)) continue;
      HWND w = view.WindowFor(*c);
      auto* font = reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
      const std::string where = form->Name() + "." + c->Name();
      ASSERT_NE(font, nullptr) << where;
      LOGFONTW lf{};
      ASSERT_NE(GetObjectW(font, sizeof lf, &lf), 0) << where;
      EXPECT_EQ(lf.lfWeight >= FW_BOLD, c->Font().bold) << where << " weight " << lf.lfWeight;
      EXPECT_EQ(lf.lfItalic != 0, c->Font().italic) << where;
      EXPECT_EQ(lf.lfUnderline != 0, c->Font().underline) << where;
      const int height = c->Font().height != 0 ? c->Font().height : -11;
      EXPECT_EQ(lf.lfHeight, MulDiv(height, view.Dpi(), 96)) << where;
      EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET) << where;
      // What the system made of it: the face asked for, with its Cyrillic letters.
      HDC dc = GetDC(w);
      HGDIOBJ old = SelectObject(dc, font);
      wchar_t face[LF_FACESIZE] = {};
      GetTextFaceW(dc, LF_FACESIZE, face);
      TEXTMETRICW tm{};
      GetTextMetricsW(dc, &tm);
      SelectObject(dc, old);
      ReleaseDC(w, dc);
      EXPECT_EQ(std::wstring(face), std::wstring(lf.lfFaceName)) << where;
      EXPECT_EQ(tm.tmCharSet, RUSSIAN_CHARSET) << where;
      EXPECT_EQ(tm.tmWeight >= FW_BOLD, c->Font().bold) << where << " drawn " << tm.tmWeight;
      checked.insert(where);
    }
    form->SetVisible(wasVisible);
    Win32View::PumpPending();
  }
  // Bold labels of every window among them: «Константа:», the count of matches, the opponent
  // dialog's request, the adviser's heading.
  for (const char* name : {"Form1.Label20", "Form1.Label45", "Form4.Label1", "Form6.Label1"}) {
    EXPECT_EQ(checked.count(name), 1u) << name;
  }
}

}  // namespace
}  // namespace zardi::test
