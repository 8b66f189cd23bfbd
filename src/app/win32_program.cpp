#include "app/win32_program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <sstream>

#include "app/program_folder.h"
#include "app/start_arguments.h"
#include "app/windows_console.h"
#include "files/file_io.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "site/winhttp/winhttp_page_source.h"
#include "toolkit/application.h"
#include "ui/program.h"
#include "win32view/win32_ports.h"
#include "win32view/win32_view.h"

namespace zardi {

namespace {

// Started from the desktop, the program has a console of its own that nobody reads: it goes.
// Started from a console, the console stays the user's.
void LeaveOwnConsole() {
  DWORD processes[2];
  if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
}

}  // namespace

ProgramSettings WindowsSettings(const SettingsStore& store, std::ostream& warnings) {
  ProgramSettings settings = store.load(warnings);
  const auto load = store.load;
  settings.currentCodeHash = [load] {
    // What was wrong with the file was said at the start.
    std::ostringstream unsaid;
    return load(unsaid).expertCodeHash;
  };
  settings.decimalSeparator = UserDecimalSeparator();
  settings.startDir = std::filesystem::current_path();
  settings.pageSource = MakeWinHttpPageSource();
  return settings;
}

int RunWin32WindowProgram(const std::vector<std::string>& arguments, const SettingsStore& store) {
  const StartArguments start = ParseStartArguments(arguments);
  if (!start.error.empty()) {
    std::fprintf(stderr, "%s\n", start.error.c_str());
    return 1;
  }
  LeaveOwnConsole();
  Application app;
  Win32View view(app);
  Win32Ports ports(view);
  app.SetPorts(&ports);
  app.OnTerminate = [] { PostQuitMessage(0); };
  view.AddInputListener([&view] {
    if (view.HasPendingError()) PostQuitMessage(0);
  });
  return app.Run([&] {
    // A relative season file is one of the folder the program was started in, not of the data
    // folder.
    const std::filesystem::path startedIn = std::filesystem::current_path();
    if (start.dataFolder) EnterProgramFolder(UserDataFolder());
    ProgramSettings settings = WindowsSettings(store, std::cerr);
    if (!start.seasonFile.empty()) {
      settings.openAtStart = Utf8FromPath(startedIn / PathFromUtf8(start.seasonFile));
    }
    CreateProgramForms(app, settings);
    // For checks of a start as the system makes it (the installed program on a season file):
    // the main window, once shown with everything it shows at the start, is closed at once as
    // its close box closes it, and the program ends as it then ends.
    if (const char* probe = std::getenv("ZARDI_TICKET_STARTUP_PROBE"); probe && *probe) {
      view.PumpPending();
      if (Form* main = app.MainForm()) app.UserClose(*main);
    }
    while (!app.Terminated() && !view.HasPendingError() && view.PumpOne(true)) {
    }
    view.RethrowPendingError();
  });
}

}  // namespace zardi
