#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zardi {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& locale) {
  const QLocale language =
      locale.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : locale;
  auto translator = std::make_unique<QTranslator>();
  // qtbase holds the widgets' texts; the qt_LANG.qm that some systems have is only a bundle of
  // qtbase and the modules this program does not use.
  if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QtTranslationsFolder())) {
    return nullptr;
  }
  return translator;
}

QTranslator* InstallQtTranslations(const QLocale& locale) {
  std::unique_ptr<QTranslator> translator = LoadQtTranslations(locale);
  if (!translator || !QCoreApplication::installTranslator(translator.get())) return nullptr;
  translator->setParent(QCoreApplication::instance());
  return translator.release();
}

}  // namespace zardi
