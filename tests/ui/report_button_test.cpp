// The "HTML" button in the running program: the report file beside the program, the viewer and
// what a report that cannot be written does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "report/season_report.h"
#include "season/file_io.h"
#include "season/season_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/report_viewer.h"

namespace zardi {
namespace {

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

// The program started in a folder of its own that remembers the sample season.
class ReportButtonTest : public ::testing::Test {
 protected:
  void Start() {
    testing::WriteBytes(dir.File("tools.dat"), kSample);
    settings.startDir = dir.path();
    app = std::make_unique<Application>();
    app->SetPorts(&ports);
    CreateProgramForms(*app, settings);
    form1 = static_cast<TForm1*>(app->MainForm());
    form2 = static_cast<TForm2*>(app->FindForm("Form2"));
    ASSERT_EQ(form1->season.Header.MatchCount, 7);
  }
  std::string ReportFile() const { return dir.File("match.htm"); }

  testing::TempDir dir;
  testing::FakePorts ports;
  ProgramSettings settings;
  std::unique_ptr<Application> app;
  TForm1* form1 = nullptr;
  TForm2* form2 = nullptr;
};

TEST_F(ReportButtonTest, WritesTheSeasonInMemoryAndShowsItInTheViewer) {
  settings.decimalSeparator = '.';
  Start();
  ASSERT_FALSE(form2->Visible());
  // An edit not saved yet is in the report: the attendance of the shown match, the seventh.
  ASSERT_TRUE(app->UserType(*form1->Edit42, "12345"));
  ASSERT_NE(app->UserLeave(*form1->Edit42), nullptr);
  const Season before = form1->season;
  ASSERT_TRUE(app->UserClick(*form1->Button2));

  const std::string written = testing::ReadBytes(ReportFile());
  EXPECT_EQ(written, BuildSeasonReport(form1->season, '.'));
  EXPECT_NE(written.find("<td align='center'> 12345 </td>"), std::string::npos);
  // The report changes nothing in the season.
  EXPECT_EQ(SeasonFileBytes(form1->season), SeasonFileBytes(before));
  EXPECT_EQ(form1->season.Coefficients, before.Coefficients);

  EXPECT_TRUE(form2->Visible());
  EXPECT_EQ(app->ActiveForm(), form2);
  EXPECT_EQ(form2->CppWebBrowser1->Url(), ReportFile());
  EXPECT_EQ(form2->CppWebBrowser1->Navigations(), 1);
  EXPECT_TRUE(ports.messages.empty());
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"match.htm", "tools.dat"}));
}

// The viewer stays open while the user goes on in the main window; pressing again rewrites the
// file and sends the same viewer to it once more.
TEST_F(ReportButtonTest, PressingAgainRewritesTheFileAndBringsTheViewerForward) {
  Start();
  ASSERT_TRUE(app->UserClick(*form1->Button2));
  const std::string first = testing::ReadBytes(ReportFile());
  ASSERT_TRUE(app->UserActivate(*form1));
  ASSERT_EQ(app->ActiveForm(), form1);
  testing::WriteBytes(ReportFile(), "stale");

  ASSERT_TRUE(app->UserClick(*form1->Button2));
  EXPECT_EQ(testing::ReadBytes(ReportFile()), first);
  EXPECT_EQ(app->ActiveForm(), form2);
  EXPECT_EQ(form2->CppWebBrowser1->Navigations(), 2);
  EXPECT_EQ(form2->CppWebBrowser1->Url(), ReportFile());

  // Pressed while the viewer is open and in front of it: still one viewer, still navigated.
  ASSERT_TRUE(app->UserClick(*form1->Button2));
  EXPECT_EQ(form2->CppWebBrowser1->Navigations(), 3);
  EXPECT_TRUE(ports.messages.empty());
}

// A report that cannot be written says so, names the file and the reason, leaves the viewer
// alone and the program running.
TEST_F(ReportButtonTest, AReportThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  Start();
  std::filesystem::create_directory(dir.path() / "match.htm");
  ASSERT_TRUE(app->UserClick(*form1->Button2));

  ASSERT_EQ(ports.messages.size(), 1u);
  const MessageRequest& box = ports.messages[0];
  EXPECT_EQ(box.icon, MsgIcon::Error);
  EXPECT_EQ(box.title, kApplicationTitle);
  EXPECT_EQ(box.text, "Не удалось записать отчёт в файл \"" + ReportFile() +
                          "\": " + std::make_error_code(std::errc::is_a_directory).message() + ".");
  EXPECT_FALSE(form2->Visible());
  EXPECT_EQ(form2->CppWebBrowser1->Navigations(), 0);
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(app->ExitCode(), 0);
  // Nothing is left beside it, and the window goes on working.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"match.htm", "tools.dat"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "match.htm"));
  EXPECT_TRUE(app->UserUp(*form1->UpDown5));
}

}  // namespace
}  // namespace zardi
