// The main window's handlers where a scenario cannot reach: season states that only a long
// history or a broken disk produce, and what the program returns when it ends.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "access/access_code.h"
#include "report/report_rows.h"
#include "season/season.h"
#include "season/season_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/team_setup_dialog.h"

namespace zardi {
namespace {

// A complete match: the three strength figures entered.
TMatchRecord CompleteMatch(const char* opponent, int stadium) {
  TMatchRecord m{};
  m.OwnSS14 = 95.0;
  m.OpponentSS14 = 101.0;
  m.LeagueSS14 = 98.0;
  m.Price = 20;
  m.Stadium = static_cast<uint8_t>(stadium);
  m.Attendance = 15000;
  StoreText(m.OpponentName, opponent);
  return m;
}

// The program started in a folder of its own, where the given season is remembered.
class MainWindowTest : public ::testing::Test {
 protected:
  void Start(const Season* remembered = nullptr) {
    if (remembered != nullptr) {
      const std::string file = dir.File("season.kom");
      testing::WriteBytes(file, SeasonFileBytes(*remembered));
      testing::WriteBytes(dir.File("tools.dat"), file);
    }
    settings.startDir = dir.path();
    app = std::make_unique<Application>();
    app->SetPorts(&ports);
    CreateProgramForms(*app, settings);
    form1 = static_cast<TForm1*>(app->MainForm());
  }
  static Season SeasonOf(int count) {
    Season s;
    s.Header.MatchCount = count;
    StoreText(s.Header.TeamName, "Ротор");
    s.Header.Season = 41;
    for (int i = 0; i < count; ++i) {
      s.Matches[static_cast<size_t>(i)] =
          CompleteMatch(("Соперник " + std::to_string(i + 1)).c_str(), 30);
    }
    return s;
  }

  testing::TempDir dir;
  testing::FakePorts ports;
  ProgramSettings settings;
  std::unique_ptr<Application> app;
  TForm1* form1 = nullptr;
};

TEST_F(MainWindowTest, AddingStopsAtFortyEightMatchesAndSaysSo) {
  const Season full = SeasonOf(kMaxMatches);
  Start(&full);
  ASSERT_EQ(form1->Label45->Caption(), "48");
  ASSERT_TRUE(app->UserClick(*form1->Button4));
  EXPECT_EQ(form1->season.Header.MatchCount, 48);
  EXPECT_EQ(form1->Label45->Caption(), "48");
  EXPECT_EQ(form1->UpDown6->Max(), 48);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(ports.messages[0].buttons, std::vector<ModalResult>{ModalResult::Ok});
  EXPECT_EQ(ports.messages[0].text, "Матч не добавлен: в сезоне может быть не больше 48 матчей.");
  EXPECT_FALSE(form1->SeasonChanged());
}

// A longer season loaded earlier leaves complete records beyond the new count; the match added
// must be a new one, not the stale record shown as it was.
TEST_F(MainWindowTest, AddingNeverShowsARecordLeftByAnEarlierSeason) {
  const Season s = SeasonOf(2);
  Start(&s);
  form1->season.Matches[2] = CompleteMatch("Старый соперник", 30);
  ASSERT_TRUE(app->UserClick(*form1->Button4));
  EXPECT_EQ(form1->season.Header.MatchCount, 3);
  EXPECT_EQ(form1->Edit4->Text(), "");
  EXPECT_EQ(TextOf(form1->season.Matches[2].OpponentName), "");
  EXPECT_EQ(form1->season.Matches[2].OpponentSS14, 0.0);
  EXPECT_EQ(form1->season.Matches[2].Attendance, 0);
}

// A match just added is not played: no attendance, so the report marks it red and leaves it out
// of the average, which stays that of the matches played.
TEST_F(MainWindowTest, ANewMatchIsNotCountedBeforeItIsPlayed) {
  const Season s = SeasonOf(2);
  Start(&s);
  const ReportRows before = SeasonReportRows(form1->season, ',');
  ASSERT_TRUE(app->UserClick(*form1->Button4));
  ASSERT_EQ(form1->season.Header.MatchCount, 3);
  EXPECT_EQ(form1->season.Matches[2].Attendance, 0);
  EXPECT_EQ(form1->Edit42->Text(), "0");
  EXPECT_EQ(form1->Edit44->Text(), "0");
  EXPECT_EQ(form1->Edit42->Hint(), "Max. 36000");
  EXPECT_EQ(form1->Label44->Font().color, clRed);
  const ReportRows after = SeasonReportRows(form1->season, ',');
  ASSERT_EQ(after.rows.size(), 3u);
  EXPECT_EQ(after.rows[2].cells.back().mark, RatioMark::Low);
  EXPECT_EQ(after.counted, before.counted);
  EXPECT_EQ(after.mean, before.mean);
}

// Only the newest match is prefilled: an older one that is not complete is shown as stored.
TEST_F(MainWindowTest, AnIncompleteOlderMatchKeepsWhatWasEntered) {
  Season s = SeasonOf(3);
  s.Matches[1].OpponentSS14 = 0.0;
  s.Matches[1].Price = 33;
  StoreText(s.Matches[1].OpponentName, "Недописанный");
  Start(&s);
  ASSERT_TRUE(app->UserDown(*form1->UpDown6));
  EXPECT_EQ(form1->Edit10->Text(), "2");
  EXPECT_EQ(form1->Edit4->Text(), "Недописанный");
  EXPECT_EQ(form1->Edit18->Text(), "33");
  EXPECT_EQ(form1->season.Matches[1].Price, 33);
  EXPECT_EQ(TextOf(form1->season.Matches[1].OpponentName), "Недописанный");
}

// A new match starts with the five home flags cleared, so the boxes show the record.
TEST_F(MainWindowTest, ANewMatchClearsTheHomeFlagsAndTheirBoxes) {
  Season s = SeasonOf(2);
  for (TRecentGame& g : s.Matches[1].RecentGames) g.AtHome = 1;
  Start(&s);
  ASSERT_TRUE(form1->CheckBox1->Checked());
  ASSERT_TRUE(app->UserClick(*form1->Button4));
  for (const TRecentGame& g : form1->season.Matches[2].RecentGames) EXPECT_EQ(g.AtHome, 0);
  for (CheckBox* box :
       {form1->CheckBox1, form1->CheckBox2, form1->CheckBox3, form1->CheckBox4, form1->CheckBox5}) {
    EXPECT_FALSE(box->Checked()) << box->Name();
  }
}

// Shown again after a load (with the coefficient panel shown), the team setup dialog holds the
// loaded header, so leaving its fields cannot bring back the old team.
TEST_F(MainWindowTest, TheTeamSetupDialogShowsTheHeaderEachTimeItComes) {
  testing::WriteBytes(dir.File("vm"), settings.developerCode);
  Start();
  auto* form3 = static_cast<TForm3*>(app->FindForm("Form3"));
  ASSERT_TRUE(form3->Visible());
  ASSERT_TRUE(app->UserType(*form3->Edit1, "Прежняя команда"));
  ASSERT_NE(app->UserLeave(*form3->Edit1), nullptr);
  ASSERT_TRUE(app->UserClick(*form3->Button1));

  const Season other = SeasonOf(2);
  testing::WriteBytes(dir.File("other.kom"), SeasonFileBytes(other));
  ports.fileAnswers.push_back(dir.File("other.kom"));
  // The typed name changed the season: the load asks first, and is told to drop it.
  ports.messageAnswers.push_back(ModalResult::No);
  ASSERT_TRUE(app->UserClick(*form1->Button3));
  ASSERT_EQ(form1->SetupShown, 0);
  form1->FormActivate(form1);
  EXPECT_TRUE(form3->Visible());
  EXPECT_EQ(form3->Edit1->Text(), "Ротор");
  EXPECT_EQ(form3->Edit3->Text(), "41");
  ASSERT_NE(app->UserLeave(*form3->Edit1), nullptr);
  EXPECT_EQ(TextOf(form1->season.Header.TeamName), "Ротор");
}

// Nothing is lost without asking: a close with unsaved changes asks, "Отмена" keeps the window,
// "Да" saves as "Сохранить" does and then closes: into the season's own file at once, or, for a
// season without one, through the save dialog (a name without an extension gets ".kom"), whose
// cancel cancels the close too.
TEST_F(MainWindowTest, ACloseWithChangesAsksAndSavesAsTheSaveButtonDoes) {
  const Season s = SeasonOf(2);
  Start(&s);
  ASSERT_TRUE(app->UserClose(*form1));
  EXPECT_TRUE(ports.messages.empty()) << "no question without changes";
  EXPECT_TRUE(app->Terminated());

  Start(&s);
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));
  ports.messageAnswers.push_back(ModalResult::Cancel);
  ASSERT_TRUE(app->UserClose(*form1));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text,
            "Сохранить изменения в сезоне \"" + dir.File("season.kom") + "\"?");
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Confirmation);
  EXPECT_EQ(ports.messages[0].buttons,
            (std::vector<ModalResult>{ModalResult::Yes, ModalResult::No, ModalResult::Cancel}));
  EXPECT_FALSE(app->Terminated());
  ports.messageAnswers.push_back(ModalResult::Yes);
  ASSERT_TRUE(app->UserClose(*form1));
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(ports.fileDialogs.empty());
  EXPECT_EQ(testing::ReadBytes(dir.File("season.kom")), SeasonFileBytes(form1->season));

  // A first run's season has no file.
  std::filesystem::remove(dir.path() / "tools.dat");
  ports = {};
  Start();
  ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));
  ports.messageAnswers.push_back(ModalResult::Yes);
  ports.fileAnswers.push_back(std::nullopt);
  ASSERT_TRUE(app->UserClose(*form1));
  EXPECT_EQ(ports.messages.back().text, "Сохранить изменения в новом сезоне?");
  EXPECT_FALSE(app->Terminated());

  ports.messageAnswers.push_back(ModalResult::Yes);
  ports.fileAnswers.push_back(dir.File("named"));
  ASSERT_TRUE(app->UserClose(*form1));
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "named.kom"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "named"));
  EXPECT_EQ(form1->season.SeasonPath, dir.File("named.kom"));
}

// The access code is read when the password dialog opens, so a code set while the program runs
// counts at once; a refused code says so.
TEST_F(MainWindowTest, ExpertModeReadsTheCodeSetWhileTheProgramRuns) {
  std::string hash;
  settings.currentCodeHash = [&hash] { return hash; };
  Start();
  ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
  ASSERT_TRUE(app->UserClick(*form1->Button1));  // manual mode: "Место в Ч" takes clicks
  std::string typed = "Зарди-2026";
  ports.modal = [&](Form& form) {
    Edit* edit = static_cast<Edit*>(form.FindControl("Edit1"));
    app->UserType(*edit, typed);
    app->UserPressEnter(form);
    return form.ModalResult();
  };
  ASSERT_TRUE(app->UserDblClick(*form1->Label5));
  EXPECT_FALSE(form1->ExpertMode);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text,
            "Код доступа не задан: его задаёт команда zardi-ticket set-access-code.");

  hash = HashAccessCode("Зарди-2026");
  ASSERT_TRUE(app->UserDblClick(*form1->Label5));
  EXPECT_TRUE(form1->ExpertMode);
  EXPECT_EQ(ports.messages.size(), 1u);

  typed = "зарди-2026";
  ASSERT_TRUE(app->UserDblClick(*form1->Label5));
  EXPECT_FALSE(form1->ExpertMode);
  ASSERT_EQ(ports.messages.size(), 2u);
  EXPECT_EQ(ports.messages[1].text, "Неверный код доступа.");
  EXPECT_EQ(ports.messages[1].icon, MsgIcon::Error);

  // A hash of a form no build of the program writes is not called a wrong code: it has to be set
  // again.
  typed = "Зарди-2026";
  hash = "$scrypt$ln=16,r=8,p=1$c2FsdA$aGFzaA";
  ASSERT_TRUE(app->UserDblClick(*form1->Label5));
  EXPECT_FALSE(form1->ExpertMode);
  ASSERT_EQ(ports.messages.size(), 3u);
  EXPECT_EQ(ports.messages[2].text,
            "Код доступа сохранён в форме «scrypt», которую эта сборка программы не проверяет: "
            "задайте код заново командой zardi-ticket set-access-code.");
}

// The dialog lives for the whole run: whichever way it is left, the typed code must not stay in
// its edit, nor in the main window once it has been checked.
TEST_F(MainWindowTest, ThePasswordDialogKeepsNoCodeOnceClosed) {
  const std::string code = "Зарди-2026";
  const std::string hash = HashAccessCode(code);
  settings.currentCodeHash = [&hash] { return hash; };
  const struct {
    const char* way;
    std::function<bool(Application&, Form&)> leave;
    bool opens;
  } cases[] = {
      {"Enter", [](Application& a, Form& f) { return a.UserPressEnter(f); }, true},
      {"the OK button",
       [](Application& a, Form& f) { return a.UserClick(*f.FindControl("BitBtn1")); }, true},
      {"Escape", [](Application& a, Form& f) { return a.UserPressEscape(f); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Start();
    ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
    ASSERT_TRUE(app->UserClick(*form1->Button1));
    Form& dialog = *app->FindForm("Form5");
    Edit& edit = *static_cast<Edit*>(dialog.FindControl("Edit1"));
    ports.modal = [&](Form& form) {
      EXPECT_EQ(&form, &dialog);
      EXPECT_TRUE(app->UserType(edit, code));
      EXPECT_EQ(edit.Text(), code);  // else the emptiness below proves nothing
      EXPECT_TRUE(c.leave(*app, form));
      return form.ModalResult();
    };
    ASSERT_TRUE(app->UserDblClick(*form1->Label5));
    EXPECT_EQ(form1->ExpertMode, c.opens);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(edit.DisplayText(), "");
    EXPECT_EQ(form1->TypedPassword, "");
  }
}

// A decimal point where the locale has a comma, or a comma where it has a point, is read as the
// user meant; the text stays as typed, and what is no number either way is told as typed.
TEST_F(MainWindowTest, EitherDecimalSeparatorIsReadAsMeant) {
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    settings.decimalSeparator = separator;
    Start();
    ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
    ASSERT_TRUE(app->UserClick(*form1->Button1));
    for (const char* typed : {"95.5", "95,5"}) {
      ASSERT_TRUE(app->UserType(*form1->Edit5, typed));
      ASSERT_NE(app->UserLeave(*form1->Edit5), nullptr);
      EXPECT_EQ(form1->season.Matches[0].OwnSS14, 95.5) << typed;
      EXPECT_EQ(form1->Edit5->Text(), typed);
    }
    ports.messages.clear();
    ports.messageAnswers.push_back(ModalResult::Ok);
    ASSERT_TRUE(app->UserType(*form1->Edit5, "9.5.5"));
    app->UserLeave(*form1->Edit5);
    ASSERT_EQ(ports.messages.size(), 1u);
    EXPECT_EQ(ports.messages[0].text, "Значение «9.5.5» не является числом.");
    EXPECT_EQ(form1->season.Matches[0].OwnSS14, 95.5);
    app.reset();
  }
}

// Two windows on one season: what the other one saved is not overwritten unseen. "Сохранить"
// writes the season's own file without a dialog; "Нет" leaves the file as the other program
// wrote it; "Да" overwrites it, and the next save asks no more.
TEST_F(MainWindowTest, ASaveOverAFileChangedOnDiskAsksFirst) {
  const Season s = SeasonOf(2);
  Start(&s);
  const std::string file = dir.File("season.kom");
  const std::string theirs = SeasonFileBytes(SeasonOf(3));
  testing::WriteBytes(file, theirs);
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));

  ports.messageAnswers.push_back(ModalResult::No);
  ASSERT_TRUE(app->UserClick(*form1->Button5));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text,
            "Файл \"" + file + "\" изменён другой программой после загрузки. Перезаписать?");
  EXPECT_EQ(ports.messages[0].buttons,
            (std::vector<ModalResult>{ModalResult::Yes, ModalResult::No}));
  EXPECT_EQ(testing::ReadBytes(file), theirs);

  ports.messageAnswers.push_back(ModalResult::Yes);
  ASSERT_TRUE(app->UserClick(*form1->Button5));
  EXPECT_EQ(testing::ReadBytes(file), SeasonFileBytes(form1->season));

  ASSERT_TRUE(app->UserUp(*form1->UpDown5));
  ASSERT_TRUE(app->UserClick(*form1->Button5));
  EXPECT_EQ(ports.messages.size(), 2u);
  EXPECT_EQ(testing::ReadBytes(file), SeasonFileBytes(form1->season));
  EXPECT_TRUE(ports.fileDialogs.empty());
}

// "Сохранить как…" asks for the file even where the season has one, and starts the dialog at
// it. A name typed without an extension gets ".kom"; the dialog asked about the name as typed,
// so the program asks about the file that makes, unless it is the season's own: "Нет" writes
// nothing.
TEST_F(MainWindowTest, ABareNameOfAnotherExistingSeasonIsAskedAbout) {
  const Season s = SeasonOf(2);
  Start(&s);
  const std::string other = dir.File("торпедо24.kom");
  const std::string otherBytes = SeasonFileBytes(SeasonOf(3));
  testing::WriteBytes(other, otherBytes);
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));

  ports.fileAnswers.push_back(dir.File("торпедо24"));
  ports.messageAnswers.push_back(ModalResult::No);
  ASSERT_TRUE(app->UserClick(*form1->Button8));
  ASSERT_EQ(ports.fileDialogs.size(), 1u);
  EXPECT_EQ(ports.fileDialogs[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(ports.fileDialogs[0].initialDir, dir.path().u8string());
  EXPECT_EQ(ports.fileDialogs[0].fileName, "season.kom");
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "Файл \"торпедо24.kom\" уже существует. Заменить его?");
  EXPECT_EQ(ports.messages[0].buttons,
            (std::vector<ModalResult>{ModalResult::Yes, ModalResult::No}));
  EXPECT_EQ(testing::ReadBytes(other), otherBytes);
  EXPECT_TRUE(form1->SeasonChanged());

  // The season's own name, typed bare, is no other file: no question.
  ports.fileAnswers.push_back(dir.File("season"));
  ASSERT_TRUE(app->UserClick(*form1->Button8));
  EXPECT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(testing::ReadBytes(dir.File("season.kom")), SeasonFileBytes(form1->season));

  ports.fileAnswers.push_back(dir.File("торпедо24"));
  ports.messageAnswers.push_back(ModalResult::Yes);
  ASSERT_TRUE(app->UserClick(*form1->Button8));
  EXPECT_EQ(ports.messages.size(), 2u);
  EXPECT_EQ(testing::ReadBytes(other), SeasonFileBytes(form1->season));
  EXPECT_EQ(form1->SeasonFile(), other);
  EXPECT_EQ(form1->season.SeasonPath, other);
}

// What the caption says of the season: nothing for the one a start shows without a file, else
// the file's name (or «Новый сезон»), with "*" while it differs from its file or from what the
// start showed.
TEST_F(MainWindowTest, TheCaptionNamesTheFileAndMarksUnsavedChanges) {
  const std::string title = "ЗАРДИ - вычисление цены билета.";
  Start();
  ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
  EXPECT_EQ(form1->Caption(), title);
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));
  EXPECT_EQ(form1->Caption(), "*Новый сезон — " + title);
  ASSERT_TRUE(app->UserDown(*form1->UpDown5));
  EXPECT_EQ(form1->Caption(), title) << "back as the start showed it";
  ASSERT_TRUE(app->UserUp(*form1->UpDown5));
  ports.fileAnswers.push_back(dir.File("первый"));
  ASSERT_TRUE(app->UserClick(*form1->Button5));
  EXPECT_EQ(form1->Caption(), "первый.kom — " + title);
  // Any field's change marks it, whichever handler made it.
  ASSERT_TRUE(app->UserType(*form1->Edit19, "12"));
  EXPECT_EQ(form1->Caption(), "*первый.kom — " + title);
  app.reset();

  // Started with a file: its name, and the save dialog proposes it.
  const Season s = SeasonOf(2);
  Start(&s);
  EXPECT_EQ(form1->Caption(), "season.kom — " + title);
}

// Nothing is saved that the program could not load again.
TEST_F(MainWindowTest, ASeasonTheLoaderWouldRefuseIsNotSaved) {
  const Season s = SeasonOf(2);
  Start(&s);
  form1->season.Header.MatchCount = 0;
  ports.fileAnswers.push_back(dir.File("refused.kom"));
  ASSERT_TRUE(app->UserClick(*form1->Button8));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Error);
  EXPECT_NE(ports.messages[0].text.find("refused.kom"), std::string::npos);
  EXPECT_EQ(ports.messages[0].text, "Сезон не сохранён в файл \"" + dir.File("refused.kom") +
                                        "\": матчей в сезоне 0, а в файле сезона он от 1 до 48.");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "refused.kom"));
  EXPECT_EQ(form1->season.SeasonPath, dir.File("season.kom"));
}

// A save that fails says why in the window's language, whatever the file system said, and keeps
// the season as it was.
TEST_F(MainWindowTest, ASaveThatFailsSaysWhyInRussian) {
  const Season s = SeasonOf(2);
  Start(&s);
  const std::string readOnly = dir.File("только чтение.kom");
  testing::WriteBytes(readOnly, "old");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::filesystem::create_directory(dir.path() / "папка.kom");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {readOnly, "файл только для чтения"},
      {dir.File("нет такой папки/сезон.kom"), "папка файла не найдена"},
      {dir.File("папка.kom"), "это папка, а не файл"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ports.messages.clear();
    ports.fileAnswers.push_back(c.path);
    ASSERT_TRUE(app->UserClick(*form1->Button8));
    ASSERT_EQ(ports.messages.size(), 1u);
    EXPECT_EQ(ports.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(ports.messages[0].text,
              "Не удалось сохранить сезон в файл \"" + c.path + "\": " + c.reason + ".");
    EXPECT_EQ(form1->season.SeasonPath, dir.File("season.kom"));
  }
  EXPECT_EQ(testing::ReadBytes(readOnly), "old");
}

// An add that cannot be made is an information with one button, not a question.
TEST_F(MainWindowTest, AnAddThatCannotBeMadeSaysWhyWithOneButton) {
  Start();
  ASSERT_TRUE(app->UserClick(*app->FindForm("Form3")->FindControl("Button1")));
  ASSERT_TRUE(app->UserClick(*form1->Button4));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(ports.messages[0].buttons, std::vector<ModalResult>{ModalResult::Ok});
  EXPECT_EQ(form1->season.Header.MatchCount, 1);
  EXPECT_FALSE(form1->SeasonChanged());
}

TEST_F(MainWindowTest, ANegativeConstantMakesTheForecastNegativeAndLeavesTheRatio) {
  Start();
  ASSERT_TRUE(app->UserType(*form1->Edit19, "1000"));
  // The first run's match, shown: its row's product without K9 is 29,6135...
  ASSERT_EQ(form1->Edit41->Text(), "29613");
  const std::string ratio = form1->Label44->Caption();
  // Typed key by key: the lone minus sign on the way applies nothing.
  ASSERT_TRUE(app->UserType(*form1->Edit19, ""));
  ASSERT_TRUE(app->UserKeys(*form1->Edit19, "-5"));
  EXPECT_EQ(form1->Edit41->Text(), "-149");  // the floor of -148,07
  EXPECT_EQ(form1->Edit29->Text(), "-5");
  EXPECT_EQ(form1->season.Header.Constant, -5);
  EXPECT_EQ(form1->season.Coefficients[49][9], -5.0);
  EXPECT_EQ(form1->Label44->Caption(), ratio);
}

// The season is saved only on the user's command; the memo that names it cannot be written:
// one line on the error stream, and the program ends with 1.
TEST_F(MainWindowTest, AMemoThatCannotBeWrittenEndsTheProgramWithOne) {
  Start();
  form1->season.MemoPath = (dir.path() / "no-such-folder" / "tools.dat").u8string();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(app->UserClose(*form1));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(app->ExitCode(), 1);
  EXPECT_NE(err.find("tools.dat"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(MainWindowTest, AWrittenMemoEndsTheProgramWithZero) {
  Start();
  ASSERT_TRUE(app->UserClose(*form1));
  EXPECT_EQ(app->ExitCode(), 0);
  EXPECT_EQ(testing::ReadBytes(dir.File("tools.dat")), "");
}

}  // namespace
}  // namespace zardi
