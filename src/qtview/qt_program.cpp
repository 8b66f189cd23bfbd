#include "qtview/qt_program.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "qtview/locale_settings.h"
#include "qtview/look.h"
#include "qtview/qt_input_driver.h"
#include "qtview/qt_ports.h"
#include "qtview/qt_view.h"
#include "qtview/settings_store.h"
#include "toolkit/application.h"

namespace zardi::qtview {

char DecimalSeparatorOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return ',';
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point.front().unicode() < 0x80) {
    return static_cast<char>(point.front().unicode());
  }
  return ',';
}

ui::ProgramSettings WindowProgramSettings() {
  ui::ProgramSettings settings = LoadSettings(SettingsFilePath(), std::cerr);
  settings.decimalSeparator = DecimalSeparatorOf(QLocale::system());
  settings.startDir = std::filesystem::current_path();
  return settings;
}

namespace {

void ShowFailure(tk::Application& app, const std::string& message) {
  try {
    app.ShowException(message);
  } catch (const std::exception&) {
    // Nothing is left to show it with; the program ends as it would have anyway.
  }
}

}  // namespace

int RunForms(const std::function<void(tk::Application&)>& createForms) {
  tk::Application app;
  QtView view(app);
  QtPorts ports(view);
  app.SetPorts(&ports);
  app.OnTerminate = [] { QCoreApplication::quit(); };
  view.AddInputListener([&view] {
    if (view.HasPendingError()) QCoreApplication::quit();
  });
  try {
    createForms(app);
    if (!app.Terminated() && !view.HasPendingError()) QApplication::exec();
    view.RethrowPendingError();
  } catch (const std::exception& e) {
    ShowFailure(app, e.what());
  } catch (...) {
    ShowFailure(app, std::string());
  }
  return app.ExitCode();
}

int RunWindowProgram(int argc, char** argv) {
  QApplication qt(argc, argv);
  // The toolkit decides when the program ends: a message box closing before the main window is
  // up must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  return RunForms(
      [](tk::Application& app) { ui::CreateProgramForms(app, WindowProgramSettings()); });
}

namespace {

QtMessageHandler previousHandler = nullptr;

// A scenario's standard error is where its failures go. The offscreen platform reports every
// window feature it lacks, and Qt the missing runtime folder of a bare environment; neither is
// news about the scenario.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// The QApplication a driver needs, when the process has none yet; it goes with the driver, so
// that Qt and the font stack below it are taken down in order before the process ends.
std::unique_ptr<QApplication> MakeQApplication() {
  if (QApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static const bool quiet = [] {
    previousHandler = qInstallMessageHandler(QuietHandler);
    return true;
  }();
  (void)quiet;
  // QApplication keeps argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "zardi-ticket";
  static char* argv[] = {name, nullptr};
  auto qt = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return qt;
}

}  // namespace

std::unique_ptr<scenario::InputDriver> MakeQtDriver(tk::Application& app) {
  std::unique_ptr<QApplication> qt = MakeQApplication();
  auto driver = std::make_unique<QtInputDriver>(std::make_unique<QtView>(app), std::move(qt));
  driver->Settle();
  return driver;
}

}  // namespace zardi::qtview
