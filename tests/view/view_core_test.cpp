/*
 * Drives ViewCore without a window system: a backend whose native windows are mere slots is bound
 * to a small form, and the tests look at what the core does with it. The fixture shows the form
 * and starts the core, which has the backend create each native window and gets it back through
 * Bind. Keystrokes then go in by hand through Key, whose result says whether the toolkit took the
 * key, while the form's handlers note their names in one shared list. The last test checks when
 * native windows come to exist and that a control can be found again from its own.
 */
#include "view/view_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "view/key_map.h"
#include "view/view_backend.h"

namespace zardi::test {
namespace {

// An edit paired with an up-down, a button with none, and an edit inside a hidden panel: the key
// test needs the first two, the native window test the last.
class KeyForm : public Form {
 public:
  explicit KeyForm(Application& app) : Form(app, "Form1") {
    SetBounds({0, 0, 300, 200});
    number = Add<Edit>("Number", {8, 8, 40, 21});
    number->SetTabStop(true);
    upDown = Add<UpDown>("UpDown1", {48, 8, 16, 21});
    upDown->SetMax(5);
    upDown->SetAssociate(number);
    button = Add<Button>("Button1", {80, 8, 75, 25});
    button->SetTabStop(true);
    panel = Add<Panel>("Panel1", {8, 40, 200, 80});
    // Hidden before the core starts, so neither the panel nor the edit in it has a native window
    // until a test shows the panel.
    panel->Hide();
    inPanel = Add<Edit>("InPanel", *panel, {8, 8, 80, 21});
  }
  Edit* number;
  UpDown* upDown;
  Button* button;
  Panel* panel;
  Edit* inPanel;
};

// A backend with no windows: each native window is a slot of its own, and what the core asks of
// the backend is noted.
class FakeBackend : public ViewBackend, public ControlShow, public FormShow {
 public:
  // Set by the fixture after construction, because the core itself is built from this backend; it
  // must be set before Start, since Make goes through it.
  ViewCore* core = nullptr;
  std::vector<std::string> created;
  // Only the addresses matter: each stands for a native window. The vector has its full size from
  // the start and must not grow, or the addresses already bound would dangle; 64 is the most
  // windows a test may create.
  std::vector<int> natives = std::vector<int>(64);

  void CreateForm(Form& form) override { Make(form); }
  void CreateControl(Control& c) override { Make(c); }
  void StackUnder(const Control&, const Control&) override {}
  void SyncFocus(Form&, bool) override {}
  void RequestActivate(Form&) override {}
  void ShowCaption(Control&) override {}
  void ShowEditText(Edit&) override {}
  void ShowBounds(Control&) override {}
  void ShowVisible(Control&) override {}
  void ShowEnabled(Control&) override {}
  void ShowHint(Control&) override {}
  void ShowFont(Control&) override {}
  void ShowColor(Control&) override {}
  void ShowReadOnly(Edit&) override {}
  void ShowPasswordChar(Edit&) override {}
  void ShowItems(ComboBox&) override {}
  void ShowSelection(TextField&, int, int) override {}
  void ShowProgress(ProgressBar&) override {}
  void ShowChecked(CheckBox&) override {}
  void ShowCanvas(Image&) override {}
  void ShowUrl(WebView&) override {}
  void ShowButtonKind(Button&) override {}
  void ShowFormCaption(Form&) override {}
  void ShowFormBounds(Form&) override {}
  void ShowOrHide(Form&) override {}
  void ShowFormEnabled(Form&) override {}
  void ShowFormFont(Form&) override {}
  void ShowFormColor(Form&) override {}
  void ShowBorderStyle(Form&) override {}

 private:
  void Make(Control& c) {
    // The count of names so far picks the slot, so the name is added only afterwards: the form
    // takes slot 0, the next window slot 1.
    core->Bind(c, &natives[created.size()]);
    created.push_back(c.Name());
  }
};

class ViewCoreTest : public ::testing::Test {
 protected:
  ViewCoreTest() {
    app.SetPorts(&ports);
    form = &app.CreateForm<KeyForm>();
    app.ShowMainForm();
    backend.core = &core;
    core.Start();
    form->SetShortcut("F9", [this](Control*) { shortcuts.push_back("F9"); });
    form->SetShortcut("Ctrl+O", [this](Control*) { shortcuts.push_back("Ctrl+O"); });
    form->SetShortcut("Ctrl+Shift+S", [this](Control*) { shortcuts.push_back("Ctrl+Shift+S"); });
    form->button->OnClick = [this](Control*) { shortcuts.push_back("click"); };
  }

  testing::FakePorts ports;
  Application app;
  KeyForm* form = nullptr;
  FakeBackend backend;
  // One backend fills all three roles the core asks for. Declared after the application and the
  // backend, the core is built after them and destroyed before them.
  ViewCore core{app, backend, backend, backend};
  std::vector<std::string> shortcuts;
};

KeyStroke Letter(char32_t ch, bool ctrl, bool shift = false) {
  KeyStroke k;
  k.code = KeyStroke::Code::Letter;
  // Goes through the real mapping, so U'щ' gives the letter 'O' and the Cyrillic cases test it
  // together with the shortcut lookup.
  k.letter = LatinLetterOf(ch);
  k.ctrl = ctrl;
  k.shift = shift;
  return k;
}

KeyStroke Function(int n, bool shift = false) {
  KeyStroke k;
  k.code = KeyStroke::Code::Function;
  k.number = n;
  k.shift = shift;
  return k;
}

TEST(LatinLetterOf, EitherLayoutsLetterOnAKeyIsItsLatinCapital) {
  const struct {
    char32_t typed;
    char latin;
  } keys[] = {{U'o', 'O'}, {U'O', 'O'}, {U'щ', 'O'}, {U'Щ', 'O'}, {U'ф', 'A'},
              {U'я', 'Z'}, {U'Ё', 0},   {U'1', 0},   {U'ж', 0},   {U'\x0f', 0}};
  for (const auto& k : keys) {
    EXPECT_EQ(LatinLetterOf(k.typed), k.latin) << static_cast<unsigned>(k.typed);
  }
}

// The rules every view keeps because the core keeps them: another modifier held makes a key
// none of the toolkit's, Ctrl with a Cyrillic letter is the shortcut of the Latin one on its
// key, Enter on a button clicks it, an arrow in an up-down's edit steps the up-down.
TEST_F(ViewCoreTest, TheKeysMeanWhatTheyMeanInEveryView) {
  const struct {
    const char* name;
    KeyStroke key;
    bool handled;
    std::vector<std::string> ran;
  } cases[] = {
      {"Ctrl+O", Letter(U'o', true), true, {"Ctrl+O"}},
      {"Ctrl+Щ", Letter(U'щ', true), true, {"Ctrl+O"}},
      {"Ctrl+Shift+O, no shortcut", Letter(U'o', true, true), false, {}},
      {"Ctrl+Shift+Ы", Letter(U'ы', true, true), true, {"Ctrl+Shift+S"}},
      {"Ctrl+S, not Ctrl+Shift+S", Letter(U's', true), false, {}},
      {"Ctrl+P, no shortcut", Letter(U'p', true), false, {}},
      {"O alone", Letter(U'o', false), false, {}},
      {"F9", Function(9), true, {"F9"}},
      {"Shift+F9", Function(9, true), false, {}},
      {"F8, no shortcut", Function(8), false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that a shortcut run by an earlier one cannot pass for this one's.
    shortcuts.clear();
    EXPECT_EQ(core.Key(*form->number, c.key), c.handled);
    EXPECT_EQ(shortcuts, c.ran);
  }
  KeyStroke alt = Letter(U'o', true);
  // The same Ctrl+O that ran its shortcut in the table is refused once this is set.
  alt.otherModifier = true;
  EXPECT_FALSE(core.Key(*form->number, alt));

  KeyStroke up;
  up.code = KeyStroke::Code::Up;
  EXPECT_TRUE(core.Key(*form->number, up));
  EXPECT_EQ(form->upDown->Position(), 1);
  EXPECT_FALSE(core.Key(*form->button, up)) << "no up-down goes with a button";

  KeyStroke enter;
  enter.code = KeyStroke::Code::Enter;
  shortcuts.clear();
  EXPECT_TRUE(core.Key(*form->button, enter));
  EXPECT_EQ(shortcuts, std::vector<std::string>{"click"});
  // The keys turned down above, such as Ctrl+P, returned false but do not count as ignored input.
  EXPECT_EQ(core.Inputs().ignored, 0);
}

TEST_F(ViewCoreTest, AHiddenControlGetsItsNativeWindowWhenFirstShown) {
  EXPECT_TRUE(core.Has(*form->number));
  EXPECT_FALSE(core.Has(*form->inPanel));
  // Only the panel is shown, yet the edit inside must get its window too.
  form->panel->Show();
  EXPECT_TRUE(core.Has(*form->panel));
  EXPECT_TRUE(core.Has(*form->inPanel));
  EXPECT_EQ(core.ControlFor(core.NativeOf(*form->inPanel)), form->inPanel);
  EXPECT_EQ(backend.created.front(), "Form1") << "the window before its controls";
}

}  // namespace
}  // namespace zardi::test
