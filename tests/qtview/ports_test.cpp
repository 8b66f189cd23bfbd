/*
 * Sends the application's message boxes, file dialogs, modal forms and message turns through
 * QtPorts and plays the user in the real Qt windows. A modal call does not return until its window
 * is closed, so the user's part is queued on a zero timer before the call and runs inside the loop
 * that the call starts. What the window showed is copied into locals there and checked after the
 * call has returned.
 */
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "fixture.h"
#include "qtview/qt_ports.h"

namespace zardi::test {
namespace {

// The classic filter alternates descriptions and masks, parted by bars, with semicolons between
// the masks of one entry. "Pages|*.htm;*.html" becomes "Pages (*.htm *.html)", and an empty filter
// gives an empty list, not one empty entry.
TEST(QtNameFilters, TurnTheClassicFilterIntoQtsNameFilters) {
  struct Case {
    std::string classic;
    QStringList qt;
  };
  const Case cases[] = {
      {"Старый формат|*.kom", {"Старый формат (*.kom)"}},
      {"Pages|*.htm;*.html|All|*.*", {"Pages (*.htm *.html)", "All (*.*)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classic);
    EXPECT_EQ(QtNameFilters(c.classic), c.qt);
  }
}

class QtPortsTest : public QtViewTest {
 protected:
  QtPortsTest() : qtPorts(*view) { app.SetPorts(&qtPorts); }
  // The application holds a pointer to its ports and outlives this class's members, so the other
  // ports go back in before qtPorts is destroyed.
  ~QtPortsTest() override { app.SetPorts(&ports); }

  // Runs `user` once the next modal window is up, as the user would act in it.
  template <class W>
  void WhenUp(std::function<void(W*)> user) {
    // The function is captured by value, because WhenUp has returned long before the timer fires.
    QTimer::singleShot(0, [user] {
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      user(w);
    });
  }

  QtPorts qtPorts;
};

TEST_F(QtPortsTest, AMessageBoxShowsTheRequestAndReturnsThePressedButton) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  int buttons = 0;
  WhenUp<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    // The click ends the modal call, so everything wanted from the box is read before it.
    box->button(QMessageBox::No)->click();
  });
  const ModalResult r = app.MessageBox("Line one\nline two", "Zardi", MsgIcon::Confirmation,
                                       {ModalResult::Yes, ModalResult::No});
  EXPECT_EQ(r, ModalResult::No);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(title, "Zardi");
  EXPECT_EQ(text, "Line one\nline two");
  EXPECT_EQ(buttons, 2);
}

TEST_F(QtPortsTest, TheStandardErrorBoxCarriesTheErrorIconAndTheTitle) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  WhenUp<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  // The message goes in without a full stop and must come out with one.
  app.ShowException("'x' is not a valid integer value");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(title, "Test");
  EXPECT_EQ(text, "'x' is not a valid integer value.");
}

TEST_F(QtPortsTest, AnOpenDialogStartsInItsFolderWithItsFilterAndReturnsTheChoice) {
  const QString dir = QDir::tempPath();
  QStringList filters;
  QString startedIn;
  WhenUp<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    startedIn = dialog->directory().absolutePath();
    // Rejecting closes the dialog with no file, which the caller sees as nullopt.
    dialog->reject();
  });
  FileDialogRequest request;
  request.filter = "Старый формат|*.kom";
  request.initialDir = dir.toStdString();
  EXPECT_EQ(app.RunFileDialog(request), std::nullopt);
  EXPECT_EQ(filters, QStringList{"Старый формат (*.kom)"});
  EXPECT_EQ(startedIn, QDir(dir).absolutePath());
}

TEST_F(QtPortsTest, AModalFormRunsUntilAnInputGivesItItsResult) {
  TestForm& dialog = app.CreateForm<TestForm>("Form2", log);
  bool modalWhileUp = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = Window(dialog);
    modalWhileUp = w->isVisible() && w->windowModality() == Qt::ApplicationModal;
    // A click that sets no result keeps the loop going.
    QTest::mouseClick(Widget<QWidget>(*dialog.button), Qt::LeftButton);
    // Queued from inside the first action, this click comes in a later turn of the loop, so it
    // ends the form only if Button1's click has left it running.
    QTimer::singleShot(0, [&] { QTest::mouseClick(Widget<QWidget>(*dialog.ok), Qt::LeftButton); });
  });
  // Drops what was logged so far, so that the click found below comes from the modal run.
  log.clear();
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
  EXPECT_TRUE(modalWhileUp);
  EXPECT_TRUE(Logged("Button1.Click"));
  EXPECT_FALSE(Window(dialog)->isVisible());
  // Once the modal form is gone, the first form is the active one again.
  EXPECT_EQ(app.ActiveForm(), form);
}

TEST_F(QtPortsTest, TheCloseBoxOfAModalFormCancelsIt) {
  TestForm& dialog = app.CreateForm<TestForm>("Form2", log);
  QTimer::singleShot(0, [&] {
    QCloseEvent close;
    // sendEvent delivers the event before it returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(Window(dialog), &close);
  });
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
  EXPECT_FALSE(Window(dialog)->isVisible());
}

// The collect command hands the window one turn between its short waits for a page: what is
// pending is handled, and an idle window does not hold the page up.
TEST_F(QtPortsTest, OneTurnHandlesWhatIsPendingAndEndsSoonWhenNothingIs) {
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  qtPorts.ProcessOneMessage();
  EXPECT_TRUE(handled);
  // Twenty idle turns in under two seconds allow each about 100 ms on average; a turn that waited
  // for the next event could hang here.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) qtPorts.ProcessOneMessage();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace zardi::test
