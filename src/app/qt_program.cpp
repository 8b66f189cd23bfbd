#include "app/qt_program.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/display_check.h"
#include "app/locale_settings.h"
#include "app/qt_translations.h"
#include "app/start_arguments.h"
#include "files/file_io.h"
#include "qtview/qt_ports.h"
#include "qtview/qt_view.h"
#include "settings/settings_file.h"
#include "site/http/http_page_source.h"
#include "toolkit/application.h"

namespace zardi {

ProgramSettings WindowProgramSettings() {
  ProgramSettings settings = LoadSettingsFile(UserSettingsFile(), std::cerr);
  settings.decimalSeparator = DecimalSeparatorOf(QLocale::system());
  settings.startDir = std::filesystem::current_path();
  settings.pageSource = MakeHttpPageSource();
  settings.currentCodeHash = [] {
    // What was wrong with the file was said at the start.
    std::ostringstream unsaid;
    return LoadSettingsFile(UserSettingsFile(), unsaid).expertCodeHash;
  };
  return settings;
}

int RunForms(const std::function<void(Application&)>& createForms) {
  Application app;
  QtView view(app);
  QtPorts ports(view);
  app.SetPorts(&ports);
  app.OnTerminate = [] { QCoreApplication::quit(); };
  view.AddInputListener([&view] {
    if (view.HasPendingError()) QCoreApplication::quit();
  });
  return app.Run([&] {
    createForms(app);
    if (!app.Terminated() && !view.HasPendingError()) QApplication::exec();
    view.RethrowPendingError();
  });
}

// --- how the desktop starts the program: Qt's options, the data folder, a season file
namespace {

bool NamesPlatform(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "-platform" || word == "--platform") return true;
  }
  return false;
}

}  // namespace

int RunWindowProgramWith(const std::vector<std::string>& arguments) {
  const StartArguments start = ParseStartArguments(arguments);
  if (!start.error.empty()) {
    std::fprintf(stderr, "%s\n", start.error.c_str());
    return 1;
  }
  // For the start-up benchmark only: end as soon as the main window has been shown, so that the
  // time of a run is the time to the first window.
  const bool probe = !qEnvironmentVariableIsEmpty("ZARDI_TICKET_STARTUP_PROBE");
  QTimer quitter;
  return RunForms([&start, probe, &quitter](Application& app) {
    // A relative name is one of the folder the program was started in, data folder or not.
    const std::string season =
        start.seasonFile.empty()
            ? std::string()
            : Utf8FromPath(std::filesystem::absolute(PathFromUtf8(start.seasonFile)));
    if (start.dataFolder) EnterDataFolder();
    ProgramSettings settings = WindowProgramSettings();
    settings.openAtStart = season;
    CreateProgramForms(app, settings);
    if (!probe) return;
    // Until the event loop runs, quitting does nothing (showing the windows may already have
    // delivered events): the timer asks again until the loop is there to end.
    QObject::connect(&quitter, &QTimer::timeout, [] { QCoreApplication::quit(); });
    quitter.start(0);
  });
}

int RunWindowProgram(int argc, char** argv) {
  const bool platformNamed = NamesPlatform(argc, argv);
  const std::string missing = MissingDisplay([platformNamed](const char* name) {
    return !qEnvironmentVariableIsEmpty(name) ||
           (platformNamed && std::string(name) == "QT_QPA_PLATFORM");
  });
  if (!missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  QApplication qt(argc, argv);
  // The toolkit decides when the program ends: a message box closing before the main window is
  // up must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop entry and the icon it names, for the window's icon and for a Wayland desktop
  // that matches windows to their entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("zardi-ticket"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zardi-ticket")));
  // The window speaks Russian; without its translation Qt's dialogs would answer in English.
  // A system without the translations still runs the program, with English dialogs.
  InstallQtTranslations(QLocale::system());
  // Qt has taken its own options out of argv by now.
  return RunWindowProgramWith(std::vector<std::string>(argv + 1, argv + argc));
}

}  // namespace zardi
