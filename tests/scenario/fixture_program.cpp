/*
 * Builds a form whose handlers mostly append a short trace to Label3, and wraps it as a program
 * that a scenario can start. The start function makes the main form, then the dialog, and only
 * then shows the main one, so the dialog can already be found by name when a click asks for it.
 * Two message boxes, one at creation if asked for and one at destruction, make a run deal with
 * boxes that no scenario line opened.
 */
#include "fixture_program.h"

#include <vector>

#include "toolkit/controls.h"

namespace zardi::test {

FixtureMain::FixtureMain(Application& app, bool startupMessage)
    : Form(app, "Form1"), startupMessage_(startupMessage) {
  SetCaption("Fixture");
  SetBounds({50, 40, 400, 300});
  Edit1 = Add<Edit>("Edit1", {8, 8, 80, 21});
  Edit1->SetTabStop(true);
  Edit1->SetMaxLength(6);
  Edit1->OnExit = Bind(this, &FixtureMain::Edit1Exit);
  Edit2 = Add<Edit>("Edit2", {8, 36, 40, 21});
  Edit2->SetTabStop(true);
  UpDown1 = Add<UpDown>("UpDown1", {48, 36, 16, 21});
  UpDown1->SetMin(0);
  UpDown1->SetMax(3);
  UpDown1->SetAssociate(Edit2);
  UpDown1->SetPosition(2);
  ComboBox1 = Add<ComboBox>("ComboBox1", {8, 64, 100, 21});
  ComboBox1->SetTabStop(true);
  ComboBox1->SetItems({"north", "south", "east west"});
  // Chosen before OnChange is bound, so setting up the list leaves no "combo" entry in the trace.
  ComboBox1->SetItemIndex(1);
  ComboBox1->OnChange = Bind(this, &FixtureMain::ComboBox1Change);
  CheckBox1 = Add<CheckBox>("CheckBox1", {8, 92, 100, 17});
  CheckBox1->SetCaption("Cup");
  CheckBox1->SetTabStop(true);
  Button1 = Add<Button>("Button1", {120, 8, 75, 25});
  Button1->OnClick = Bind(this, &FixtureMain::Button1Click);
  Button2 = Add<Button>("Button2", {120, 36, 75, 25});
  Button2->OnClick = Bind(this, &FixtureMain::Button2Click);
  GroupBox1 = Add<GroupBox>("GroupBox1", {200, 8, 100, 60});
  // Only the group is disabled. Button3 is placed inside it with no setting of its own, so it is a
  // control blocked through its parent.
  GroupBox1->SetEnabled(false);
  Button3 = Add<Button>("Button3", *GroupBox1, {8, 16, 75, 25});
  Button4 = Add<Button>("Button4", {120, 64, 75, 25});
  Button4->OnClick = Bind(this, &FixtureMain::Button4Click);
  Button5 = Add<Button>("Button5", {120, 92, 75, 25});
  Button5->OnClick = Bind(this, &FixtureMain::Button5Click);
  Label3 = Add<Label>("Label3", {8, 120, 300, 13});
  Label4 = Add<Label>("Label4", {8, 140, 100, 13});
  Label4->SetCaption("Details");
  Label4->OnClick = Bind(this, &FixtureMain::Label4Click);
  Label4->OnDblClick = Bind(this, &FixtureMain::Label4DblClick);
  Image1 = Add<Image>("Image1", {8, 160, 200, 100});
  Image1->OnMouseMove = Bind(this, &FixtureMain::Image1MouseMove);
  OnCreate = Bind(this, &FixtureMain::FormCreate);
  OnDestroy = Bind(this, &FixtureMain::FormDestroy);
}

// Entries are joined with ";" and never cleared: "click" after "exit 12" gives "exit 12;click".
// The first entry gets no separator.
void FixtureMain::Log(const std::string& line) {
  Label3->SetCaption(Label3->Caption().empty() ? line : Label3->Caption() + ";" + line);
}

void FixtureMain::FormCreate(Control*) {
  if (startupMessage_) {
    App().MessageBox("No memo here.\nA new one is started.", "Start", MsgIcon::Information);
  }
}

void FixtureMain::FormDestroy(Control*) { App().MessageBox("Bye", "End", MsgIcon::None); }

void FixtureMain::Edit1Exit(Control*) { Log("exit " + Edit1->Text()); }

void FixtureMain::ComboBox1Change(Control*) { Log("combo " + ComboBox1->Text()); }

// Form2 must exist by now. Nothing here resets the dialog's fields, so accepted and changes carry
// over from one showing to the next.
void FixtureMain::Button1Click(Control*) {
  auto* dialog = static_cast<FixtureDialog*>(App().FindForm("Form2"));
  const zardi::ModalResult r = dialog->ShowModal();
  Log(std::string("modal ") + ModalResultName(r) + " " + dialog->accepted + " changes " +
      std::to_string(dialog->changes));
}

void FixtureMain::Button2Click(Control*) {
  const zardi::ModalResult r = App().MessageDlg("Save the season?", MsgIcon::Confirmation,
                                                {ModalResult::Yes, ModalResult::No});
  Log(std::string("asked ") + ModalResultName(r));
}

void FixtureMain::Button4Click(Control*) {
  FileDialogRequest request;
  request.title = "Open season";
  request.filter = "Season|*.kom";
  const auto path = App().RunFileDialog(request);
  Log(path ? "open " + *path : std::string("open cancelled"));
}

void FixtureMain::Button5Click(Control*) { throw std::runtime_error("'x' is not a number"); }

void FixtureMain::Label4Click(Control*) { Log("click"); }

void FixtureMain::Label4DblClick(Control*) { Log("dblclick"); }

// The white rectangle wipes the mark of the previous move before the new one is drawn. At x = 40
// the ellipse spans 38 to 43, and the text holds double quotes of its own: at "40".
void FixtureMain::Image1MouseMove(Control*, int x, int y) {
  Canvas& canvas = Image1->Canvas();
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
  canvas.SetBrushColor(clRed);
  canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
  canvas.TextOut(x, y, "at \"" + std::to_string(x) + "\"");
}

// The flag is captured by value because start runs after this function has returned. The season
// accessor casts MainForm() to FixtureMain, so it may be called only once start has created that
// form.
ScenarioProgram FixtureProgram(bool startupMessage) {
  ScenarioProgram program;
  program.start = [startupMessage](Application& app) {
    app.SetTitle("fixture");
    app.CreateForm<FixtureMain>(startupMessage);
    app.CreateForm<FixtureDialog>();
    app.ShowMainForm();
  };
  program.season = [](Application& app) -> Season& {
    return static_cast<FixtureMain*>(app.MainForm())->season;
  };
  return program;
}

}  // namespace zardi::test
