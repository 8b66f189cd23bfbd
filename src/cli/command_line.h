#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zardi {

struct SettingsStore;

// Sub-commands a build of the program has beside the window-free ones (forecast, report, advise,
// export and parse, which every build has).
class BuildCommands {
 public:
  virtual ~BuildCommands() = default;
  // The command line keeps the addresses of their members.
  virtual void Add(CLI::App& app) = 0;
  // Whether one of them was given.
  virtual bool Given() const = 0;
  // Runs the one given: its exit code; nothing when it is the window program's to run.
  virtual std::optional<int> Run(std::ostream& out, std::ostream& err) const = 0;
};

// config and set-access-code, the settings file's sub-commands.
class SettingsCommands : public BuildCommands {
 public:
  // They run on `store`, which must outlive them; without one they are known to the command line
  // only, and the window program, which reads the settings file, runs them.
  explicit SettingsCommands(const SettingsStore* store);
  SettingsCommands(const SettingsCommands&) = delete;
  SettingsCommands& operator=(const SettingsCommands&) = delete;

  void Add(CLI::App& app) override;
  bool Given() const override;
  std::optional<int> Run(std::ostream& out, std::ostream& err) const override;

 private:
  const SettingsStore* store_;
  CLI::App* config_ = nullptr;
  std::optional<std::string> key_;
  std::optional<std::string> value_;
  CLI::App* setAccessCode_ = nullptr;
};

// `script FILE`: a window scenario, run headless, or with the build's flag through the real
// controls of its view.
class ScriptCommand : public BuildCommands {
 public:
  // What the help says of it, and its flag.
  struct Words {
    const char* help;
    const char* viewFlag;
    const char* viewHelp;
  };
  // Runs the scenario in `path`, through the view when its flag was given; the exit code.
  using Runner = std::function<int(const std::string& path, bool throughView, std::ostream& out,
                                   std::ostream& err)>;
  // Without `run` the command line knows it only, and the window program runs it.
  explicit ScriptCommand(Words words, Runner run = {});
  ScriptCommand(const ScriptCommand&) = delete;
  ScriptCommand& operator=(const ScriptCommand&) = delete;

  void Add(CLI::App& app) override;
  bool Given() const override;
  std::optional<int> Run(std::ostream& out, std::ostream& err) const override;

 private:
  Words words_;
  Runner run_;
  CLI::App* script_ = nullptr;
  std::string path_;
  bool throughView_ = false;
};

// A build's command line: the frame every build shares (the program's name, --version, a
// mistyped command and a parse error each said in one line) with the window-free commands, and
// what the build puts around them.
struct CliBuild {
  // The help's last words.
  const char* footer = "";
  // Whether the first argument belongs to the window program (a desktop's start: a season file,
  // ...) once it names no sub-command; nullptr in a build without a window program.
  bool (*startsWindowProgram)(const std::string& firstWord) = nullptr;
  // The user's decimal separator for the numbers printed, asked only when a command prints some.
  std::function<char()> decimalSeparator;
  // The build's own sub-commands, after the window-free ones and in this order; each must outlive
  // the run.
  std::vector<BuildCommands*> commands;
};

// Runs the command line: its exit code when it is settled here (a command run, --help, --version,
// a mistake); nothing when it is the window program's: no arguments or a desktop's start in a
// build with a window program, or one of the build's commands that the window program runs.
std::optional<int> RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err,
                                  const CliBuild& build);

// The command line of a build without the window program: the window-free sub-commands only.
// Returns the exit code.
int RunCoreCli(int argc, char** argv, std::ostream& out, std::ostream& err, char decimalSeparator);

}  // namespace zardi
