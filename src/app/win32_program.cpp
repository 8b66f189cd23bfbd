#include "app/win32_program.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "app/start_arguments.h"
#include "app/windows_console.h"
#include "season/file_io.h"
#include "site/page_source.h"
#include "toolkit/application.h"
#include "ui/program.h"
#include "win32view/win32_ports.h"
#include "win32view/win32_view.h"

namespace zardi {

namespace {

// What this build cannot do yet says so, in the window's language.
constexpr const char* kUnavailable = "недоступно в этой сборке";

// The site's pages are fetched by nothing in this build: every page fails with that reason.
class UnavailablePageSource : public PageSource {
 public:
  PageResponse Fetch(const PageRequest&) override {
    PageResponse response;
    response.reason = std::string("загрузка страниц сайта ") + kUnavailable;
    return response;
  }
};

void ShowFailure(Application& app, const std::string& message) {
  try {
    app.ShowException(message);
  } catch (const std::exception&) {
    // Nothing is left to show it with; the program ends as it would have anyway.
  }
}

// Started from the desktop, the program has a console of its own that nobody reads: it goes.
// Started from a console, the console stays the user's.
void LeaveOwnConsole() {
  DWORD processes[2];
  if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
}

}  // namespace

ProgramSettings WindowsSettings(std::ostream&) {
  // No settings file is read in this build: every key has its shipped default.
  ProgramSettings settings;
  settings.decimalSeparator = UserDecimalSeparator();
  settings.startDir = std::filesystem::current_path();
  settings.pageSource = WindowsPageSource();
  settings.currentCodeHash = WindowsCurrentCodeHash;
  return settings;
}

std::shared_ptr<PageSource> WindowsPageSource() {
  return std::make_shared<UnavailablePageSource>();
}

std::string WindowsCurrentCodeHash() { return std::string(); }

int RunWin32WindowProgram(const std::vector<std::string>& arguments) {
  StartArguments start = ParseStartArguments(arguments);
  if (start.error.empty() && start.dataFolder) {
    start.error = std::string("zardi-ticket: ") + kDataFolderOption + ": " + kUnavailable;
  }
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
  try {
    ProgramSettings settings = WindowsSettings(std::cerr);
    // A relative name is one of the folder the program was started in.
    if (!start.seasonFile.empty()) {
      settings.openAtStart =
          Utf8FromPath(std::filesystem::absolute(PathFromUtf8(start.seasonFile)));
    }
    CreateProgramForms(app, settings);
    while (!app.Terminated() && !view.HasPendingError() && view.PumpOne(true)) {
    }
    view.RethrowPendingError();
  } catch (const std::exception& e) {
    ShowFailure(app, e.what());
  } catch (...) {
    ShowFailure(app, std::string());
  }
  return app.ExitCode();
}

}  // namespace zardi
