/*
 * Starts the window program and runs it to its exit code. RunWindowProgram checks for a display
 * and creates the QApplication, then RunForms joins the toolkit's application to its view and
 * ports, creates the forms and runs the event loop. Errors kept by the view during event handling
 * are rethrown after the loop, so they end in the same handlers as errors from creating the forms.
 */
#include "qtview/qt_program.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "qtview/display_check.h"
#include "qtview/locale_settings.h"
#include "qtview/qt_ports.h"
#include "qtview/qt_view.h"
#include "qtview/settings_store.h"
#include "site/http_page_source.h"
#include "toolkit/application.h"

namespace zardi::qtview {

char DecimalSeparatorOf(const QLocale& locale) {
  // Tested first because the C locale's own decimal point is a dot.
  if (locale.language() == QLocale::C) return ',';
  const QString point = locale.decimalPoint();
  // The setting holds one char, so only a single ASCII character fits: the Arabic separator U+066B
  // is above 0x7F and falls back to the comma.
  if (point.size() == 1 && point.front().unicode() < 0x80) {
    return static_cast<char>(point.front().unicode());
  }
  return ',';
}

ui::ProgramSettings WindowProgramSettings() {
  ui::ProgramSettings settings = LoadSettings(SettingsFilePath(), std::cerr);
  settings.decimalSeparator = DecimalSeparatorOf(QLocale::system());
  settings.startDir = std::filesystem::current_path();
  settings.pageSource = site::MakeHttpPageSource();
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
  // Declaration order matters: the view's destructor still calls the application, so the
  // application must be destroyed last.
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
    // Quitting has no effect before the loop runs, so a termination or error during createForms
    // has to be caught here or exec would wait on.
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
  // Checked before QApplication is constructed, since Qt aborts the process when it cannot open a
  // display. A variable set to an empty string counts as unset.
  const std::string missing =
      MissingDisplay([](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
  if (!missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  QApplication qt(argc, argv);
  // The toolkit decides when the program ends: a message box closing before the main window is
  // up must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  // The settings are loaded inside the callback, so a failure there reaches RunForms' handlers and
  // is shown in a box.
  return RunForms(
      [](tk::Application& app) { ui::CreateProgramForms(app, WindowProgramSettings()); });
}

}  // namespace zardi::qtview
