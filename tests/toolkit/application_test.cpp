/*
 * Drives one application through simulated clicks, typing and activation, and checks which
 * handlers run, what the message boxes show and which form is active afterwards. The fixture tests
 * share a setup with fake ports and a main form already on screen. They attach handlers that write
 * to the log or throw, act as the user, then compare the log, the recorded messages and the state
 * of the forms. Order matters: a handler hears only what happens after it is attached, and logs or
 * messages left from set-up are cleared before the part under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace zardi::test {
namespace {

// The base constructor has already created and shown the main form, so both controls are added to
// a live, active window.
class ApplicationTest : public ToolkitTest {
 protected:
  ApplicationTest() {
    button = main->Add<Button>("Button4");
    edit = main->Add<Edit>("Edit42");
  }
  Button* button = nullptr;
  Edit* edit = nullptr;
};

TEST_F(ApplicationTest, AThrowingHandlerIsShownAsAnErrorWithAFullStop) {
  struct Case {
    std::string message;
    std::string shown;
  };
  // A full stop is added unless the text is empty or already ends in one. No other ending counts,
  // so "Why?" becomes "Why?.", and a trailing blank is kept with the stop after it.
  const Case cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Done.", "Done."},
      {"Why?", "Why?."},
      {"Stop!", "Stop!."},
      {"ends in a blank ", "ends in a blank ."},
      {"Строка", "Строка."},
      {"", ""},
  };
  for (const Case& c : cases) {
    ports.messages.clear();
    button->OnClick = Throw(c.message);
    // True although the handler throws: the exception ends in the message box and does not reach
    // the caller.
    EXPECT_TRUE(app.UserClick(*button));
    // Must be an ASSERT, because the next line indexes the first message and would read past an
    // empty vector.
    ASSERT_EQ(ports.messages.size(), 1u) << c.message;
    const MessageRequest& m = ports.messages[0];
    EXPECT_EQ(m.text, c.shown);
    EXPECT_EQ(m.icon, MsgIcon::Error);
    EXPECT_EQ(m.title, "Zardi");
    EXPECT_EQ(m.buttons, (std::vector<ModalResult>{ModalResult::Ok}));
  }
}

// What the program exits with: its own code when its life ended as planned; 1 when something
// escaped, after the error box (or without one when there is nothing left to show it with).
TEST_F(ApplicationTest, ALifeThatThrowsIsShownAndEndsWithOne) {
  struct Case {
    const char* name;
    std::function<void()> life;
    bool withPorts;
    int exitCode;
    std::vector<std::string> shown;
  };
  // An escaping exception outranks the code the life has set: code 0 followed by a throw still
  // gives 1. A thrown int carries no message, so its box is shown with an empty text.
  const Case cases[] = {
      {"ends", [] {}, true, 0, {}},
      {"sets its code", [this] { app.SetExitCode(3); }, true, 3, {}},
      {"throws",
       [] { throw std::runtime_error("start-up failed"); },
       true,
       1,
       {"start-up failed."}},
      {"throws after setting a code",
       [this] {
         app.SetExitCode(0);
         throw std::runtime_error("Сезон не открыт");
       },
       true,
       1,
       {"Сезон не открыт."}},
      {"throws no exception", [] { throw 7; }, true, 1, {""}},
      {"throws with no box to show it", [] { throw std::runtime_error("x"); }, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ports.messages.clear();
    // The cases share one application, so each starts from code 0; otherwise the 3 set by the
    // second case could leak into a later one.
    app.SetExitCode(0);
    app.SetPorts(c.withPorts ? &ports : nullptr);
    EXPECT_EQ(app.Run(c.life), c.exitCode);
    EXPECT_EQ(ports.MessageTexts(), c.shown);
  }
  app.SetPorts(&ports);
}

// The throw starts in OnChange, passes out through SetText and ends OnClick too, yet produces a
// single box. The edit keeps "x1" because the text is stored before its handler runs.
TEST_F(ApplicationTest, TheHandlerStopsWhatItStoredStaysAndTheProgramGoesOn) {
  int stored = 0;
  edit->OnChange = [&](Control*) {
    stored = 1;
    throw std::runtime_error("'" + edit->Text() + "' is not a valid integer value");
  };
  button->OnClick = [&](Control*) {
    edit->SetText("x1");  // its handler throws through this one
    stored = 2;           // never reached
  };
  app.UserClick(*button);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(edit->Text(), "x1");
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "'x1' is not a valid integer value.");

  edit->OnChange = nullptr;
  button->OnClick = Note("click");
  app.UserClick(*button);
  EXPECT_EQ(log, (std::vector<std::string>{"click:Button4"}));
}

TEST_F(ApplicationTest, ExceptionsOfOtherKindsAreShownWithAnEmptyText) {
  button->OnClick = [](Control*) { throw 42; };
  app.UserClick(*button);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "");
}

// The one kind of exception here that UserClick lets through to its caller, instead of turning it
// into a message box.
TEST_F(ApplicationTest, APortFailureIsNotShownButEndsTheRun) {
  auto* dialog = main->AddFileDialog("OpenDialog1", FileDialog::Kind::Open);
  button->OnClick = [dialog](Control*) { dialog->Execute(); };
  EXPECT_THROW(app.UserClick(*button), PortError);
  EXPECT_TRUE(ports.messages.empty());
}

// OnCreate is attached inside the constructor, in time for CreateForm to run it. Its failure
// neither unregisters the form nor changes which form is the main one.
TEST_F(ApplicationTest, ErrorInOnCreateIsShownAndCreationGoesOn) {
  struct Failing : Form {
    explicit Failing(Application& app) : Form(app, "Form2") {
      OnCreate = [](Control*) { throw std::runtime_error("no season"); };
    }
  };
  Failing& form = app.CreateForm<Failing>();
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "no season.");
  EXPECT_EQ(app.FindForm("Form2"), &form);
  EXPECT_EQ(app.MainForm(), main);
}

// A name without a dot is looked up among the main form's controls and the forms themselves; with
// a dot, the first part picks the form.
TEST_F(ApplicationTest, FindsControlsByPath) {
  auto& second = app.CreateForm<Window>("Form3");
  Edit* edit2 = second.Add<Edit>("Edit2");
  EXPECT_EQ(app.Find("Edit42"), edit);
  EXPECT_EQ(app.Find("Form3.Edit2"), edit2);
  EXPECT_EQ(app.Find("Form1.Edit42"), edit);
  EXPECT_EQ(app.Find("Form3"), &second);
  EXPECT_EQ(app.Find("Edit2"), nullptr);  // not on the main form
  EXPECT_EQ(app.Find("Form9.Edit2"), nullptr);
}

// Activation: the main form at start, again when the user comes back to it from another
// window, and when the window in front of it goes away.
TEST_F(ApplicationTest, OnActivateRunsWhenAFormBecomesTheActiveOne) {
  main->OnActivate = Note("activate");
  auto& setup = app.CreateForm<Window>("Form3");
  setup.OnActivate = Note("activate3");
  Button* ok = setup.Add<Button>("Button1");
  ok->OnClick = [&setup](Control*) { setup.Close(); };

  EXPECT_TRUE(app.UserActivate(*main));  // already active: nothing
  setup.Show();
  EXPECT_EQ(app.ActiveForm(), &setup);
  EXPECT_TRUE(app.UserActivate(*main));
  // Adds two log entries: Form3 becomes active before its button's handler runs, then closing it
  // hands activation back to the main form.
  app.UserClick(*ok);  // the user clicks into Form3, which closes it
  EXPECT_FALSE(setup.Visible());
  EXPECT_FALSE(app.UserActivate(setup));  // hidden
  EXPECT_EQ(log, (std::vector<std::string>{"activate3:Form3", "activate:Form1", "activate3:Form3",
                                           "activate:Form1"}));
}

TEST_F(ApplicationTest, InputIntoAnInactiveFormActivatesItFirst) {
  auto& setup = app.CreateForm<Window>("Form3");
  setup.Show();
  // Logs the edit's text at the moment of activation. It is still empty, which shows that the form
  // is activated before "9000" is stored.
  main->OnActivate = [&](Control*) { log.push_back("activate, text " + edit->Text()); };
  edit->OnChange = Note("change");
  app.UserMouseMove(*edit, 1, 1);  // moving over it activates nothing
  app.UserType(*edit, "9000");
  app.UserType(*edit, "9001");
  EXPECT_EQ(log, (std::vector<std::string>{"activate, text ", "change:Edit42", "change:Edit42"}));
}

TEST_F(ApplicationTest, ClosingTheMainFormRunsDestroyHandlersLastFormFirst) {
  auto& second = app.CreateForm<Window>("Form2");
  main->OnDestroy = Note("destroy");
  second.OnDestroy = Note("destroy");
  // Would add an entry if Form2 became active while the main form closes; the expected log has
  // none. The entry from Show itself is cleared below.
  second.OnActivate = Note("activate");
  second.Show();
  log.clear();
  bool told = false;
  app.OnTerminate = [&] { told = true; };
  EXPECT_TRUE(app.UserClose(*main));
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(told);
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(second.Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"destroy:Form2", "destroy:Form1"}));
}

TEST_F(ApplicationTest, ClosingAnotherFormOnlyHidesIt) {
  auto& second = app.CreateForm<Window>("Form2");
  second.OnDestroy = Note("destroy");
  second.Show();
  app.UserClose(second);
  EXPECT_FALSE(second.Visible());
  EXPECT_FALSE(app.Terminated());
  EXPECT_EQ(app.ActiveForm(), main);
  EXPECT_TRUE(log.empty());
}

// Five calls give three reports: the repeated "1" and the colour the edit already has are dropped.
// A form's own change names it as both form and control, hence "Form1.Form1".
TEST_F(ApplicationTest, ObserverHearsRealChangesOnly) {
  std::vector<std::string> heard;
  app.SetObserver([&](const Change& c) {
    heard.push_back(c.form->Name() + "." + c.control->Name() + " " +
                    std::to_string(static_cast<int>(c.prop)));
  });
  edit->SetText("1");
  edit->SetText("1");
  edit->SetColor(clWindow);  // its colour already
  edit->SetColor(clHighlight);
  main->SetWidth(642);
  const auto text = std::to_string(static_cast<int>(Prop::Text));
  const auto color = std::to_string(static_cast<int>(Prop::Color));
  const auto bounds = std::to_string(static_cast<int>(Prop::Bounds));
  EXPECT_EQ(heard, (std::vector<std::string>{"Form1.Edit42 " + text, "Form1.Edit42 " + color,
                                             "Form1.Form1 " + bounds}));
}

// The caption and the "x" set in the constructor go unreported. Created comes before OnCreate
// runs, so the "y" set there is heard as an ordinary text change.
TEST_F(ApplicationTest, ANewFormIsAnnouncedOnceWithoutItsSetUp) {
  std::vector<Prop> heard;
  app.SetObserver([&](const Change& c) {
    if (c.form->Name() == "Form2") heard.push_back(c.prop);
  });
  struct Second : Form {
    explicit Second(Application& app) : Form(app, "Form2") {
      SetCaption("Отчёт");
      Add<Edit>("Edit1")->SetText("x");
      OnCreate = [this](Control*) { FindControl("Edit1")->SetText("y"); };
    }
  };
  app.CreateForm<Second>();
  EXPECT_EQ(heard, (std::vector<Prop>{Prop::Created, Prop::Text}));
}

TEST_F(ApplicationTest, MessageDlgIsTitledWithTheApplication) {
  // The answer must be queued before the call, since MessageDlg returns it directly.
  ports.messageAnswers.push_back(ModalResult::No);
  EXPECT_EQ(
      app.MessageDlg("Сохранить?", MsgIcon::Confirmation, {ModalResult::Yes, ModalResult::No}),
      ModalResult::No);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].title, "Zardi");
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Confirmation);
}

// Uses a plain TEST because the fixture would supply ports.
TEST(ApplicationWithoutPortsTest, ADialogFailsWithAPortError) {
  Application app;
  EXPECT_THROW(app.MessageDlg("x", MsgIcon::Warning), PortError);
  EXPECT_THROW(app.ProcessOneMessage(), PortError);
}

}  // namespace
}  // namespace zardi::test
