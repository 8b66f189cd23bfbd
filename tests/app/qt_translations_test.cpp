/*
 * Checks which of Qt's own translations are loaded for a locale and what Qt then says. A few known
 * texts are looked up through QCoreApplication, which consults the translators installed at that
 * moment. Those are shared by the whole process, so the tests remove what they install, and the
 * last one relies on that to see plain English.
 */
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <string>

namespace zardi::test {
namespace {

// A few of qtbase's own texts: a file dialog's label, its question before a file is replaced,
// a message box's standard buttons.
struct QtText {
  const char* context;
  const char* source;
  const char* russian;
};
const QtText kTexts[] = {
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 уже существует.\nЗаменить его?"},
    {"QFileDialog", "&Save", "&Сохранить"},
    {"QPlatformTheme", "&Yes", "&Да"},
    {"QPlatformTheme", "&No", "&Нет"},
    {"QPlatformTheme", "Cancel", "Отмена"},
};

// When no installed translator knows the text, translate returns the source itself; the English
// checks depend on this.
std::string Translated(const QtText& t) {
  return QCoreApplication::translate(t.context, t.source).toStdString();
}

// Installed while it lives, as the program installs it for its whole run.
class Installed {
 public:
  // A null translator is accepted and makes both ends do nothing.
  explicit Installed(QTranslator* translator) : translator_(translator) {
    if (translator_ != nullptr) QCoreApplication::installTranslator(translator_);
  }
  ~Installed() {
    if (translator_ != nullptr) QCoreApplication::removeTranslator(translator_);
  }
  // A copy would remove the same translator a second time.
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  QTranslator* translator_;
};

TEST(QtTranslations, TheFolderIsQtsAndHoldsTheRussianQtbase) {
  const QString folder = QtTranslationsFolder();
  EXPECT_TRUE(QDir(folder).exists(QStringLiteral("qtbase_ru.qm")))
      << folder.toStdString() << " has no qtbase_ru.qm: is qt6-translations-l10n installed?";
}

TEST(QtTranslations, ARussianOrTheCLocaleGetsQtsRussianTexts) {
  for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const std::unique_ptr<QTranslator> translator = LoadQtTranslations(locale);
    ASSERT_NE(translator, nullptr);
    // The language may carry a territory, so only the part before the underscore is compared: both
    // "ru" and "ru_RU" give "ru".
    EXPECT_EQ(translator->language().section(QLatin1Char('_'), 0, 0).toStdString(), "ru");
    // Declared after translator and so destroyed before it: the translator is removed from the
    // application while it still exists.
    Installed installed(translator.get());
    for (const QtText& t : kTexts) {
      SCOPED_TRACE(t.source);
      EXPECT_EQ(Translated(t), t.russian);
    }
  }
}

TEST(QtTranslations, AnotherLanguageGetsItsOwnAndNotRussian) {
  const std::unique_ptr<QTranslator> translator =
      LoadQtTranslations(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(translator->language().section(QLatin1Char('_'), 0, 0).toStdString(), "de");
  Installed installed(translator.get());
  // Index 2 is the "&Yes" button, so reordering kTexts would break this line.
  EXPECT_EQ(Translated(kTexts[2]), "&Ja");
  for (const QtText& t : kTexts) EXPECT_NE(Translated(t), t.russian) << t.source;
}

TEST(QtTranslations, InstalledForARussianLocaleQtSpeaksRussianUntilItGoes) {
  QTranslator* installed = InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
  ASSERT_NE(installed, nullptr);
  // The application is the parent and would delete the translator at its own end, so a caller need
  // not keep the pointer.
  EXPECT_EQ(installed->parent(), QCoreApplication::instance());
  for (const QtText& t : kTexts) EXPECT_EQ(Translated(t), t.russian) << t.source;
  // QTranslator's destructor takes it out of the application, so the next lookups must give the
  // source texts again.
  delete installed;
  for (const QtText& t : kTexts) EXPECT_EQ(Translated(t), t.source) << t.source;
}

TEST(QtTranslations, WithoutOneQtKeepsItsEnglish) {
  for (const QtText& t : kTexts) EXPECT_EQ(Translated(t), t.source);
}

}  // namespace
}  // namespace zardi::test
