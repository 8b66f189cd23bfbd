/*
 * Changes a form through its toolkit setters and checks that the Qt widgets QtView pairs with its
 * controls follow in place, text, font, colour, state and visibility. Input goes the other way:
 * keys and clicks are sent to the widgets, and the form's ActiveControl() and Text() are read
 * afterwards. Most setter effects are expected in the widget as soon as the call returns, while
 * checks that wait on layout, activation or focus call Settle() first. Several tests turn on when
 * a widget comes into being: a hidden form or control has none until it is shown, and must then
 * catch up with what it was told before.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <utility>

#include "fixture.h"

namespace zardi::test {
namespace {

// Relative to the control's container, as QWidget::geometry() is to the parent widget, so the two
// compare without any mapping.
QRect RectOf(const Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

// The controls of a form itself lie on the inside of its window, which scrolls.
QWidget* ParentWidgetOf(const QtView& view, const Control& c) {
  // A control inside a panel or group box has that container's own widget as its parent; a direct
  // child of the form needs the widget inside the scroll area, not the window.
  if (c.Parent() != &c.OwnerForm()) return view.WidgetFor(*c.Parent());
  auto* scroll = view.WidgetFor(c.OwnerForm())->findChild<QScrollArea*>();
  return scroll != nullptr ? scroll->widget() : nullptr;
}

// The auto-sized label has no row here: its Width() stays 0 while its widget is as wide as the
// text, so comparing the rectangles would fail for it.
TEST_F(QtViewTest, EachKindGetsItsWidgetAtItsControlsPlaceInsideItsContainer) {
  struct Case {
    Control* control;
    std::function<bool(QWidget*)> isKind;
  };
  // The null pointer passed in carries nothing but its type, which decltype reads for the cast.
  // Classes derived from the named one pass as well.
  auto is = [](auto* typed) {
    return [](QWidget* w) { return dynamic_cast<decltype(typed)>(w) != nullptr; };
  };
  const Case cases[] = {
      {form->edit1, is(static_cast<QLineEdit*>(nullptr))},
      {form->secret, is(static_cast<QLineEdit*>(nullptr))},
      {form->combo,
       [](QWidget* w) {
         // With NoInsert, pressing Enter in the edit part adds no item, so the widget's list
         // cannot grow past the one the control holds.
         auto* c = dynamic_cast<QComboBox*>(w);
         return c != nullptr && c->isEditable() && c->insertPolicy() == QComboBox::NoInsert;
       }},
      {form->upDown,
       [](QWidget* w) {
         // Two arrow buttons, not a spin box with an edit of its own.
         return w->findChildren<QToolButton*>().size() == 2 &&
                w->findChildren<QLineEdit*>().isEmpty();
       }},
      {form->check, is(static_cast<QCheckBox*>(nullptr))},
      {form->button, is(static_cast<QPushButton*>(nullptr))},
      {form->ok,
       [](QWidget* w) {
         auto* b = dynamic_cast<QPushButton*>(w);
         return b != nullptr && b->text() == "OK" && !b->icon().isNull();
       }},
      {form->group, is(static_cast<QGroupBox*>(nullptr))},
      {form->inGroup, is(static_cast<QLineEdit*>(nullptr))},
      {form->panel, is(static_cast<QFrame*>(nullptr))},
      {form->progress, is(static_cast<QProgressBar*>(nullptr))},
      {form->image, [](QWidget* w) { return w->hasMouseTracking(); }},
      {form->web, [](QWidget* w) { return w != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    // The lookup has to succeed before anything else in the loop, as the predicates and checks
    // below dereference the result; a null ends the whole test, not just this row.
    QWidget* w = view->WidgetFor(*c.control);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c.isKind(w));
    EXPECT_EQ(w->geometry(), RectOf(*c.control));
    EXPECT_EQ(w->parentWidget(), ParentWidgetOf(*view, *c.control));
    // Qt reports a widget as visible only when its ancestors are shown too, so this covers the
    // containers and the window as well.
    EXPECT_TRUE(w->isVisible());
  }
}

TEST_F(QtViewTest, AnAutoSizedLabelShowsItsWholeTextFromItsPlace) {
  auto* label = Widget<QLabel>(*form->label);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->pos(), QPoint(8, 8));
  // A lower bound rather than an exact width: the advance depends on the font found on the
  // machine, and the label may add a margin of its own.
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("Name:"));

  form->label->SetCaption("A much longer caption");
  EXPECT_EQ(label->text(), "A much longer caption");
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("A much longer caption"));
  // The toolkit keeps the size it was given.
  EXPECT_EQ(form->label->Width(), 0);
}

// The limits are derived from the label's measured width, so they hold for whichever font is in
// use. With a natural width of 30, bounds of 28 must be kept to, whereas bounds of 15 must give a
// label wider than 21.
TEST_F(QtViewTest, ALabelLaidOutForANarrowerFontClosesUpToItsWidthInsteadOfSpreading) {
  auto* label = Widget<QLabel>(*form->inPanel);
  const int natural = label->width();
  // As if the layout had measured the text in a font a little narrower.
  form->inPanel->SetBounds({8, 8, natural - 2, 13});
  EXPECT_LE(label->width(), natural - 2);
  // The caption stays whole, so the narrower width does not come from cutting characters off.
  EXPECT_EQ(label->text(), "inside");
  // Far beyond what closing up the letters can absorb, the label grows.
  form->inPanel->SetBounds({8, 8, natural / 2, 13});
  EXPECT_GT(label->width(), natural / 2 + 6);
}

TEST_F(QtViewTest, TheWindowTakesItsOuterPlaceItsCaptionAndItsBorder) {
  QWidget* w = Window(*form);
  // frameGeometry() counts the window frame in, so the form's bounds are the outer ones, not those
  // of the area that holds the controls.
  EXPECT_EQ(w->frameGeometry(), QRect(10, 10, 400, 300));
  EXPECT_EQ(w->windowTitle(), "Test window");
  // A single border: the user cannot resize it.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());

  form->SetWidth(450);
  EXPECT_EQ(w->frameGeometry().width(), 450);
  // The limits have to move with the width: Qt clamps a resize to the minimum and maximum size,
  // and stale ones would hold the window at 400.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());

  form->SetBorderStyle(BorderStyle::Sizeable);
  EXPECT_NE(w->minimumSize(), w->maximumSize());
  // Qt hides a window when its flags are changed, so a border change made that way has to show it
  // again.
  EXPECT_TRUE(w->isVisible());
}

// A window the user can resize scrolls its controls into view once made smaller than they
// reach, and drops the bars grown back; a fixed one has none, and a control moved further out
// takes the reach with it.
TEST_F(QtViewTest, AResizableWindowMadeSmallerThanItsControlsScrollsThemIntoView) {
  QWidget* w = Window(*form);
  auto* scroll = w->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // Gives the horizontal bar first, then the vertical one. Settle() comes first because Qt may put
  // off the layout that decides on the bars until events are processed.
  const auto bars = [scroll] {
    Settle();
    return std::make_pair(scroll->horizontalScrollBar()->isVisible(),
                          scroll->verticalScrollBar()->isVisible());
  };
  const QSize full = w->size();
  EXPECT_EQ(bars(), std::make_pair(false, false));

  form->SetBorderStyle(BorderStyle::Sizeable);
  // With room below for the bar across.
  const QSize tall = full + QSize(0, 40);
  // The bar across takes its height from the viewport. Without the 40 extra pixels it could hide
  // the lower edge of the content and so call up the second bar too.
  w->resize(150, tall.height());
  EXPECT_EQ(bars(), std::make_pair(true, false));
  w->resize(150, 100);
  EXPECT_EQ(bars(), std::make_pair(true, true));
  // The far corner is reached: the last control's widget comes into the view.
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  // The part of the content now in view, in the content's own coordinates: the viewport's top left
  // corner mapped into the scrolled widget, with the viewport's size.
  const QRect seen(scroll->widget()->mapFrom(scroll->viewport(), QPoint(0, 0)),
                   scroll->viewport()->size());
  // QRect::right() is left + width - 1, hence the 1: a view 150 wide starting at 250 has right()
  // 399 and ends at 400. Scrolled fully, that edge must meet the content's minimum width.
  EXPECT_EQ(seen.right() + 1, scroll->widget()->minimumWidth());
  EXPECT_EQ(seen.bottom() + 1, scroll->widget()->minimumHeight());
  w->resize(tall);
  EXPECT_EQ(bars(), std::make_pair(false, false));

  // Moves the button wholly past the right edge, so the content has to reach its left edge, its
  // width and 8 pixels more: for a full width of 390 that is 390 + 40 + 60 + 8 = 498. Its height
  // still fits, so the vertical bar stays away.
  form->button->SetBounds({full.width() + 40, 40, 60, 22});
  EXPECT_EQ(bars(), std::make_pair(true, false));
  EXPECT_EQ(scroll->widget()->minimumWidth(), full.width() + 40 + 60 + 8);

  form->SetBorderStyle(BorderStyle::Single);
  w->resize(150, 100);
  // The button still reaches past the former width, so the missing bars come from the border style
  // and not from a shorter reach.
  EXPECT_EQ(bars(), std::make_pair(false, false));
}

TEST_F(QtViewTest, AFormCreatedAfterTheViewGetsItsWindowAndShowsWhenShown) {
  TestForm& second = app.CreateForm<TestForm>("Form2", log);
  // Asking the view for the window is enough to have it built, although the form has not been
  // shown yet; being built and being visible are separate states.
  QWidget* w = Window(second);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(view->WidgetFor(*second.inGroup), nullptr);
  EXPECT_FALSE(w->isVisible());
  second.Show();
  Settle();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  second.Hide();
  EXPECT_FALSE(w->isVisible());
}

// Searches Qt's own list of top-level widgets, which includes hidden ones. Asking the view instead
// would build the window and so spoil a check that there is none yet.
bool HasWindowNamed(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return true;
  }
  return false;
}

// A hidden form's window is built when the form is first shown, with everything the program
// told its controls before.
TEST_F(QtViewTest, AHiddenFormGetsItsWindowWhenShownWithWhatItWasToldMeanwhile) {
  TestForm& second = app.CreateForm<TestForm>("Form2", log);
  EXPECT_FALSE(HasWindowNamed("Form2"));
  second.edit1->SetText("typed");
  second.label->SetCaption("a longer caption than before");
  second.label->SetFontColor(clRed);
  second.combo->SetItemIndex(1);
  EXPECT_FALSE(HasWindowNamed("Form2"));

  second.Show();
  Settle();
  // Has to come before Window(second), which would build a missing window itself and hide the fact
  // that Show() had not.
  ASSERT_TRUE(HasWindowNamed("Form2"));
  EXPECT_TRUE(Window(second)->isVisible());
  EXPECT_EQ(Widget<QLineEdit>(*second.edit1)->text(), "typed");
  auto* label = Widget<QLabel>(*second.label);
  EXPECT_EQ(label->text(), "a longer caption than before");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
  // Measured once built: as wide as the same caption on the window built at start.
  form->label->SetCaption("a longer caption than before");
  EXPECT_EQ(label->width(), Widget<QLabel>(*form->label)->width());
  EXPECT_EQ(Widget<QComboBox>(*second.combo)->currentIndex(), 1);
}

// A hidden control gets its widget, and what is in it theirs, when it is first shown: in its
// place among its siblings, in the tab order, with what it was told meanwhile.
TEST_F(QtViewTest, AHiddenControlGetsItsWidgetWhenShownInItsPlaceAndTabOrder) {
  // Keeps the first form's window from holding the keyboard focus that the Tab key step below
  // needs in the second.
  form->Hide();
  TestForm& second = app.CreateForm<TestForm>("Form2", log);
  second.panel->SetVisible(false);
  second.secret->SetVisible(false);
  second.Show();
  Settle();
  QWidget* window = Window(second);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->findChild<QWidget*>("Panel1"), nullptr);
  // This label was not hidden itself; it has no widget because its container has none.
  EXPECT_EQ(window->findChild<QWidget*>("InPanel"), nullptr);
  EXPECT_EQ(window->findChild<QWidget*>("Secret"), nullptr);
  second.inPanel->SetCaption("told while hidden");

  second.panel->SetVisible(true);
  auto* panel = window->findChild<QWidget*>("Panel1");
  auto* inside = window->findChild<QLabel*>("InPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(inside, nullptr);
  // No Settle() in between: the panel's widget and those inside it must exist and be shown by the
  // time SetVisible() returns.
  EXPECT_TRUE(inside->isVisible());
  EXPECT_EQ(inside->text(), "told while hidden");
  EXPECT_EQ(panel->geometry(), RectOf(*second.panel));
  // Below the controls made after it, as if it had been made with them.
  const QObjectList stack = panel->parentWidget()->children();
  // For widgets, children() runs from the bottom of the stack to the top. A panel simply added
  // last would get the highest index, lie over Image1 and fail this check.
  EXPECT_LT(stack.indexOf(panel), stack.indexOf(window->findChild<QWidget*>("Image1")));
  EXPECT_GT(stack.indexOf(panel), stack.indexOf(window->findChild<QWidget*>("GroupBox1")));

  second.secret->SetVisible(true);
  FocusByClick(*second.edit2);
  // A widget created late goes to the end of Qt's focus chain unless it is put in its place, so
  // Tab from Edit2 reaches the password edit only if the chain was mended. ActiveControl() then
  // shows that the toolkit learned of the move.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Settle();
  EXPECT_EQ(second.ActiveControl(), second.secret);
  EXPECT_EQ(Widget<QLineEdit>(*second.secret)->displayText(), "###");
}

// A control whose font and colours equal its container's takes them from it; when the
// container's change, the control keeps its own.
TEST_F(QtViewTest, AControlKeepsItsOwnFontAndColourWhenItsContainersChange) {
  auto* inside = Widget<QLabel>(*form->inPanel);
  const QFont before = inside->font();
  const QColor text = inside->palette().color(QPalette::WindowText);

  // Qt hands a parent's font and palette on to children that have not set their own. A label
  // relying on that would turn red, bold and 15 pixels high along with the panel here.
  form->panel->SetFontColor(clRed);
  form->panel->SetFontBold(true);
  form->panel->SetFontHeight(-15);
  EXPECT_EQ(inside->palette().color(QPalette::WindowText), text);
  EXPECT_EQ(inside->font(), before);
  EXPECT_EQ(Widget<QWidget>(*form->panel)->palette().color(QPalette::WindowText),
            QColor(0xFF, 0, 0));

  form->SetFontColor(clBlue);
  form->SetFontHeight(-14);
  // The same rule one level up: the form goes to 14 pixels, the edit directly on it stays at 11.
  EXPECT_EQ(Widget<QWidget>(*form->edit1)->font().pixelSize(), 11);
  EXPECT_EQ(Widget<QWidget>(*form->label)->palette().color(QPalette::WindowText), text);

  // Given the container's look itself, it still shows it after the container changes back.
  form->inPanel->SetFontColor(clRed);
  // The label was set to red while the panel was red as well, so the setting made no visible
  // difference then; it must still count as the label's own once the panel's red is gone.
  form->panel->SetFontColor(clWindowText);
  EXPECT_EQ(inside->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

// The rows share one form and run in order, so a row sees what earlier ones left: the combo box
// has three items, then two, then a text that is neither. Each change is checked with no Settle()
// in between, so it must reach the widget within the setter call.
TEST_F(QtViewTest, ProgramChangesReachTheirWidgets) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"edit text", [&] { form->edit1->SetText("a much longer text"); },
       [&] { return Widget<QLineEdit>(*form->edit1)->text() == "a much longer text"; }},
      {"combo item", [&] { form->combo->SetItemIndex(2); },
       [&] {
         auto* c = Widget<QComboBox>(*form->combo);
         return c->currentIndex() == 2 && c->currentText() == "three";
       }},
      {"combo items",
       [&] {
         form->combo->SetItems({"x", "y"});
       },
       [&] {
         auto* c = Widget<QComboBox>(*form->combo);
         return c->count() == 2 && c->itemText(1) == "y";
       }},
      {"combo text", [&] { form->combo->SetText("free text"); },
       [&] {
         auto* c = Widget<QComboBox>(*form->combo);
         // A text that matches no item leaves nothing selected, which Qt reports as index -1.
         return c->currentText() == "free text" && c->currentIndex() == -1;
       }},
      {"up-down writes its edit", [&] { form->upDown->SetPosition(4); },
       [&] { return Widget<QLineEdit>(*form->number)->text() == "4"; }},
      {"check box", [&] { form->check->SetChecked(true); },
       [&] { return Widget<QCheckBox>(*form->check)->isChecked(); }},
      {"caption", [&] { form->button->SetCaption("Again"); },
       [&] { return Widget<QPushButton>(*form->button)->text() == "Again"; }},
      {"group caption", [&] { form->group->SetCaption("Manual"); },
       [&] { return Widget<QGroupBox>(*form->group)->title() == "Manual"; }},
      {"disabled", [&] { form->edit2->SetEnabled(false); },
       [&] { return !Widget<QWidget>(*form->edit2)->isEnabled(); }},
      {"hidden", [&] { form->button->Hide(); },
       [&] { return !Widget<QWidget>(*form->button)->isVisible(); }},
      {"read-only", [&] { form->edit2->SetReadOnly(true); },
       [&] { return Widget<QLineEdit>(*form->edit2)->isReadOnly(); }},
      {"hint shown",
       [&] {
         form->edit1->SetHint("Max. 12000");
         form->edit1->SetShowHint(true);
       },
       [&] { return Widget<QWidget>(*form->edit1)->toolTip() == "Max. 12000"; }},
      {"hint with blanks",
       [&] {
         // The double blank and the trailing one must both arrive unchanged in the tool tip.
         form->check->SetHint("two  blanks ");
         form->check->SetShowHint(true);
       },
       [&] { return Widget<QWidget>(*form->check)->toolTip() == "two  blanks "; }},
      {"hint not shown", [&] { form->edit2->SetHint("hidden hint"); },
       [&] { return Widget<QWidget>(*form->edit2)->toolTip().isEmpty(); }},
      {"bold italic underline",
       [&] {
         form->label->SetFontBold(true);
         form->label->SetFontItalic(true);
         form->label->SetFontUnderline(true);
       },
       [&] {
         const QFont f = Widget<QWidget>(*form->label)->font();
         return f.bold() && f.italic() && f.underline();
       }},
      {"font height", [&] { form->label->SetFontHeight(-13); },
       [&] { return Widget<QWidget>(*form->label)->font().pixelSize() == 13; }},
      {"font colour", [&] { form->label->SetFontColor(clRed); },
       [&] {
         return Widget<QWidget>(*form->label)->palette().color(QPalette::WindowText) ==
                QColor(0xFF, 0, 0);
       }},
      {"edit colour", [&] { form->edit2->SetColor(clHighlight); },
       [&] {
         // Base is the palette role a line edit paints its background with; a label's text uses
         // WindowText, as in the row above.
         return Widget<QWidget>(*form->edit2)->palette().color(QPalette::Base) ==
                QColor::fromRgb(clHighlight.Rgb());
       }},
      {"progress", [&] { form->progress->SetPosition(7); },
       [&] { return Widget<QProgressBar>(*form->progress)->value() == 7; }},
      {"place",
       [&] {
         form->button->SetBounds({300, 40, 60, 22});
       },
       [&] { return Widget<QWidget>(*form->button)->geometry() == QRect(300, 40, 60, 22); }},
      {"window caption", [&] { form->SetCaption("Renamed"); },
       [&] { return Window(*form)->windowTitle() == "Renamed"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(c.shown());
  }
}

TEST_F(QtViewTest, APasswordEditShowsOneHashPerCharacter) {
  auto* edit = Widget<QLineEdit>(*form->secret);
  // Compared with the toolkit's own DisplayText() first, so that both sides mask alike, and then
  // with the literal text.
  EXPECT_EQ(edit->displayText(), QString::fromStdString(form->secret->DisplayText()));
  EXPECT_EQ(edit->displayText(), "###");
  form->secret->SetText("hello");
  EXPECT_EQ(edit->displayText(), "#####");
  // A zero character means no masking, so the text itself appears.
  form->secret->SetPasswordChar('\0');
  EXPECT_EQ(edit->displayText(), "hello");
}

TEST_F(QtViewTest, TheWindowsAreSetInTheFontTheyWereDesignedIn) {
  // QFontInfo describes the font Qt really found, whereas QFont would just repeat the family asked
  // for, so a silent substitution shows up here.
  const QFontInfo info(Widget<QWidget>(*form->edit1)->font());
  EXPECT_TRUE(info.family() == "MS Sans Serif" || info.family() == "Liberation Sans")
      << info.family().toStdString();
  EXPECT_EQ(info.pixelSize(), 11);
}

TEST_F(QtViewTest, ADisabledGroupBoxMakesItsControlsLookDisabledAndTakeNoInput) {
  form->group->SetEnabled(false);
  auto* edit = Widget<QLineEdit>(*form->inGroup);
  EXPECT_FALSE(edit->isEnabled());
  // Disabling a parent disables its children in Qt but leaves their focus policy alone, so the
  // policy has to be changed separately, and given back when the group is enabled again.
  EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);

  QTest::keyClicks(edit, "xyz");
  QTest::mouseClick(edit, Qt::LeftButton);
  Settle();
  // Both sides are checked: neither the widget's text nor the control's may have taken the typed
  // letters.
  EXPECT_EQ(edit->text(), "grouped");
  EXPECT_EQ(form->inGroup->Text(), "grouped");
  EXPECT_NE(form->ActiveControl(), form->inGroup);

  form->group->SetEnabled(true);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_NE(edit->focusPolicy(), Qt::NoFocus);
  // A control locked on its own stays locked when its group is unlocked.
  form->inGroup->SetEnabled(false);
  form->group->SetEnabled(false);
  // Enabling the group must restore each control's own state rather than enable whatever is inside
  // it.
  form->group->SetEnabled(true);
  EXPECT_FALSE(edit->isEnabled());
}

// A long figure set by the program shows from its start in a field the user is not in.
TEST_F(QtViewTest, ATextSetByTheProgramShowsFromItsStart) {
  form->edit2->SetText("93,795625 and more text than the field can show at once");
  Settle();
  auto* line = static_cast<QLineEdit*>(view->WidgetFor(*form->edit2));
  // QLineEdit::setText() leaves the cursor at the end, and the field scrolls to keep the cursor in
  // view, so the start of a long text shows only once the cursor is moved back to 0.
  EXPECT_EQ(line->cursorPosition(), 0);
}

}  // namespace
}  // namespace zardi::test
