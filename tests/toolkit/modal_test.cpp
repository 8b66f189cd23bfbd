/*
 * Runs modal dialogs through fake ports: ShowModal calls the ports.modal function, which plays the
 * user by typing, clicking or closing and then returns the form's result as the answer. ModalTest
 * builds a dialog beside the main form and lets their handlers write to one log, so tests can
 * compare the answer and the order of events. A test that expects an answer must set ports.modal
 * before it calls ShowModal. File dialogs take their answers from a queue instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"

namespace zardi::test {
namespace {

// The opponent id dialog: an edit and an OK bit button, shown modally from the main form.
class ModalTest : public ToolkitTest {
 protected:
  ModalTest() {
    mainEdit = main->Add<Edit>("Edit42");
    // Attached after the base fixture has shown the main form, so that first activation is not
    // logged; an entry means the form became active again after a dialog.
    main->OnActivate = Note("activate");
    dialog = &app.CreateForm<Window>("Form4");
    edit = dialog->Add<Edit>("Edit1");
    edit->SetMaxLength(4);
    edit->OnExit = Note("exit");
    ok = dialog->Add<BitBtn>("BitBtn1");
    ok->SetGlyphKind(BitBtnKind::Ok);
    ok->OnClick = [this](Control*) {
      log.push_back("ok with " + std::string(ModalResultName(dialog->ModalResult())) + " " +
                    edit->Text());
    };
  }
  Edit* mainEdit = nullptr;
  Form* dialog = nullptr;
  Edit* edit = nullptr;
  BitBtn* ok = nullptr;
};

TEST_F(ModalTest, OkButtonSetsTheResultBeforeItsHandlerRuns) {
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_TRUE(ok->Default());
  ports.modal = [this](Form& form) {
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.InModal());
    EXPECT_EQ(app.ActiveForm(), &form);
    // The edit takes four characters, so "52013" reaches the OK handler as "5201".
    app.UserType(*edit, "52013");
    app.UserClick(*ok);
    return form.ModalResult();
  };
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Ok);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(app.ActiveForm(), main);
  // Clicking OK took the focus from the edit; the main form is active again afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"exit:Edit1", "ok with OK 5201", "activate:Form1"}));
}

TEST_F(ModalTest, EnterPressesTheDefaultButtonWithoutMovingTheFocus) {
  ports.modal = [this](Form& form) {
    app.UserType(*edit, "520");
    EXPECT_TRUE(app.UserPressEnter(form));
    return form.ModalResult();
  };
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Ok);
  // There is no "exit:Edit1" here, unlike after a click on OK, because the focus stayed in the
  // edit.
  EXPECT_EQ(log, (std::vector<std::string>{"ok with OK 520", "activate:Form1"}));
}

// Escape presses the cancel button, or without one closes the window (a modal one ends with
// Cancel); the main window ignores it.
TEST_F(ModalTest, EscapePressesCancelOrClosesTheWindow) {
  EXPECT_FALSE(app.UserPressEscape(*main));
  ports.modal = [this](Form& form) {
    app.UserType(*edit, "520");
    EXPECT_TRUE(app.UserPressEscape(form));
    return form.ModalResult();
  };
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Cancel);
  // A window that is not modal is hidden.
  dialog->Show();
  ASSERT_TRUE(dialog->Visible());
  EXPECT_TRUE(app.UserPressEscape(*dialog));
  EXPECT_FALSE(dialog->Visible());

  // ports.modal is still the function that types and presses Escape; with a cancel button on the
  // dialog, Escape now runs that button's handler as well.
  auto* cancel = dialog->Add<BitBtn>("BitBtn2");
  cancel->SetGlyphKind(BitBtnKind::Cancel);
  cancel->OnClick = [this](Control*) { log.push_back("cancel pressed"); };
  log.clear();
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Cancel);
  EXPECT_NE(std::find(log.begin(), log.end(), "cancel pressed"), log.end());
}

TEST_F(ModalTest, ClosingTheDialogCancelsIt) {
  ports.modal = [this](Form& form) {
    app.UserClose(form);
    return form.ModalResult();
  };
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Cancel);
  EXPECT_EQ(log, (std::vector<std::string>{"activate:Form1"}));
}

TEST_F(ModalTest, OtherFormsTakeNoInputWhileADialogIsUp) {
  ports.modal = [this](Form& form) {
    EXPECT_FALSE(app.UserType(*mainEdit, "1"));
    EXPECT_FALSE(app.UserActivate(*main));
    EXPECT_FALSE(app.UserClose(*main));
    form.SetModalResult(ModalResult::Cancel);
    return form.ModalResult();
  };
  dialog->ShowModal();
  EXPECT_EQ(mainEdit->Text(), "");
  EXPECT_FALSE(app.Terminated());
  EXPECT_TRUE(app.UserType(*mainEdit, "1"));
}

TEST_F(ModalTest, AHandlerCanShowTheDialogAndReadItsAnswer) {
  // The collect command's pattern: a click handler shows the dialog and reads the edit after.
  auto* collect = main->Add<Button>("Button7");
  // The whole dialog runs inside this click: ShowModal returns only after ports.modal has, and the
  // edit still holds its text although the dialog is hidden by then.
  collect->OnClick = [this](Control*) {
    if (dialog->ShowModal() != ModalResult::Ok) return;
    log.push_back("collect " + edit->Text());
  };
  ports.modal = [this](Form& form) {
    app.UserType(*edit, "77");
    app.UserClick(*ok);
    return form.ModalResult();
  };
  app.UserClick(*collect);
  EXPECT_EQ(log.back(), "collect 77");
  EXPECT_TRUE(collect->Focused());
}

TEST_F(ModalTest, AnErrorInsideTheDialogIsShownThereAndTheDialogGoesOn) {
  ok->OnClick = Throw("'x' is not a valid integer value");
  ports.modal = [this](Form& form) {
    app.UserClick(*ok);
    // The message is already recorded when UserClick returns, so the exception does not travel on
    // into ShowModal. The button had set its result before the handler threw, hence the Ok below.
    EXPECT_EQ(ports.messages.size(), 1u);
    return form.ModalResult();
  };
  EXPECT_EQ(dialog->ShowModal(), ModalResult::Ok);
}

TEST_F(ModalTest, AMissingAnswerLeavesTheDialogClosed) {
  // ports.modal is not set, so ShowModal throws. The checks that follow show the modal state is
  // undone on this path too; otherwise the main form would go on refusing input.
  EXPECT_THROW(dialog->ShowModal(), PortError);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->InModal());
  EXPECT_TRUE(app.UserType(*mainEdit, "1"));
}

TEST_F(ModalTest, FileDialogsCarryTheirSettingsAndReturnThePath) {
  FileDialog* open = main->AddFileDialog("OpenDialog1", FileDialog::Kind::Open);
  open->SetFilter("Старый формат|*.kom");
  open->SetInitialDir("/home/manager");
  // The answers are used in order: a path, then nullopt for a cancelled dialog. Cancelling keeps
  // the earlier FileName, and the second request already carries that name.
  ports.fileAnswers = {std::string("/home/manager/a.kom"), std::nullopt};
  EXPECT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), "/home/manager/a.kom");
  EXPECT_FALSE(open->Execute());
  EXPECT_EQ(open->FileName(), "/home/manager/a.kom");
  ASSERT_EQ(ports.fileDialogs.size(), 2u);
  EXPECT_EQ(ports.fileDialogs[0].kind, FileDialogRequest::Kind::Open);
  EXPECT_EQ(ports.fileDialogs[0].filter, "Старый формат|*.kom");
  EXPECT_EQ(ports.fileDialogs[0].initialDir, "/home/manager");
  EXPECT_EQ(ports.fileDialogs[1].fileName, "/home/manager/a.kom");
  EXPECT_EQ(main->FindComponent("OpenDialog1"), open);
  EXPECT_EQ(main->FindControl("OpenDialog1"), nullptr);
}

}  // namespace
}  // namespace zardi::test
