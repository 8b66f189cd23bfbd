#include "view/activation_watch.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"
#include "toolkit/application.h"

namespace zardi::test {
namespace {

// The window system reports an activation a while after it was asked for, one at a time.
TEST(ActivationWatch, TellsTheUsersActivationsFromTheViewsOwnRequestsAndTheirEchoes) {
  testing::FakePorts ports;
  Application app;
  app.SetPorts(&ports);
  Form& main = app.CreateForm<Form>("Form1");
  Form& other = app.CreateForm<Form>("Form2");
  app.ShowMainForm();
  ActivationWatch watch(app);
  Form* again = nullptr;

  // The window the window system has active already needs no request.
  EXPECT_FALSE(watch.Ask(main, /*activeAlready=*/true));
  // The report of a request for the toolkit's active window is nobody's to hand on.
  EXPECT_TRUE(watch.Ask(main, false));
  EXPECT_FALSE(watch.ReportedByUser(main, again));
  EXPECT_EQ(again, nullptr);
  // Another window reported active with nothing on its way: the user's.
  EXPECT_TRUE(watch.ReportedByUser(other, again));
  // While a request is on its way, another window's report is the window system catching up
  // with an older state: the toolkit's window is asked for anew.
  EXPECT_TRUE(watch.Ask(main, false));
  EXPECT_FALSE(watch.ReportedByUser(other, again));
  EXPECT_EQ(again, &main);
  // The user at the controls: nothing is on its way any more.
  watch.UserIsHere();
  EXPECT_TRUE(watch.ReportedByUser(other, again));
  // A request the toolkit has gone past since, reported at last: its window is asked for.
  EXPECT_TRUE(watch.Ask(other, false));
  EXPECT_FALSE(watch.ReportedByUser(other, again));
  EXPECT_EQ(again, &main);
}

}  // namespace
}  // namespace zardi::test
