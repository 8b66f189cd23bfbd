/*
 * Checks how the Qt program starts, runs and ends: the separator taken from a locale, the event
 * loop around the forms, the box for an escaping exception, and the message when no display is
 * named. RunForms returns only when the program is over, so its tests queue a zero timer
 * beforehand, which acts as the user from inside the running loop.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <stdexcept>
#include <string>

#include "app/display_check.h"
#include "app/locale_settings.h"
#include "app/qt_program.h"
#include "fixture.h"

namespace zardi::test {
namespace {

TEST(DecimalSeparatorOf, IsTheLocalesAndACommaForTheCLocale) {
  struct Case {
    QLocale locale;
    char separator;
  };
  // Qt's own decimal point for the C locale is a point, so the comma in the first row is a special
  // case; the American row shows that a real locale's point is kept.
  const Case cases[] = {
      {QLocale::c(), ','},
      {QLocale(QLocale::Russian, QLocale::Russia), ','},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
      {QLocale(QLocale::German, QLocale::Germany), ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    EXPECT_EQ(DecimalSeparatorOf(c.locale), c.separator);
  }
}

TEST(RunForms, TheLoopRunsUntilTheMainWindowIsClosed) {
  std::vector<std::string> log;
  bool shownWhileRunning = false;
  QTimer::singleShot(0, [&] {
    QWidget* main = ShownWindow("Form1");
    shownWhileRunning = main != nullptr;
    ASSERT_NE(main, nullptr);
    QCloseEvent close;
    // sendEvent delivers the close before it returns; this is what ends the loop and lets RunForms
    // come back.
    QCoreApplication::sendEvent(main, &close);
  });
  const int rc = RunForms([&](Application& app) {
    app.CreateForm<TestForm>("Form1", log);
    app.CreateForm<TestForm>("Form2", log);
    app.ShowMainForm();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(shownWhileRunning);
  // Both forms saw the end, the last created first.
  const std::vector<std::string> expected{"Form1.Activate", "Form2.Destroy", "Form1.Destroy"};
  // Form2 was never shown, so it has no Activate entry. Both Destroy entries must be there once
  // RunForms has returned.
  EXPECT_EQ(log, expected);
}

TEST(RunForms, AnEscapingExceptionIsShownInTheErrorBoxAndThenEndsTheProgramWithOne) {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The box is modal and holds RunForms until it is answered, so the click has to come from the
  // timer. Text and icon are copied first, for use after the box has gone.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  const int rc = RunForms([](Application& app) {
    app.SetTitle("Test");
    throw std::runtime_error("start-up failed");
  });
  EXPECT_EQ(rc, 1);
  // The full stop is added by the box; the exception's text has none.
  EXPECT_EQ(text, "start-up failed.");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(MissingDisplay, IsSaidInOneLineWithTheWayToRunWhenNothingNamesADisplay) {
  struct Case {
    std::set<std::string> set;
    bool missing;
  };
  const Case cases[] = {
      {{}, true},
      {{"HOME", "XDG_RUNTIME_DIR"}, true},
      {{"DISPLAY"}, false},
      {{"WAYLAND_DISPLAY"}, false},
      // The platform chosen by name, offscreen say, needs no display of the environment's.
      {{"QT_QPA_PLATFORM"}, false},
  };
  for (const Case& c : cases) {
    // The lookup is passed in, so the variables of the machine running the test do not affect the
    // answer.
    const std::string message =
        MissingDisplay([&](const char* name) { return c.set.count(name) != 0; });
    SCOPED_TRACE(::testing::PrintToString(c.set));
#ifdef Q_OS_LINUX
    EXPECT_EQ(!message.empty(), c.missing);
#else
    EXPECT_EQ(message, "");
#endif
    if (message.empty()) continue;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
    EXPECT_NE(message.find("QT_QPA_PLATFORM=offscreen"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zardi::test
