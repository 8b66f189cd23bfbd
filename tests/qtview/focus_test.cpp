#include <QComboBox>
#include <QLineEdit>

#include "fixture.h"
#include "text/convert.h"

namespace zardi::test {
namespace {

// What the user's next keys do to a field depends on how the focus came there: the widgets
// must be typed over exactly where the toolkit says the text is selected.
class QtFocusTest : public QtViewTest {
 protected:
  QLineEdit* Line(const Control& c) const { return view->LineEditFor(c); }
  static void Type(QLineEdit* line, const char* keys) {
    QTest::keyClicks(line, keys);
    Settle();
  }
};

TEST_F(QtFocusTest, TabSelectsTheWholeTextSoTypingReplacesIt) {
  // From Edit2, Tab reaches the password edit, the combo box and the up-down's edit in turn.
  struct Case {
    Control* reached;
    const char* before;
    const char* typed;
  };
  const Case cases[] = {
      {form->secret, "abc", "xy"}, {form->combo, "two", "one"}, {form->number, "2", "4"}};
  FocusByClick(*form->edit2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached->Name());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    ASSERT_EQ(form->ActiveControl(), c.reached);
    EXPECT_EQ(c.reached->Text(), c.before);
    Type(Line(*c.reached), c.typed);
    EXPECT_EQ(c.reached->Text(), c.typed);
    EXPECT_EQ(Line(*c.reached)->text(), QString(c.typed));
  }
}

// The opponent dialog's fault: it came up with the caret before the kept id's last digit, so
// 733 typed over "0" became "7330". Whether the form chose its control or the activation did,
// and when it comes back after another window, the text is typed over.
TEST_F(QtFocusTest, AFormThatOpensOrIsActivatedAgainSelectsItsActiveControlsText) {
  // The main window came up with its first edit's text selected; a click takes that away.
  QLineEdit* first = Line(*form->edit1);
  ASSERT_EQ(first->selectedText(), "alpha");
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, first->height() / 2));
  Settle();
  ASSERT_FALSE(first->hasSelectedText());
  TestForm& dialog = app.CreateForm<TestForm>("Form2", log);
  dialog.SetActiveControl(dialog.number);
  dialog.number->SetText("0");
  dialog.number->SetMaxLength(4);
  dialog.upDown->SetMax(1000);
  dialog.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window(dialog)));
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), Line(*dialog.number));
  EXPECT_EQ(Line(*dialog.number)->selectedText(), "0");
  Type(Line(*dialog.number), "733");
  EXPECT_EQ(dialog.number->Text(), "733");

  // The user brings the main window forward, then the dialog: each is typed over again.
  for (TestForm* window : {form, &dialog}) {
    SCOPED_TRACE(window->Name());
    Control& field = window == form ? static_cast<Control&>(*form->edit1) : *dialog.number;
    view->ActivateAsUser(*window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window(*window)));
    Settle();
    ASSERT_EQ(app.ActiveForm(), window);
    ASSERT_EQ(QApplication::focusWidget(), Line(field));
    const std::string before = field.Text();
    EXPECT_EQ(Line(field)->selectedText().toStdString(), before);
    Type(Line(field), "99");
    EXPECT_EQ(field.Text(), "99");
  }
}

TEST_F(QtFocusTest, AClickPutsTheCaretWhereItLandsAndSelectsNothing) {
  QLineEdit* line = Line(*form->edit2);
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
  Settle();
  ASSERT_EQ(form->ActiveControl(), form->edit2);
  EXPECT_FALSE(line->hasSelectedText());
  Type(line, "x");
  EXPECT_EQ(form->edit2->Text(), "xbeta");
}

// A text that is no number: the exit fails, and the user is to correct the text where it
// is, with one message per attempt to leave.
TEST_F(QtFocusTest, AnExitFailingOnItsTextKeepsTheFocusWithTheTextSelected) {
  form->edit2->OnExit = [this](Control*) {
    log.push_back("Edit2.Exit");
    StrToFloat(form->edit2->Text(), ',');
  };
  QLineEdit* line = Line(*form->edit2);
  FocusByClick(*form->edit2);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  Type(line, "95x");
  log.clear();
  for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    ASSERT_EQ(ports.messages.size(), attempt);
    EXPECT_EQ(ports.messages.back().text, "Значение «95x» не является числом.");
    EXPECT_EQ(form->ActiveControl(), form->edit2);
    EXPECT_EQ(QApplication::focusWidget(), line);
    EXPECT_EQ(line->selectedText(), "95x");
    EXPECT_EQ(log, std::vector<std::string>(attempt, "Edit2.Exit"));
    // Clicking back into the edit is no new attempt.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
    Settle();
    EXPECT_EQ(ports.messages.size(), attempt);
  }
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  Type(line, "95,5");
  QTest::keyClick(line, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(ports.messages.size(), 2u);
  EXPECT_EQ(form->ActiveControl(), form->secret);
  EXPECT_EQ(QApplication::focusWidget(), Line(*form->secret));
}

}  // namespace
}  // namespace zardi::test
