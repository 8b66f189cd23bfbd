// The window program as the desktop starts it, inside the tests' running application: the
// data folder of a start from the menu, the season file of "Open with", arguments it refuses.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>

#include "app/data_folder.h"
#include "app/qt_program.h"
#include "fixture.h"
#include "support/temp_dir.h"

namespace zardi::test {
namespace {

// Runs the test in `folder` as the current one and comes back to the folder it was in.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  ~InFolder() { std::filesystem::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_ = std::filesystem::current_path();
};

std::filesystem::path DataFolder() {
  return std::filesystem::path(DataFolderPath().toUtf8().toStdString());
}

// A relative season file and the data folder option, as a start from the menu with "Open
// with" passes them: the season is shown, and the memo of the data folder names it by its full
// path; the folder the program was started in gets nothing.
TEST(WindowStart, TheMenusStartWorksInTheDataFolderWithTheSeasonItNames) {
  testing::TempDir started;
  const std::string season = started.File("my season.kom");
  testing::WriteBytes(season, testing::ReadBytes(std::string(ZARDI_TEST_DATA) + "/sample.kom"));
  std::filesystem::remove_all(DataFolder());
  InFolder in(started.path());

  QString count = "not shown";
  bool setupShown = true;
  std::filesystem::path workedIn;
  QTimer::singleShot(0, [&] {
    QWidget* main = ShownWindow("Form1");
    ASSERT_NE(main, nullptr);
    if (auto* label = main->findChild<QLabel*>("Label45")) count = label->text();
    setupShown = ShownWindow("Form3") != nullptr;
    workedIn = std::filesystem::current_path();
    QCloseEvent close;
    QCoreApplication::sendEvent(main, &close);
  });
  EXPECT_EQ(RunWindowProgramWith({"--data-folder", "my season.kom"}), 0);
  EXPECT_EQ(count, "7");
  EXPECT_FALSE(setupShown);
  EXPECT_EQ(workedIn, DataFolder());
  EXPECT_EQ(testing::ReadBytes((DataFolder() / "tools.dat").u8string()), season);
  EXPECT_EQ(started.Entries(), std::vector<std::string>{"my season.kom"});
}

TEST(WindowStart, ArgumentsItDoesNotTakeAreSaidInOneLineAndNoWindowComes) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunWindowProgramWith({"a.kom", "b.kom"}), 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "zardi-ticket: one season file at a time, not also 'b.kom'\n");
  EXPECT_EQ(ShownWindow("Form1"), nullptr);
}

// Where the data folder should be there is a file: the error box says so, and the program ends
// without a window and without writing anything.
TEST(WindowStart, ADataFolderThatCannotBeMadeIsSaidInTheErrorBox) {
  testing::TempDir dataHome;
  testing::WriteBytes(dataHome.File("zardi-ticket"), "");
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dataHome.path().u8string().c_str());
  InFolder in(dataHome.path());

  QString text;
  bool mainShown = true;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    mainShown = ShownWindow("Form1") != nullptr;
    box->button(QMessageBox::Ok)->click();
  });
  // The program could not start its work: after the box it ends as a failure does.
  EXPECT_EQ(RunWindowProgramWith({"--data-folder"}), 1);
  qputenv("XDG_DATA_HOME", before);
  EXPECT_TRUE(text.startsWith("Не удалось открыть папку данных программы \"" +
                              QString::fromStdString(dataHome.File("zardi-ticket")) + "\": "))
      << text.toStdString();
  EXPECT_FALSE(mainShown);
  EXPECT_EQ(dataHome.Entries(), std::vector<std::string>{"zardi-ticket"});
}

}  // namespace
}  // namespace zardi::test
