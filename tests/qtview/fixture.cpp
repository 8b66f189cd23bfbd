/*
 * Builds the window that the view tests act on and brings it up. TestForm wires its controls'
 * events to append entries to one log owned by the fixture, and QtViewTest shows that form, lays a
 * QtView over the application and waits until the window is active. Tests then act on the Qt
 * widgets and compare the toolkit's state and the log.
 */
#include "fixture.h"

#include <QLineEdit>
#include <algorithm>

namespace zardi::test {

// Control entries carry no form name, so two TestForms sharing a log cannot be told apart by them;
// Activate and Destroy can. The creation order matters too, as tests expect Tab to go from Edit2
// to Secret, ComboBox1 and Number.
TestForm::TestForm(Application& app, std::string name, std::vector<std::string>& log)
    : Form(app, std::move(name)), log_(log) {
  SetBounds({10, 10, 400, 300});
  SetCaption("Test window");
  SetBorderStyle(BorderStyle::Single);
  OnActivate = Note(Name() + ".Activate");
  OnDestroy = Note(Name() + ".Destroy");

  label = Add<Label>("Label1", {8, 8, 0, 0});
  label->SetCaption("Name:");
  label->OnClick = Note("Label1.Click");
  label->OnDblClick = Note("Label1.DblClick");

  edit1 = Add<Edit>("Edit1", {70, 4, 100, 21});
  // The text is set before OnChange is attached, so building the form logs no change here.
  edit1->SetText("alpha");
  edit1->SetMaxLength(6);
  edit1->OnChange = Note("Edit1.Change");
  edit1->OnExit = Note("Edit1.Exit");

  edit2 = Add<Edit>("Edit2", {180, 4, 100, 21});
  edit2->SetText("beta");
  edit2->OnExit = Note("Edit2.Exit");

  secret = Add<Edit>("Secret", {290, 4, 80, 21});
  secret->SetPasswordChar('#');
  secret->SetText("abc");

  combo = Add<ComboBox>("ComboBox1", {8, 32, 100, 21});
  combo->SetItems({"one", "two", "three"});
  combo->SetItemIndex(1);
  combo->OnChange = Note("ComboBox1.Change");

  number = Add<Edit>("Number", {120, 32, 40, 21});
  number->OnChange = Note("Number.Change");
  upDown = Add<UpDown>("UpDown1", {160, 32, 16, 21});
  upDown->SetMin(0);
  upDown->SetMax(5);
  upDown->SetPosition(2);
  // Number gets no text of its own; tied to the up-down, it shows the position, 2.
  upDown->SetAssociate(number);

  check = Add<CheckBox>("CheckBox1", {190, 34, 80, 17});
  check->SetCaption("Check");
  check->OnClick = Note("CheckBox1.Click");

  button = Add<Button>("Button1", {290, 30, 75, 25});
  button->SetCaption("Press");
  button->OnClick = Note("Button1.Click");

  group = Add<GroupBox>("GroupBox1", {8, 60, 180, 80});
  group->SetCaption("Group");
  inGroup = Add<Edit>("InGroup", *group, {10, 20, 80, 21});
  inGroup->SetText("grouped");
  inGroup->OnChange = Note("InGroup.Change");

  panel = Add<Panel>("Panel1", {200, 60, 180, 80});
  inPanel = Add<Label>("InPanel", *panel, {8, 8, 0, 0});
  inPanel->SetCaption("inside");

  image = Add<Image>("Image1", {8, 150, 100, 100});
  image->OnClick = Note("Image1.Click");
  image->OnMouseMove = [this](Control* sender, int x, int y) {
    log_.push_back(sender->Name() + ".Move " + std::to_string(x) + " " + std::to_string(y));
  };

  progress = Add<ProgressBar>("ProgressBar1", {120, 150, 100, 17});
  progress->SetMax(10);

  web = Add<WebView>("WebView1", {120, 180, 100, 50});

  ok = Add<BitBtn>("BitBtn1", {290, 250, 75, 25});
  ok->SetGlyphKind(BitBtnKind::Ok);
  ok->OnClick = Note("BitBtn1.Click");
}

// The event text is captured by value because the handler outlives this call. The log is reached
// through the form's reference, so it must outlive the form.
NotifyEvent TestForm::Note(const std::string& event) {
  return [this, event](Control*) { log_.push_back(event); };
}

QtViewTest::QtViewTest() {
  app.SetTitle("Test");
  app.SetPorts(&ports);
  form = &app.CreateForm<TestForm>("Form1", log);
  app.ShowMainForm();
  // The view comes after the main form is shown, and Window below needs it.
  view = std::make_unique<QtView>(app);
  QWidget* window = Window(*form);
  window->activateWindow();
  // A fatal assertion cannot be used in a constructor, so a failure is recorded and the test goes
  // on.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  Settle();
}

// The view goes while the application and forms it draws still exist.
QtViewTest::~QtViewTest() { view.reset(); }

void QtViewTest::Settle() {
  // Handling one event can queue another, hence several passes.
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

void QtViewTest::FocusByClick(const Control& c) {
  QWidget* w = c.Kind() == ControlKind::Edit ? view->LineEditFor(c) : view->WidgetFor(c);
  w->setFocus(Qt::MouseFocusReason);
  Settle();
}

bool QtViewTest::Logged(const std::string& entry) const {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

}  // namespace zardi::test
