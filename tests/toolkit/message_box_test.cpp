/*
 * Checks two rules for message box buttons: which result a box gives when it is closed without a
 * button, and what an empty button list turns into.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/ports.h"

namespace zardi::test {
namespace {

using R = ModalResult;

TEST(MessageBoxRules, AClosedBoxAnswersAsItsCancelButtonOrElseItsLastOne) {
  struct Case {
    std::vector<ModalResult> buttons;
    ModalResult answer;
  };
  const Case cases[] = {
      {{R::Ok}, R::Ok},
      {{R::Yes, R::No}, R::No},
      {{R::Yes, R::No, R::Cancel}, R::Cancel},
      // Cancel wherever it stands among them.
      {{R::Cancel, R::Retry}, R::Cancel},
      {{R::Abort, R::Retry, R::Ignore}, R::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ModalResultName(c.buttons.front()));
    EXPECT_EQ(ClosedBoxAnswer(c.buttons), c.answer);
  }
}

TEST(MessageBoxRules, ABoxAskedForNoButtonsShowsOk) {
  MessageRequest request;
  // Emptied explicitly so the case holds whatever buttons a new request starts with; a list that
  // has buttons comes back unchanged and in order.
  request.buttons.clear();
  EXPECT_EQ(BoxButtons(request), std::vector<ModalResult>{R::Ok});
  request.buttons = {R::Yes, R::No};
  EXPECT_EQ(BoxButtons(request), (std::vector<ModalResult>{R::Yes, R::No}));
}

}  // namespace
}  // namespace zardi::test
