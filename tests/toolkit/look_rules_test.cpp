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

}  // namespace
}  // namespace zardi::test
