#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zardi {

struct SettingsStore;

// The command line's frame, the same in every build of the program: its name, --version, a
// mistyped command and a parse error each said in one line; `footer` closes the help.
class CommandLine {
 public:
  explicit CommandLine(const char* footer);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CLI::App& App() { return *app_; }
  // A word in the place of a sub-command that names none (an option is no such word).
  bool IsUnknownCommand(const std::string& word) const;
  // Parses the arguments; the exit code when that alone settled the run (--help, --version, a
  // mistake), nothing when a sub-command is to run.
  std::optional<int> Parse(int argc, char** argv, std::ostream& out, std::ostream& err);

 private:
  std::unique_ptr<CLI::App> app_;
};

// The sub-commands that need no window, so that a build without the window layer has them too:
// forecast, report, advise, export and parse; with a settings file, config and set-access-code.
class CoreCommands {
 public:
  // `settings` (may be nullptr: no settings commands) must outlive the commands.
  explicit CoreCommands(CLI::App& app, const SettingsStore* settings = nullptr);
  ~CoreCommands();
  CoreCommands(const CoreCommands&) = delete;
  CoreCommands& operator=(const CoreCommands&) = delete;

  // The exit code of the one of them that was given, numbers printed with `decimalSeparator`
  // (the user's); nothing when another sub-command was.
  std::optional<int> Run(char decimalSeparator, std::ostream& out, std::ostream& err) const;

 private:
  struct Options;
  std::unique_ptr<Options> options_;
};

// The sub-commands of the window program as the command line knows them: their names, options
// and help, so that the command line reads and explains them the same whether or not the window
// program is loaded. Running them is the window program's: script, config, set-access-code.
struct WindowCommands {
  explicit WindowCommands(CLI::App& app);
  // The command line keeps the addresses of the members below.
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;
  // Whether one of them was given.
  bool Given() const;

  CLI::App* script = nullptr;
  std::string scriptPath;
  bool scriptQt = false;

  CLI::App* config = nullptr;
  std::optional<std::string> configKey;
  std::optional<std::string> configValue;

  CLI::App* setAccessCode = nullptr;
};

// The help's last words in the program with its window: how the window program is started.
extern const char* const kWindowProgramFooter;

// The command line of the program built without the window layer (the Windows core build):
// the window-free sub-commands only, config and set-access-code on `settings` when given.
// Returns the exit code.
int RunCoreCli(int argc, char** argv, std::ostream& out, std::ostream& err, char decimalSeparator,
               const SettingsStore* settings = nullptr);

}  // namespace zardi
