// The "HTML" button in the running program: the report file beside the program, the viewer and
// what a report that cannot be written does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "files/file_io.h"
#include "report/season_report.h"
#include "season/season_file.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/report_page.h"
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
  EXPECT_EQ(box.text,
            "Не удалось записать отчёт в файл \"" + ReportFile() + "\": это папка, а не файл.");
  EXPECT_FALSE(form2->Visible());
  EXPECT_EQ(form2->CppWebBrowser1->Navigations(), 0);
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(app->ExitCode(), 0);
  // Nothing is left beside it, and the window goes on working.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"match.htm", "tools.dat"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "match.htm"));
  EXPECT_TRUE(app->UserUp(*form1->UpDown5));
}

// Every text the viewer's page draws at the width of the web view, in drawing order.
std::vector<std::string> DrawnTexts(const WebView& web) {
  Canvas canvas;
  const DrawnPage* page = web.Page();
  if (page == nullptr) return {};
  canvas.SetSize(web.Width(), page->Height(web.Width()));
  page->Draw(canvas, 0);
  std::vector<std::string> texts;
  for (const CanvasOp& op : canvas.Ops()) {
    if (op.kind == CanvasOp::Kind::Text) texts.push_back(op.text);
  }
  return texts;
}

// The viewer carries the page drawn from the rows the file was written from, unsaved edits and
// all; a view with a browser of its own (the Qt view) shows the file and gets no button, the
// window as it always was.
TEST_F(ReportButtonTest, TheViewerCarriesThePageDrawnFromTheSameRows) {
  Start();
  ASSERT_TRUE(app->UserType(*form1->Edit42, "12345"));
  ASSERT_NE(app->UserLeave(*form1->Edit42), nullptr);
  ASSERT_TRUE(app->UserClick(*form1->Button2));

  const std::vector<std::string> texts = DrawnTexts(*form2->CppWebBrowser1);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "12345"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Команда: Спартак-Зарди"), texts.end());
  EXPECT_FALSE(form2->Button1->Visible());
  EXPECT_EQ(form2->CppWebBrowser1->Height(), 613);

  // A navigation without a page leaves none behind.
  form2->CppWebBrowser1->Navigate("other.htm");
  EXPECT_EQ(form2->CppWebBrowser1->Page(), nullptr);
}

// A view that draws pages itself: the page makes room for the button, which sends the written
// file to the browser; a browser that does not open is said, and the viewer stays.
TEST_F(ReportButtonTest, WhereTheViewDrawsThePageAButtonOpensTheFileInTheBrowser) {
  Start();
  app->SetViewDrawsPages(true);
  ASSERT_TRUE(app->UserClick(*form1->Button2));
  ASSERT_TRUE(form2->Visible());
  EXPECT_TRUE(form2->Button1->Visible());
  EXPECT_EQ(form2->Button1->Caption(), "Открыть в браузере");
  const Bounds web = form2->CppWebBrowser1->Place();
  const Bounds button = form2->Button1->Place();
  EXPECT_EQ(web.width, 554);
  EXPECT_LE(web.top + web.height, button.top);
  EXPECT_LE(button.left + button.width, 554);
  EXPECT_LE(button.top + button.height, 613);
  EXPECT_TRUE(ports.openedInBrowser.empty());

  ASSERT_TRUE(app->UserClick(*form2->Button1));
  EXPECT_EQ(ports.openedInBrowser, std::vector<std::string>{ReportFile()});
  EXPECT_TRUE(ports.messages.empty());

  ports.browserOpens = false;
  ASSERT_TRUE(app->UserClick(*form2->Button1));
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(ports.messages[0].text,
            "Не удалось открыть отчёт \"" + ReportFile() + "\" в браузере.");
  EXPECT_TRUE(form2->Visible());
}

}  // namespace
}  // namespace zardi
