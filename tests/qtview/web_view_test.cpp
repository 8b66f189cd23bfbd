// The web view shows a local page as its meta tag says to read it, anew at every navigation.
#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "fixture.h"
#include "support/temp_dir.h"
#include "text/cp1251.h"

namespace zardi::test {
namespace {

std::string Page(const char* charset, const std::string& body) {
  return std::string("<meta http-equiv='Content-Type' content='text/html; charset=") + charset +
         "'> " + body;
}

class WebViewTest : public QtViewTest {
 protected:
  QString Shown() const { return Widget<QTextBrowser>(*form->web)->toPlainText(); }
  zardi::testing::TempDir dir;
};

TEST_F(WebViewTest, ALocalPageIsDecodedByItsMetaTag) {
  const std::string path = dir.File("match.htm");
  zardi::testing::WriteBytes(
      path, Utf8ToCp1251(Page("windows-1251", "Команда: <b>Ротор</b> &lt;М&gt; &amp; № 1,09")));
  form->web->Navigate(path);
  EXPECT_EQ(Shown(), QString::fromUtf8("Команда: Ротор <М> & № 1,09"));

  // The same bytes read as UTF-8 when the page says so.
  const std::string utf8 = dir.File("utf8.htm");
  zardi::testing::WriteBytes(utf8, Page("utf-8", "Команда: Ротор"));
  form->web->Navigate(QUrl::fromLocalFile(QString::fromStdString(utf8)).toString().toStdString());
  EXPECT_EQ(Shown(), QString::fromUtf8("Команда: Ротор"));
}

// A rewritten report is shown as it is now, though the address is the same.
TEST_F(WebViewTest, EveryNavigationReadsTheFileAgain) {
  const std::string path = dir.File("match.htm");
  zardi::testing::WriteBytes(path, Utf8ToCp1251(Page("windows-1251", "Константа: 1000")));
  form->web->Navigate(path);
  ASSERT_EQ(Shown(), QString::fromUtf8("Константа: 1000"));
  zardi::testing::WriteBytes(path, Utf8ToCp1251(Page("windows-1251", "Константа: 2500")));
  form->web->Navigate(path);
  EXPECT_EQ(Shown(), QString::fromUtf8("Константа: 2500"));
}

// What is no readable local file is named, not fetched.
TEST_F(WebViewTest, AnythingElseIsOnlyNamed) {
  for (const std::string& address :
       {std::string("http://www.zardi.ru/xml/team.php?id=520"), dir.File("missing.htm")}) {
    form->web->Navigate(address);
    EXPECT_EQ(Shown(), QString::fromStdString(address));
  }
}

}  // namespace
}  // namespace zardi::test
