// The season file the program is started with ("Open with" in a file manager): the window shows
// it exactly as the load button would, and a file that cannot be loaded changes nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "season/season_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/properties.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace zardi {
namespace {

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";
const std::string kTwelve = std::string(ZARDI_TEST_DATA) + "/season12.kom";

// One run of the program in a folder of its own.
struct ProgramRun {
  explicit ProgramRun(const std::string& remembered = {}) {
    if (!remembered.empty()) testing::WriteBytes(dir.File("tools.dat"), remembered);
    settings.startDir = dir.path();
  }
  void Start() {
    app = std::make_unique<Application>();
    app->SetPorts(&ports);
    CreateProgramForms(*app, settings);
    form1 = static_cast<TForm1*>(app->MainForm());
  }
  std::string Memo() {
    EXPECT_TRUE(app->UserClose(*form1));
    return testing::ReadBytes(dir.File("tools.dat"));
  }

  testing::TempDir dir;
  testing::FakePorts ports;
  ProgramSettings settings;
  std::unique_ptr<Application> app;
  TForm1* form1 = nullptr;
};

// Every property of every control of the main window, one line each, but where the focus and
// the selection are: the load button's click takes the focus, a file opened at start does not.
std::vector<std::string> WindowState(const Form& form) {
  std::vector<std::string> lines;
  for (const Control* c : form.Controls()) {
    for (const std::string& name : PropertyNames(*c)) {
      if (name == "Focused" || name == "SelText") continue;
      lines.push_back(c->Name() + "." + name + "=" + ReadProperty(*c, name).value_or("?"));
    }
  }
  return lines;
}

TEST(OpenAtStart, TheWindowIsTheLoadButtonsAndTheMemoNamesTheFile) {
  // A first run (no memo: the team setup dialog is due) and a run that remembers another season.
  for (const std::string& remembered : {std::string(), kTwelve}) {
    SCOPED_TRACE(remembered.empty() ? "first run" : "remembers season12.kom");

    ProgramRun byButton(remembered);
    byButton.Start();
    if (remembered.empty()) {
      ASSERT_TRUE(byButton.app->UserClick(*byButton.app->Find("Form3.Button1")));
    }
    byButton.ports.fileAnswers.push_back(kSample);
    ASSERT_TRUE(byButton.app->UserClick(*byButton.form1->Button3));
    // The open dialog closing makes the main window the active one again.
    byButton.form1->FormActivate(byButton.form1);

    ProgramRun opened(remembered);
    opened.settings.openAtStart = kSample;
    opened.Start();

    EXPECT_TRUE(opened.ports.messages.empty());
    EXPECT_FALSE(opened.app->FindForm("Form3")->Visible()) << "the file's header needs no setup";
    EXPECT_EQ(opened.form1->Label45->Caption(), "7");
    EXPECT_EQ(WindowState(*opened.form1), WindowState(*byButton.form1));
    EXPECT_EQ(SeasonFileBytes(opened.form1->season), SeasonFileBytes(byButton.form1->season));
    EXPECT_EQ(opened.Memo(), kSample);
  }
}

// Named at the start or chosen at "Загрузить", a file that cannot be loaded is said, with the
// reason in the window's language, and changes nothing: the season shown, its file and so the
// memo stay as they were.
TEST(OpenAtStart, AFileThatCannotBeLoadedIsSaidAndTheRememberedSeasonStays) {
  testing::TempDir files;
  const std::string noSeason = files.File("notes.kom");
  testing::WriteBytes(noSeason, "not a season");
  const struct {
    std::string path;
    std::string says;
  } cases[] = {
      {files.File("missing.kom"),
       "Не удалось открыть файл сезона \"" + files.File("missing.kom") + "\": файл не найден."},
      {files.path().u8string(),
       "Не удалось открыть файл сезона \"" + files.path().u8string() + "\": это папка, а не файл."},
      {noSeason, "Внимание!!! Не совпадает формат файла. Загрузка прервана."},
  };
  for (const bool byButton : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.path + (byButton ? " by the load button" : " at the start"));
      ProgramRun run(kTwelve);
      if (byButton) {
        run.Start();
        run.ports.fileAnswers.push_back(c.path);
        ASSERT_TRUE(run.app->UserClick(*run.form1->Button3));
      } else {
        run.settings.openAtStart = c.path;
        run.Start();
      }
      ASSERT_EQ(run.ports.messages.size(), 1u);
      EXPECT_EQ(run.ports.messages[0].text, c.says);
      EXPECT_EQ(run.ports.messages[0].buttons, std::vector<ModalResult>{ModalResult::Ok});
      EXPECT_EQ(run.form1->Label45->Caption(), "12");
      EXPECT_EQ(run.form1->season.SeasonPath, kTwelve);
      EXPECT_EQ(run.form1->SeasonFile(), kTwelve);
      EXPECT_EQ(run.form1->Caption(), "season12.kom — ЗАРДИ - вычисление цены билета.");
      EXPECT_EQ(run.Memo(), kTwelve);
    }
  }
}

// Every load shows the header's season number and skip-Intertoto flag, which only the header
// sets: sample.kom is season 41 with the skip, the other one season 24 without it.
TEST(OpenAtStart, EveryLoadShowsTheHeadersSeasonAndSkipFlag) {
  ProgramRun run(kSample);
  Season season24;
  season24.Header.Season = 24;
  season24.Header.SkipIntertoto = 0;
  const std::string path = run.dir.File("season24.kom");
  testing::WriteBytes(path, SeasonFileBytes(season24));
  run.Start();
  EXPECT_EQ(run.form1->Edit17->Text(), "41");
  EXPECT_TRUE(run.form1->CheckBox6->Checked());
  run.ports.fileAnswers.push_back(path);
  ASSERT_TRUE(run.app->UserClick(*run.form1->Button3));
  EXPECT_EQ(run.form1->season.Header.Season, 24);
  EXPECT_EQ(run.form1->Edit17->Text(), "24");
  EXPECT_FALSE(run.form1->CheckBox6->Checked());
}

}  // namespace
}  // namespace zardi
