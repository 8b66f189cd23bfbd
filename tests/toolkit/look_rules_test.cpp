#include "toolkit/look_rules.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace zardi::test {
namespace {

using LookRulesTest = ToolkitTest;

TEST_F(LookRulesTest, AHintShowsItsShortPartAndOnlyWhenShowHintIsSet) {
  Edit* edit = main->Add<Edit>("Edit1");
  edit->SetHint("Цена билета|the long part");
  EXPECT_EQ(ShownHint(*edit), "");
  edit->SetShowHint(true);
  EXPECT_EQ(ShownHint(*edit), "Цена билета");
  edit->SetHint("no bar");
  EXPECT_EQ(ShownHint(*edit), "no bar");
}

TEST_F(LookRulesTest, LabelsTakeTheNearestContainerColourOfItsOwn) {
  main->SetColor(clWhite);
  Panel* panel = main->Add<Panel>("Panel1");
  GroupBox* group = main->Add<GroupBox>("GroupBox1", *panel);
  Label* label = main->Add<Label>("Label1", *group);
  Edit* edit = main->Add<Edit>("Edit1", *group);
  // The panel keeps the face colour it starts with; the group box and the label take it.
  EXPECT_EQ(BackgroundColor(*label), clBtnFace);
  panel->SetColor(clRed);
  EXPECT_EQ(BackgroundColor(*label), clRed);
  EXPECT_EQ(BackgroundColor(*group), clRed);
  label->SetColor(clBlue);
  EXPECT_FALSE(TakesContainerColor(*label));
  EXPECT_EQ(BackgroundColor(*label), clBlue);
  // An edit paints its own colour, never its container's.
  EXPECT_FALSE(TakesContainerColor(*edit));
  EXPECT_EQ(BackgroundColor(*edit), edit->Color());
}

TEST_F(LookRulesTest, ContentExtentCountsTheShownControlsOfTheFormItself) {
  main->Add<Button>("Button1", {10, 20, 75, 25});
  Panel* panel = main->Add<Panel>("Panel1", {100, 5, 50, 300});
  main->Add<Edit>("Edit1", *panel, {0, 0, 900, 900});  // inside the panel: the panel counts
  main->Add<Label>("Label1", {400, 400, 10, 10})->Hide();
  const ContentExtent extent = ContentExtentOf(*main);
  EXPECT_EQ(extent.width, 158);
  EXPECT_EQ(extent.height, 313);
}

// A bar where the content does not fit; a bar takes room across the other way, which can make
// the other bar needed as well.
TEST(ScrollBars, ShowWhereTheContentDoesNotFitCountingTheOtherBar) {
  struct Case {
    int insideWidth, insideHeight;
    bool horizontal, vertical;
    int width, height;
  };
  const ContentExtent content{600, 400};
  const Case cases[] = {
      {600, 400, false, false, 600, 400},  // just fits
      {800, 700, false, false, 800, 700},  // grown back past it
      {599, 500, true, false, 599, 483},   // too narrow; the bar still leaves room down
      {599, 410, true, true, 582, 393},    // too narrow, and the bar makes it too low
      {700, 399, false, true, 683, 399},   // too low alone
      {610, 300, true, true, 593, 283},    // too low, and the bar makes it too narrow
      {100, 100, true, true, 83, 83},      // both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.insideWidth << "x" << c.insideHeight);
    const ScrollBars bars = ScrollBarsFor(content, c.insideWidth, c.insideHeight, 17, 17);
    EXPECT_EQ(bars.horizontal, c.horizontal);
    EXPECT_EQ(bars.vertical, c.vertical);
    EXPECT_EQ(bars.width, c.width);
    EXPECT_EQ(bars.height, c.height);
  }
  // A position stays where the content's end is in view, and never before its start.
  EXPECT_EQ(ClampScroll(50, 600, 500), 50);
  EXPECT_EQ(ClampScroll(150, 600, 500), 100);
  EXPECT_EQ(ClampScroll(-5, 600, 500), 0);
  EXPECT_EQ(ClampScroll(30, 600, 700), 0);
}

TEST_F(LookRulesTest, OnlyAResizableWindowScrollsAndOnlyADialogIsWidenedForItsTitle) {
  main->SetBorderStyle(BorderStyle::Sizeable);
  EXPECT_TRUE(ScrollsContent(*main));
  // A window's title (a season file's name) never widens it.
  EXPECT_FALSE(WidensForTitle(*main));
  EXPECT_EQ(TitleWidthOf(*main, 300, 20, 10), 0);
  main->SetBorderStyle(BorderStyle::Single);
  EXPECT_FALSE(ScrollsContent(*main));
  EXPECT_EQ(TitleWidthOf(*main, 300, 20, 10), 0);

  main->SetBorderStyle(BorderStyle::Dialog);
  EXPECT_FALSE(ScrollsContent(*main));
  EXPECT_TRUE(WidensForTitle(*main));
  // The text, the four buttons a window manager may draw, the bar's ends: whatever the dialog
  // asks for, as not every window manager heeds it.
  EXPECT_EQ(TitleWidthOf(*main, 300, 20, 10), 390);
  main->SetSystemMenu(false);
  EXPECT_EQ(TitleWidthOf(*main, 300, 20, 10), 390);

  // The title widens the inside of a narrower dialog, and only that.
  main->SetBounds({0, 0, 200, 150});
  EXPECT_EQ(InsideOf(*main, 8, 30, 390).width, 382);
  EXPECT_EQ(InsideOf(*main, 8, 30, 150).width, 192);
  EXPECT_EQ(InsideOf(*main, 8, 30, 390).height, 120);
}

// A window opens wholly on the work area where it can; one larger than the area at its corner.
TEST(KeptWithin, MovesAPlaceOntoTheAreaKeepingItsSize) {
  const Bounds area{0, 30, 1024, 738};
  struct Case {
    Bounds place, kept;
  };
  const Case cases[] = {
      {{100, 100, 500, 400}, {100, 100, 500, 400}},  // on it already
      {{471, 67, 562, 640}, {462, 67, 562, 640}},    // past the right edge
      {{-20, 10, 300, 200}, {0, 30, 300, 200}},      // before the left and above the top
      {{900, 700, 300, 200}, {724, 568, 300, 200}},  // past the bottom right corner
      {{50, 50, 1200, 900}, {0, 30, 1200, 900}},     // larger than the area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.place.left << "," << c.place.top);
    EXPECT_EQ(KeptWithin(c.place, area), c.kept);
  }
}

}  // namespace
}  // namespace zardi::test
