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
// forecast, report, advise, export and parse.
class CoreCommands {
 public:
  explicit CoreCommands(CLI::App& app);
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

// config and set-access-code, the settings file's sub-commands, as every build with a settings
// file has them.
class SettingsCommands {
 public:
  // They run on `store`, which must outlive them; without one they are known to the command line
  // only, and the window program, which reads the settings file, runs them.
  explicit SettingsCommands(const SettingsStore* store);
  // The command line keeps the addresses of the members below.
  SettingsCommands(const SettingsCommands&) = delete;
  SettingsCommands& operator=(const SettingsCommands&) = delete;

  void Add(CLI::App& app);
  // Whether one of them was given.
  bool Given() const;
  // The exit code of the one given; nothing when neither was, or when there is no store here.
  std::optional<int> Run(std::ostream& out, std::ostream& err) const;

 private:
  const SettingsStore* store_;
  CLI::App* config_ = nullptr;
  std::optional<std::string> key_;
  std::optional<std::string> value_;
  CLI::App* setAccessCode_ = nullptr;
};

// The window program's scenario runner as the command line knows it, so that it reads and
// explains `script` the same whether or not the window program is loaded; running it is the
// window program's.
struct WindowCommands {
  explicit WindowCommands(CLI::App& app);
  // The command line keeps the addresses of the members below.
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;
  // Whether it was given.
  bool Given() const;

  CLI::App* script = nullptr;
  std::string scriptPath;
  bool scriptQt = false;
};

// The help's last words in the program with its window: how the window program is started.
extern const char* const kWindowProgramFooter;

// The command line of the program built without the window layer: the window-free sub-commands
// only. Returns the exit code.
int RunCoreCli(int argc, char** argv, std::ostream& out, std::ostream& err, char decimalSeparator);

}  // namespace zardi
