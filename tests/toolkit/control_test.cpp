#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

namespace zardi::test {
namespace {

// A hidden window with a panel in it, an edit in the panel, and a hidden panel with its own.
class ControlTreeTest : public ToolkitTest {
 protected:
  ControlTreeTest() {
    window = &app.CreateForm<Window>("Form2");
    panel = window->Add<Panel>("Panel1");
    inPanel = window->Add<Edit>("Edit1", *panel, {});
    hiddenPanel = window->Add<Panel>("Panel2");
    hiddenPanel->Hide();
    inHidden = window->Add<Edit>("Edit2", *hiddenPanel, {});
  }

  Window* window = nullptr;
  Panel* panel = nullptr;
  Edit* inPanel = nullptr;
  Panel* hiddenPanel = nullptr;
  Edit* inHidden = nullptr;
};

// A view builds a form's window with what shows in it, before the form itself is shown.
TEST_F(ControlTreeTest, ShowingInFormLooksUpToTheFormButNotAtIt) {
  ASSERT_FALSE(window->Visible());
  EXPECT_TRUE(inPanel->ShowingInForm());
  EXPECT_FALSE(inPanel->Showing());
  EXPECT_FALSE(inHidden->ShowingInForm());
  EXPECT_FALSE(hiddenPanel->ShowingInForm());
  inPanel->Hide();
  EXPECT_FALSE(inPanel->ShowingInForm());
}

TEST_F(ControlTreeTest, IsWithinItselfAndEveryContainerUpToTheForm) {
  EXPECT_TRUE(inPanel->IsWithin(*inPanel));
  EXPECT_TRUE(inPanel->IsWithin(*panel));
  EXPECT_TRUE(inPanel->IsWithin(*window));
  EXPECT_FALSE(panel->IsWithin(*inPanel));
  EXPECT_FALSE(inPanel->IsWithin(*hiddenPanel));
  EXPECT_FALSE(inPanel->IsWithin(*main));
}

TEST_F(ControlTreeTest, OutermostWithoutStopsBelowTheFirstThatHasIt) {
  struct Case {
    std::set<const Control*> have;
    const Control* expected;
  };
  const Case cases[] = {
      {{window}, panel},
      {{window, panel}, inPanel},
      {{window, panel, inPanel}, nullptr},
      // The way ends at the first that has it, whatever lies above.
      {{panel}, inPanel},
      {{}, window},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.have.size());
    const Control* found =
        OutermostWithout(*inPanel, [&c](const Control& p) { return c.have.count(&p) != 0; });
    EXPECT_EQ(found, c.expected);
  }
}

}  // namespace
}  // namespace zardi::test
