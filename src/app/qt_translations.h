#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace zardi {

// Qt's own texts (the file dialogs, their questions, the standard buttons of a message box) in
// the system's language, from the Qt translations the system has installed (qtbase_LANG.qm in
// Qt's translations folder). The C/POSIX locale counts as Russian, the window's own language, as
// it does for the decimal separator. Null when no translation of Qt is there for the language.
std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& locale);

// Where LoadQtTranslations looks: Qt's translations folder.
QString QtTranslationsFolder();

// LoadQtTranslations installed into the running application, which owns it from then on (deleting
// it uninstalls it). Null when nothing was installed: Qt then speaks English.
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace zardi
