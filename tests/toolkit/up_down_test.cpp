#include <gtest/gtest.h>

#include "fixture.h"

namespace zardi::test {
namespace {

// An edit with its up-down, like the stadium size: 10 to 200, position 10.
class UpDownTest : public ToolkitTest {
 protected:
  UpDownTest() {
    edit = main->Add<Edit>("Edit16", {56, 20, 25, 21});
    upDown = main->Add<UpDown>("UpDown3", {81, 20, 16, 21});
    upDown->SetMin(10);
    upDown->SetMax(200);
    upDown->SetPosition(10);
    upDown->SetAssociate(edit);
    edit->OnChange = [this](Control*) { seen.push_back(upDown->Position()); };
  }
  Edit* edit = nullptr;
  UpDown* upDown = nullptr;
  std::vector<int> seen;  // the position each change handler saw
};

TEST_F(UpDownTest, PositionIsClampedAndWrittenIntoTheEdit) {
  struct Case {
    int set;
    int position;
  };
  const Case cases[] = {{25, 25}, {200, 200}, {201, 200}, {9, 10}, {-5, 10}, {70000, 200}};
  for (const Case& c : cases) {
    upDown->SetPosition(c.set);
    EXPECT_EQ(upDown->Position(), c.position) << c.set;
    EXPECT_EQ(edit->Text(), std::to_string(c.position)) << c.set;
  }
  // The edit's handler ran once per change of its text: 25, 200, 10, 200.
  EXPECT_EQ(seen, (std::vector<int>{25, 200, 10, 200}));
}

TEST_F(UpDownTest, PositionsAndRangeAreSixteenBit) {
  upDown->SetMin(-100000);
  upDown->SetMax(100000);
  EXPECT_EQ(upDown->Min(), -32768);
  EXPECT_EQ(upDown->Max(), 32767);
  upDown->SetPosition(40000);
  EXPECT_EQ(upDown->Position(), 32767);
  upDown->SetPosition(-40000);
  EXPECT_EQ(upDown->Position(), -32768);
  EXPECT_EQ(edit->Text(), "-32768");
}

TEST_F(UpDownTest, SamePositionRunsNoHandler) {
  upDown->SetPosition(30);
  upDown->SetPosition(30);
  upDown->SetPosition(250);
  upDown->SetPosition(200);
  EXPECT_EQ(seen, (std::vector<int>{30, 200}));
}

TEST_F(UpDownTest, TypingANumberMovesThePositionToItOrTheNearerEnd) {
  struct Case {
    std::string typed;
    int position;  // 25 before each
  };
  const Case cases[] = {
      // Taken: what StrToInt reads as a number, within the range.
      {"120", 120},
      {" 37 ", 37},
      {"+40", 40},
      {"0120", 120},
      {"200", 200},
      {"10", 10},
      // Outside the range: the nearer end.
      {"201", 200},
      {"300", 200},
      {"9", 10},
      {"-0", 10},
      {"-32769", 10},
      // Left alone: no number StrToInt reads.
      {"", 25},
      {"abc", 25},
      {"12a", 25},
      {"1 2", 25},
      {"-", 25},
      {"2147483648", 25},
      {"99999999999", 25},
  };
  for (const Case& c : cases) {
    upDown->SetPosition(25);
    seen.clear();
    app.UserType(*edit, c.typed);
    EXPECT_EQ(upDown->Position(), c.position) << '"' << c.typed << '"';
    // The handler already sees the position the text gave.
    EXPECT_EQ(seen, (std::vector<int>{c.position})) << '"' << c.typed << '"';
    EXPECT_EQ(edit->Text(), c.typed) << "typing never rewrites the edit";
  }
}

TEST_F(UpDownTest, ArrowsStepByOneWithinTheRange) {
  upDown->SetPosition(199);
  EXPECT_TRUE(app.UserUp(*upDown));
  EXPECT_TRUE(app.UserUp(*upDown));
  EXPECT_EQ(upDown->Position(), 200);
  EXPECT_EQ(edit->Text(), "200");
  upDown->SetPosition(11);
  app.UserDown(*upDown);
  app.UserDown(*upDown);
  EXPECT_EQ(upDown->Position(), 10);
  EXPECT_EQ(seen, (std::vector<int>{199, 200, 11, 10}));
}

TEST_F(UpDownTest, ArrowAfterABadTextStepsFromThePositionAndRepairsTheEdit) {
  upDown->SetPosition(50);
  app.UserType(*edit, "xyz");
  app.UserUp(*upDown);
  EXPECT_EQ(upDown->Position(), 51);
  EXPECT_EQ(edit->Text(), "51");
  // Setting the same position also brings the edit back to it.
  app.UserType(*edit, "xyz");
  upDown->SetPosition(51);
  EXPECT_EQ(edit->Text(), "51");
}

TEST_F(UpDownTest, WrapGoesAroundAtTheEnds) {
  upDown->SetWrap(true);
  upDown->SetPosition(200);
  app.UserUp(*upDown);
  EXPECT_EQ(upDown->Position(), 10);
  app.UserDown(*upDown);
  EXPECT_EQ(upDown->Position(), 200);
}

TEST_F(UpDownTest, ChangingTheRangeLeavesPositionAndEdit) {
  upDown->SetPosition(150);
  seen.clear();
  upDown->SetMax(100);
  EXPECT_EQ(upDown->Position(), 150);
  EXPECT_EQ(edit->Text(), "150");
  EXPECT_TRUE(seen.empty());
  upDown->SetPosition(upDown->Position());
  EXPECT_EQ(upDown->Position(), 100);
}

// A figure typed key by key passes through texts outside the range; the position it ends at
// is the one the whole text gives at once.
TEST_F(UpDownTest, KeyByKeyEndsWhereTheWholeTextEnds) {
  for (const std::string typed : {"300", "15", "2000", "99"}) {
    upDown->SetPosition(25);
    app.UserType(*edit, typed);
    const int whole = upDown->Position();
    upDown->SetPosition(25);
    app.UserFocus(*edit);
    edit->SelectAll();
    app.UserKeys(*edit, typed);
    EXPECT_EQ(edit->Text(), typed);
    EXPECT_EQ(upDown->Position(), whole) << typed;
  }
}

// Leaving the edit shows the position there, so the text agrees with what the change handlers
// stored from the position; a text that already shows it runs no handler.
TEST_F(UpDownTest, LeavingTheEditShowsThePosition) {
  auto* next = main->Add<Edit>("Edit17", {8, 60, 40, 21});
  struct Case {
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {{"300", "200"}, {"3", "10"}, {"0120", "120"}, {"abc", "25"}, {"40", "40"}};
  for (const Case& c : cases) {
    upDown->SetPosition(25);
    app.UserType(*edit, c.typed);
    seen.clear();
    EXPECT_EQ(app.UserLeave(*edit), next);
    EXPECT_EQ(edit->Text(), c.shown) << c.typed;
    EXPECT_EQ(upDown->Position(), std::stoi(c.shown)) << c.typed;
    const bool rewritten = c.typed != c.shown;
    EXPECT_EQ(seen.size(), rewritten ? 1u : 0u) << c.typed;
  }
}

TEST_F(UpDownTest, ProgramSettingTheEditMovesThePositionToo) {
  edit->SetText("77");
  EXPECT_EQ(upDown->Position(), 77);
}

TEST_F(UpDownTest, ArrowsMoveFocusToTheEditFirst) {
  auto* other = main->Add<Edit>("Edit5", {8, 60, 40, 21});
  other->OnExit = Note("exit");
  app.UserFocus(*other);
  app.UserUp(*upDown);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(log, (std::vector<std::string>{"exit:Edit5"}));
}

TEST(ProgressBarTest, PositionIsClampedToItsRange) {
  Application app;
  auto& form = app.CreateForm<Window>("Form1");
  auto* bar = form.Add<ProgressBar>("ProgressBar1");
  bar->SetMax(60);
  bar->SetPosition(70);
  EXPECT_EQ(bar->Position(), 60);
  bar->SetPosition(-1);
  EXPECT_EQ(bar->Position(), 0);
}

}  // namespace
}  // namespace zardi::test
