/*
 * Sends synthetic key, mouse, wheel and close events to the Qt widgets of the fixture's form and
 * checks that the toolkit controls behind them change and run their handlers. Where the toolkit
 * limits or ignores input, the widget is checked too, because both sides must end up showing the
 * same. The usual course is to focus a control, clear the shared log, send the input, let queued
 * events settle, then compare log and control state. Clearing comes after focusing, since a focus
 * change can itself log an exit. The tab order test sets up its own application because it needs a
 * different form.
 */
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "fixture.h"

namespace zardi::test {
namespace {

// Matches whole entries, so a test can tell a handler that ran once from one that ran twice, which
// Logged's yes or no cannot.
int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(QtViewTest, TypingReachesTheToolkitKeyByKey) {
  FocusByClick(*form->edit1);
  auto* edit = Widget<QLineEdit>(*form->edit1);
  // Selecting all makes the first letter replace "alpha"; were the five letters kept, only one
  // more would fit under the limit of 6.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  log.clear();
  QTest::keyClicks(edit, "xyz");
  EXPECT_EQ(form->edit1->Text(), "xyz");
  // Typing x over the selection counts as one change, not as a removal and an insertion, so three
  // letters give three.
  EXPECT_EQ(Count(log, "Edit1.Change"), 3);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(form->edit1->Text(), "xy");
  // The log was not cleared since the letters, so the Backspace makes it 3 + 1.
  EXPECT_EQ(Count(log, "Edit1.Change"), 4);
}

// Ctrl with a letter runs the form's shortcut of that Latin letter, also when the keyboard
// writes Cyrillic: on the Russian layout the key of N writes "т".
TEST_F(QtViewTest, CtrlAndALetterRunTheShortcutOnEitherLayout) {
  int runs = 0;
  form->SetShortcut("Ctrl+N", [&runs](Control*) { ++runs; });
  auto* edit = Widget<QLineEdit>(*form->edit1);
  // The same key press in three forms: the Latin key code, the Cyrillic letter as key code, and no
  // known key code, where only the text "т" tells which key it was.
  const struct {
    int key;
    const char16_t* text;
  } presses[] = {{Qt::Key_N, u"\x0e"}, {0x0422 /* Т */, u"\x0e"}, {Qt::Key_unknown, u"т"}};
  for (const auto& p : presses) {
    // Built by hand so that key code and text can be paired freely, as the table needs.
    QKeyEvent press(QEvent::KeyPress, p.key, Qt::ControlModifier, QString::fromUtf16(p.text));
    QApplication::sendEvent(edit, &press);
    Settle();
  }
  EXPECT_EQ(runs, 3);
  // Without Ctrl the letter is typed, not a shortcut; another letter has none.
  QTest::keyClick(edit, Qt::Key_N);
  QTest::keyClick(edit, Qt::Key_M, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(runs, 3);

  // Ctrl and Shift with a letter is a shortcut of its own, on either layout (Shift writes the
  // capital "Ы" on the key of S): not Ctrl with the letter.
  int shiftedRuns = 0;
  form->SetShortcut("Ctrl+Shift+S", [&shiftedRuns](Control*) { ++shiftedRuns; });
  const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
  // The text is left empty, so the key code alone has to decide. The first two keys run the
  // shortcut; Ctrl+Shift+N belongs to none and must not raise either counter.
  const int shiftedKeys[] = {Qt::Key_S, 0x042B /* Ы */, Qt::Key_N};
  for (const int key : shiftedKeys) {
    QKeyEvent press(QEvent::KeyPress, key, both, QString());
    QApplication::sendEvent(edit, &press);
    Settle();
  }
  EXPECT_EQ(shiftedRuns, 2);
  EXPECT_EQ(runs, 3) << "Ctrl+Shift+N is not Ctrl+N";
}

TEST_F(QtViewTest, MaxLengthLimitsWhatTheUserTypesNotWhatTheProgramSets) {
  FocusByClick(*form->edit1);
  auto* edit = Widget<QLineEdit>(*form->edit1);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "1234567890");
  EXPECT_EQ(form->edit1->Text(), "123456");
  EXPECT_EQ(edit->text(), "123456");

  // Ten characters, past the limit of 6, must reach the widget uncut.
  form->edit1->SetText("0123456789");
  EXPECT_EQ(edit->text(), "0123456789");
  log.clear();
  // With the caret at the end and nothing selected, the x would be an eleventh character, so it is
  // refused without a change being logged.
  edit->end(false);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(form->edit1->Text(), "0123456789");
  EXPECT_EQ(edit->text(), "0123456789");
  EXPECT_TRUE(log.empty());
  // Moves to the start, then extends the selection to the end. Typing over it leaves 10 - 10 + 1 =
  // 1 character, which is within the limit again.
  edit->home(false);
  edit->end(true);
  QTest::keyClicks(edit, "y");  // typed over the whole text
  EXPECT_EQ(form->edit1->Text(), "y");
  EXPECT_EQ(edit->text(), "y");
}

TEST_F(QtViewTest, TypingIntoTheEditOfAnUpDownMovesItsPosition) {
  FocusByClick(*form->number);
  auto* edit = Widget<QLineEdit>(*form->number);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(form->upDown->Position(), 4);
  // 44 is beyond the range 0..5: the nearer end, as headless; the edit shows it once left.
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(form->number->Text(), "44");
  EXPECT_EQ(form->upDown->Position(), 5);
  // Leaving the edit is what replaces "44" with the position's text; until then the user's own
  // text stays.
  QTest::keyClick(edit, Qt::Key_Tab);
  Settle();
  EXPECT_NE(form->ActiveControl(), form->number);
  EXPECT_EQ(form->number->Text(), "5");
  EXPECT_EQ(edit->text(), "5");
}

TEST_F(QtViewTest, TypingAnItemsTextIntoAComboBoxSelectsThatItem) {
  FocusByClick(*form->combo);
  auto* combo = Widget<QComboBox>(*form->combo);
  QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  log.clear();
  QTest::keyClicks(combo->lineEdit(), "three");
  EXPECT_EQ(form->combo->Text(), "three");
  EXPECT_EQ(form->combo->ItemIndex(), 2);
  // One change for each letter typed: "t", "th", "thr", "thre", "three".
  EXPECT_EQ(Count(log, "ComboBox1.Change"), 5);
  // The text is typed where the cursor is, not rewritten under it.
  EXPECT_EQ(combo->currentText(), "three");
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 5);
}

TEST_F(QtViewTest, FocusMovingToAnotherControlRunsTheExitHandler) {
  FocusByClick(*form->edit1);
  EXPECT_EQ(form->ActiveControl(), form->edit1);
  // Clicking into the edit that was active from the start leaves no control, so there is no exit
  // yet.
  EXPECT_FALSE(Logged("Edit1.Exit"));
  FocusByClick(*form->edit2);
  EXPECT_TRUE(Logged("Edit1.Exit"));
  EXPECT_EQ(form->ActiveControl(), form->edit2);
}

TEST_F(QtViewTest, TabMovesTheFocusThroughTheTabStopsInTheToolkitsOrder) {
  FocusByClick(*form->edit2);
  std::vector<Control*> visited;
  for (int i = 0; i < 3; ++i) {
    // Sent to whichever widget has the focus now, because each Tab moves it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    visited.push_back(form->ActiveControl());
  }
  EXPECT_TRUE(Logged("Edit2.Exit"));
  const std::vector<Control*> expected{form->secret, form->combo, form->number};
  EXPECT_EQ(visited, expected);
  // The toolkit's active control and Qt's own focus are kept separately, so both are checked.
  EXPECT_EQ(view->LineEditFor(*form->number), QApplication::focusWidget());
}

// A control put into a group box after the controls that follow the box: its widget is made
// last, yet Tab reaches it right after the box's place, as the toolkit orders it.
class LateInGroupForm : public Form {
 public:
  explicit LateInGroupForm(Application& app) : Form(app, "Form1") {
    SetBounds({10, 10, 300, 200});
    first = Add<Edit>("First", {8, 8, 80, 21});
    auto* group = Add<GroupBox>("GroupBox1", {8, 40, 200, 60});
    after = Add<Edit>("After", {8, 120, 80, 21});
    // Made last but parented to the group: the widgets are made in the order First, After,
    // InGroup, while Tab must go First, InGroup, After.
    inGroup = Add<Edit>("InGroup", *group, {10, 20, 80, 21});
  }
  Edit* first;
  Edit* after;
  Edit* inGroup;
};

// Several rounds, since handling one queued event may post another. The fixture's Settle is out of
// reach for a test that does not derive from it.
void SettleEvents() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

TEST(QtViewTabOrder, IsTheToolkitsOrderNotTheOrderTheWidgetsWereMade) {
  Application app;
  TestPorts ports;
  app.SetPorts(&ports);
  auto& form = app.CreateForm<LateInGroupForm>();
  app.ShowMainForm();
  // Declared after the application it draws, so it is destroyed before it.
  QtView view(app);
  QWidget* window = view.WidgetFor(form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  view.WidgetFor(*form.first)->setFocus(Qt::MouseFocusReason);
  SettleEvents();
  std::vector<Control*> visited;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    SettleEvents();
    visited.push_back(form.ActiveControl());
  }
  // Starting from First, the third Tab wraps round from After to First.
  const std::vector<Control*> expected{form.inGroup, form.after, form.first};
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(form.NextFocusTarget(form.first), form.inGroup);
}

TEST_F(QtViewTest, AnotherWindowTakingTheActivationRunsNoExitHandler) {
  FocusByClick(*form->edit2);
  TestForm& second = app.CreateForm<TestForm>("Form2", log);
  second.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window(second)));
  Settle();
  EXPECT_EQ(app.ActiveForm(), &second);

  view->ActivateAsUser(*form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window(*form)));
  Settle();
  EXPECT_EQ(app.ActiveForm(), form);
  // One activation from the start and one from the return; the log is not cleared in between.
  EXPECT_EQ(Count(log, "Form1.Activate"), 2);
  EXPECT_FALSE(Logged("Edit2.Exit"));
  EXPECT_EQ(form->ActiveControl(), form->edit2);
  EXPECT_EQ(QApplication::focusWidget(), view->LineEditFor(*form->edit2));
}

TEST_F(QtViewTest, ClicksReachTheirHandlers) {
  struct Case {
    Control* control;
    std::function<void(QWidget*)> click;
    std::string logged;
  };
  // Without a position QTest clicks the widget's centre. The check box gets a point near its left
  // edge instead, where its box is drawn.
  auto plain = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
  const Case cases[] = {
      {form->button, plain, "Button1.Click"},
      {form->ok, plain, "BitBtn1.Click"},
      {form->image, plain, "Image1.Click"},
      {form->check,
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); },
       "CheckBox1.Click"},
      {form->label,
       [](QWidget* w) {
         // A double click follows an ordinary one here, and the handler must still run just once.
         QTest::mouseClick(w, Qt::LeftButton);
         QTest::mouseDClick(w, Qt::LeftButton);
         QTest::mouseRelease(w, Qt::LeftButton);
       },
       "Label1.DblClick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    log.clear();
    c.click(view->WidgetFor(*c.control));
    Settle();
    EXPECT_EQ(Count(log, c.logged), 1);
  }
  // The label is clicked after the check box but takes no focus, so the check box is still the
  // active control.
  EXPECT_TRUE(form->check->Checked());
  // A button takes the focus with its click.
  EXPECT_EQ(form->ActiveControl(), form->check);
}

TEST_F(QtViewTest, ClickingAButtonLeavesTheEditFirst) {
  FocusByClick(*form->edit1);
  log.clear();
  QTest::mouseClick(Widget<QWidget>(*form->button), Qt::LeftButton);
  Settle();
  // The order matters: the edit's exit handler has finished with the text before the button's
  // handler runs. Comparing the whole log also rules out further events.
  const std::vector<std::string> expected{"Edit1.Exit", "Button1.Click"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(QApplication::focusWidget(), Widget<QWidget>(*form->button));
}

TEST_F(QtViewTest, TheArrowsOfAnUpDownStepItsPositionWithinItsRange) {
  QAbstractButton* up = view->ArrowFor(*form->upDown, true);
  QAbstractButton* down = view->ArrowFor(*form->upDown, false);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  // The position starts at 2, so three clicks reach 5 and the other two must change nothing.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(form->upDown->Position(), 5);
  EXPECT_EQ(Widget<QLineEdit>(*form->number)->text(), "5");
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(form->upDown->Position(), 4);
  EXPECT_EQ(Widget<QLineEdit>(*form->number)->text(), "4");
  // Clicking an arrow makes the paired edit the active control.
  EXPECT_EQ(form->ActiveControl(), form->number);
}

TEST_F(QtViewTest, TheArrowKeysInTheEditOfAnUpDownStepIt) {
  FocusByClick(*form->number);
  QWidget* edit = view->LineEditFor(*form->number);
  // From 2, one step up gives 3 and two steps down give 1.
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(form->upDown->Position(), 3);
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(form->upDown->Position(), 1);
  EXPECT_EQ(Widget<QLineEdit>(*form->number)->text(), "1");
  // An edit of its own has no position to step.
  FocusByClick(*form->edit2);
  QTest::keyClick(view->LineEditFor(*form->edit2), Qt::Key_Up);
  EXPECT_EQ(form->upDown->Position(), 1);
}

TEST_F(QtViewTest, TheWheelTurnsOnlyTheFocusedComboBox) {
  auto* combo = Widget<QComboBox>(*form->combo);
  auto turn = [combo] {
    // An angle of -120 is one notch towards the user, which selects the next item.
    QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &wheel);
  };
  // Not focused yet, so the selection stays on item 1; the same turn after the click moves it to
  // item 2.
  turn();
  EXPECT_EQ(form->combo->ItemIndex(), 1);
  EXPECT_EQ(combo->currentIndex(), 1);
  FocusByClick(*form->combo);
  turn();
  EXPECT_EQ(form->combo->ItemIndex(), 2);
  EXPECT_TRUE(Logged("ComboBox1.Change"));
}

TEST_F(QtViewTest, MouseMovesOverAnImageReachItsHandlerWithTheirPoint) {
  QWidget* image = Widget<QWidget>(*form->image);
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), image->mapToGlobal(QPointF(30, 40)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(image, &move);
  EXPECT_TRUE(Logged("Image1.Move 30 40"));
}

TEST_F(QtViewTest, EnterPressesTheDefaultButtonAndChoosesNothingInAComboBox) {
  FocusByClick(*form->combo);
  log.clear();
  QTest::keyClick(Widget<QComboBox>(*form->combo)->lineEdit(), Qt::Key_Return);
  // Comparing the whole log shows that the combo box reported no change.
  const std::vector<std::string> expected{"BitBtn1.Click"};
  EXPECT_EQ(log, expected);
}

TEST_F(QtViewTest, InputTheToolkitIgnoresIsPutBackInTheWidget) {
  TestForm& dialog = app.CreateForm<TestForm>("Form2", log);
  QString typed;
  // Starts as true, and the text as empty, so the checks below fail if the modal function never
  // runs.
  bool checked = true;
  ports.modal = [&](Form&) {
    // The main window is not the one taking input while the dialog is up.
    auto* edit = Widget<QLineEdit>(*form->edit1);
    QTest::keyClicks(edit, "Z");
    // Read while the dialog is still up, because the refused input must be undone by then, not
    // only after it closes.
    typed = edit->text();
    auto* box = Widget<QCheckBox>(*form->check);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    checked = box->isChecked();
    return ModalResult::Ok;
  };
  log.clear();
  dialog.ShowModal();
  EXPECT_EQ(typed, "alpha");
  EXPECT_FALSE(checked);
  EXPECT_EQ(form->edit1->Text(), "alpha");
  EXPECT_FALSE(Logged("Edit1.Change"));
  EXPECT_FALSE(Logged("CheckBox1.Click"));
}

TEST_F(QtViewTest, TheCloseBoxHidesAWindowAndClosingTheMainOneEndsTheProgram) {
  TestForm& second = app.CreateForm<TestForm>("Form2", log);
  second.Show();
  Settle();
  bool terminated = false;
  app.OnTerminate = [&] { terminated = true; };

  QCloseEvent closeSecond;
  QCoreApplication::sendEvent(Window(second), &closeSecond);
  EXPECT_FALSE(second.Visible());
  EXPECT_FALSE(Window(second)->isVisible());
  // Hiding a secondary window must not end the program; only the main window's close does.
  EXPECT_FALSE(terminated);

  QCloseEvent closeMain;
  QCoreApplication::sendEvent(Window(*form), &closeMain);
  EXPECT_TRUE(terminated);
  EXPECT_TRUE(Logged("Form1.Destroy"));
  // The form object outlives its Destroy event, so its window can still be looked up here.
  EXPECT_FALSE(Window(*form)->isVisible());
}

TEST_F(QtViewTest, APortErrorWaitsInTheViewInsteadOfCrossingQt) {
  // The fixture's ports answer a file dialog with a PortError, thrown here inside a handler that
  // Qt's event delivery called. Exceptions must not unwind through Qt, so the view holds the error
  // until it is asked for.
  form->button->OnClick = [this](Control*) { app.RunFileDialog({}); };
  QTest::mouseClick(Widget<QWidget>(*form->button), Qt::LeftButton);
  EXPECT_TRUE(view->HasPendingError());
  EXPECT_THROW(view->RethrowPendingError(), PortError);
  // Rethrowing hands the error over once and leaves nothing pending.
  EXPECT_FALSE(view->HasPendingError());
}

}  // namespace
}  // namespace zardi::test
