#include "ui/program.h"

#include <stdexcept>

#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/opponent_dialog.h"
#include "ui/password_dialog.h"
#include "ui/price_adviser.h"
#include "ui/report_viewer.h"
#include "ui/team_setup_dialog.h"

namespace zardi {

void CreateProgramForms(Application& app, const ProgramSettings& settings) {
  app.SetTitle(kApplicationTitle);
  // The main window first: its creation loads the season, which the team setup dialog copies
  // when it is created in turn.
  TForm1& form1 = app.CreateForm<TForm1>(settings);
  TForm1::Dialogs dialogs;
  dialogs.reportViewer = &app.CreateForm<TForm2>(form1);
  dialogs.teamSetup = &app.CreateForm<TForm3>(form1);
  dialogs.opponentId = &app.CreateForm<TForm4>(form1);
  dialogs.password = &app.CreateForm<TForm5>(form1);
  dialogs.adviser = &app.CreateForm<TForm6>(form1);
  form1.SetDialogs(dialogs);
  if (!settings.openAtStart.empty()) form1.OpenSeasonAtStart(settings.openAtStart);
  app.ShowMainForm();
}

Season& ProgramSeason(Application& app) {
  auto* form1 = dynamic_cast<TForm1*>(app.MainForm());
  if (form1 == nullptr) throw std::logic_error("the program's windows have not been created");
  return form1->season;
}

}  // namespace zardi
