// The program built without the window layer (for Windows): the sub-commands that need no window.
#include <iostream>
#include <string>
#include <vector>

#include "app/windows_console.h"
#include "cli/command_line.h"
#include "settings/settings_file.h"

int main() {
  std::vector<std::string> args = zardi::Utf8Arguments();
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  zardi::UseBinaryStandardStreams();
  const zardi::Utf8ConsoleOutput console;
  const zardi::SettingsStore settings = zardi::MakeFileSettingsStore(zardi::UserSettingsFile());
  return zardi::RunCoreCli(static_cast<int>(args.size()), argv.data(), std::cout, std::cerr,
                           zardi::UserDecimalSeparator(), &settings);
}
