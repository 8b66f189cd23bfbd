// The program on Windows: the window-free commands, the scenario runner, and the window program
// on the system's own controls.
#include <iostream>
#include <string>
#include <vector>

#include "app/win32_program.h"
#include "app/windows_cli.h"
#include "app/windows_console.h"
#include "settings/settings_file.h"

int main() {
  std::vector<std::string> args = zardi::Utf8Arguments();
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  zardi::UseBinaryStandardStreams();
  const zardi::Utf8ConsoleOutput console;
  const zardi::SettingsStore settings = zardi::MakeFileSettingsStore(zardi::UserSettingsFile());
  const zardi::WindowsCliResult result = zardi::RunWindowsCli(
      static_cast<int>(args.size()), argv.data(), std::cout, std::cerr, settings);
  if (result.handled) return result.exitCode;
  return zardi::RunWin32WindowProgram(
      std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()), settings);
}
