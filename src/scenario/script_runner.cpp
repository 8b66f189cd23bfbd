/*
 * Runs one scenario from file to exit code. The text is read and parsed whole before the program
 * starts, so a syntax error on the last line still prevents the first step. A Run then queues the
 * leading answers, starts the program and takes the other steps in order: user actions go through
 * the input driver, while print and expect read the toolkit, the season, the ports or a file. A
 * step that cannot be done throws, and the step loop turns that into one report and exit code 1. A
 * restart replaces application and driver but keeps the ports, with their queued answers and
 * message history.
 */
#include "scenario/script_runner.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "files/file_io.h"
#include "model/season_json.h"
#include "scenario/headless_driver.h"
#include "scenario/input_driver.h"
#include "scenario/script_parser.h"
#include "scenario/script_ports.h"
#include "season/season.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/properties.h"

namespace zardi {

namespace {

// A line that could not be carried out; the run stops there.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Being noreturn, it can end functions that return a reference, such as Find and Window, without a
// dummy return after it.
[[noreturn]] void Fail(const std::string& message) { throw StepFailed(message); }

// The separator goes in front of an item once something has been written: "Edit" and "ComboBox"
// give "Edit, ComboBox", a single item stays bare and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

const char* KindName(const Control& control) { return ControlKindName(control.Kind()); }

// Fixture files sit next to the scenario, while the program runs in a folder of its own: a path
// may start with $SCENARIO_DIR to reach them.
std::string ExpandPath(const std::string& path, const std::filesystem::path& scenarioDir) {
  static const std::string kVar = "$SCENARIO_DIR";
  // The variable counts only at the very start of the path. The slash after it comes from the path
  // itself: with the scenario in /t, "$SCENARIO_DIR/a.dat" becomes "/t/a.dat".
  if (path.compare(0, kVar.size(), kVar) != 0) return path;
  return scenarioDir.u8string() + path.substr(kVar.size());
}

// State of a single run. The program, the driver factory and both streams are held by reference
// and must outlive it; Execute is meant to be called once, since answers and messages gather in
// the ports.
class Run {
 public:
  Run(std::string path, std::vector<ScriptStep> steps, const ScenarioProgram& program,
      const DriverFactory& makeDriver, std::ostream& out, std::ostream& err)
      : path_(std::move(path)),
        steps_(std::move(steps)),
        program_(program),
        makeDriver_(makeDriver),
        out_(out),
        err_(err) {
    // Made absolute at construction, so a later change of the current folder does not move
    // $SCENARIO_DIR. With the error code passed, a failure leaves the folder empty instead of
    // throwing.
    std::error_code ec;
    scenarioDir_ = std::filesystem::absolute(std::filesystem::u8path(path_), ec).parent_path();
  }

  int Execute() {
    // Shared by both loops: the second goes on where the first stopped, so a leading answer is not
    // queued twice.
    std::size_t next = 0;
    // Answers at the top are there for what the start-up itself asks.
    for (; next < steps_.size() && steps_[next].verb == ScriptVerb::Answer; ++next) {
      Queue(steps_[next]);
    }
    // Set before Start because the start-up may already show a modal form. At that time driver_ is
    // still null, as it is again during a restart, hence the test in both callbacks.
    ports_.SetSettle([this] {
      if (driver_) driver_->Settle();
    });
    ports_.SetKeys([this](Control& c, const std::string& text) {
      return driver_ != nullptr && driver_->Keys(c, text);
    });
    try {
      // A failure here belongs to no step, so the message says "start-up" where the others have a
      // line number.
      Start();
    } catch (const std::exception& e) {
      err_ << "zardi-ticket: " << path_ << ": start-up: " << e.what() << '\n';
      return 1;
    }

    for (; next < steps_.size(); ++next) {
      const ScriptStep& step = steps_[next];
      try {
        Step(step);
      } catch (const std::exception& e) {
        Report(step.line, step.source, e.what());
        return 1;
      }
      // Keeps the first line after which the program was found ended; later prints do not
      // overwrite it. 0 can mean "still running" because scenario lines count from 1.
      if (endedAt_ == 0 && app_->Terminated()) endedAt_ = step.line;
    }
    // An answer nobody asked for means the program did not do what the scenario expected.
    if (const auto unused = ports_.FirstUnused()) {
      Report(unused->line, SourceOf(unused->line), "no " + unused->what + " came for this answer");
      return 1;
    }
    out_.flush();
    return 0;
  }

 private:
  // The program as it starts in the current folder, with a driver for its forms.
  void Start() {
    app_ = std::make_unique<Application>();
    // The ports must be in place before the forms are created, since the start-up can already ask
    // for an answer.
    app_->SetPorts(&ports_);
    program_.start(*app_);
    driver_ = makeDriver_ ? makeDriver_(*app_) : std::make_unique<HeadlessDriver>(*app_);
    if (!driver_) Fail("no input driver");
    driver_->Settle();
  }

  // The user closes the program (unless it has ended) and starts it again in the same folder:
  // what it wrote at the end is what the new run reads.
  void Restart() {
    if (!app_->Terminated()) {
      // A refused close ends the scenario here, before anything is torn down.
      if (!driver_->Close(*app_->MainForm())) Fail("the main window could not be closed");
      driver_->Settle();
    }
    // The driver's widgets go before the application they show.
    driver_.reset();
    // Emptied before Start rather than left to its assignment, which would build the new
    // application while the old one still existed.
    app_.reset();
    endedAt_ = 0;
    Start();
  }

  void Report(int line, const std::string& source, const std::string& message) {
    // Flushed first, so that where both streams go to one place the printed lines come before the
    // error that followed them.
    out_.flush();
    err_ << "zardi-ticket: " << path_ << ':' << line << ": " << message << "\n    " << source
         << '\n';
  }

  // A line holds one verb, so the first match is the only one. Needed for unused answers, which
  // carry their line number but not their text.
  std::string SourceOf(int line) const {
    for (const ScriptStep& s : steps_) {
      if (s.line == line) return s.source;
    }
    return {};
  }

  void Queue(const ScriptStep& step) {
    switch (step.answer) {
      case ScriptAnswer::Message:
        ports_.QueueMessage(step.button, step.line);
        break;
      case ScriptAnswer::Open:
      case ScriptAnswer::Save: {
        const auto kind = step.answer == ScriptAnswer::Open ? FileDialogRequest::Kind::Open
                                                            : FileDialogRequest::Kind::Save;
        // A cancelled dialog is queued as nullopt, not as an empty path. Other paths are expanded
        // now, so a dialog can return a fixture next to the scenario.
        ports_.QueueFile(kind,
                         step.cancel
                             ? std::nullopt
                             : std::optional<std::string>(ExpandPath(step.text, scenarioDir_)),
                         step.line);
        break;
      }
      case ScriptAnswer::Modal:
        if (step.cancel) {
          ports_.QueueModalCancel(step.target, step.line);
        } else {
          // hasText keeps an answer with the text "" apart from one without a text; the ports
          // confirm the form differently in the two cases.
          ports_.QueueModalOk(step.target,
                              step.hasText ? std::optional<std::string>(step.text) : std::nullopt,
                              step.line);
        }
        break;
    }
  }

  void Step(const ScriptStep& step) {
    // Print and expect come before the check for an ended program, so that a scenario can still
    // look at messages, files and the season after the close.
    if (step.verb == ScriptVerb::Print) {
      for (const std::string& line : Read(step)) out_ << line << '\n';
      return;
    }
    if (step.verb == ScriptVerb::Expect) {
      const std::vector<std::string> lines = Read(step);
      const std::string actual = lines.empty() ? std::string() : lines.front();
      // Exactly one line must come back. With no messages shown the list is empty, and even an
      // expected "" does not match; two messages fail as well, and the report quotes the first.
      if (lines.size() != 1 || actual != step.text) {
        Fail(Subject(step) + " is " + QuotedText(actual) + ", expected " + QuotedText(step.text));
      }
      return;
    }
    // After the end only a restart gets past this point; an answer is refused too, so those for
    // the next start-up cannot be queued between the close and the restart.
    if (endedAt_ != 0 && step.verb != ScriptVerb::Restart)
      Fail("the program has ended (closed on line " + std::to_string(endedAt_) + ")");
    if (step.verb == ScriptVerb::Answer) {
      Queue(step);
      return;
    }
    if (step.verb == ScriptVerb::Restart) {
      Restart();
      return;
    }
    const bool done = Act(step);
    // Settled before the refusal is explained, so that Refused looks at the state the windows came
    // to rest in.
    driver_->Settle();
    if (!done) Refused(step);
  }

  // Carries out a user action; false when the driver refused it.
  bool Act(const ScriptStep& step) {
    using K = ControlKind;
    switch (step.verb) {
      case ScriptVerb::Type:
        return driver_->Type(Need(step, {K::Edit, K::ComboBox}), step.text);
      case ScriptVerb::Leave: {
        Control& c = Find(step.target);
        // Leave accepts whatever can hold the focus, so it tests that instead of a list of kinds
        // as the other control verbs do.
        if (!c.Focusable())
          Fail(step.target + " is of kind " + KindName(c) + ", which takes no focus");
        return driver_->Leave(c);
      }
      case ScriptVerb::Pick: {
        auto& combo = static_cast<ComboBox&>(Need(step, {K::ComboBox}));
        const int count = static_cast<int>(combo.Items().size());
        // The index counts from 0: with 3 items, 0 to 2 are accepted and 3 fails here with the
        // count, before the driver is asked.
        if (step.number >= count) {
          Fail(step.target + " has " + std::to_string(count) + " items; there is no item " +
               std::to_string(step.number));
        }
        return driver_->Pick(combo, step.number);
      }
      case ScriptVerb::Up:
      case ScriptVerb::Down:
        return driver_->Arrow(Need(step, {K::UpDown}), step.verb == ScriptVerb::Up);
      case ScriptVerb::Click:
        return driver_->Click(Need(step, {K::Button, K::BitBtn, K::CheckBox, K::Image}));
      case ScriptVerb::DblClick:
        return driver_->DblClick(Need(step, {K::Label}));
      case ScriptVerb::Move:
        return driver_->MouseMove(Need(step, {K::Image}), step.number, step.number2);
      case ScriptVerb::Activate:
        return driver_->Activate(Window(step.target));
      case ScriptVerb::Key:
        return driver_->Key(Window(step.target), step.text);
      case ScriptVerb::Close:
        return driver_->Close(Window(step.target));
      case ScriptVerb::Shot: {
        Form& form = Window(step.target);
        // Fails here instead of returning false, because Refused would look the target up as a
        // control, while a shot names a window or leaves it empty for the main form.
        if (!driver_->Shot(form, ExpandPath(step.text, scenarioDir_))) {
          Fail("no screenshot of " + form.Name() + " was saved (screenshots need --qt or --win32)");
        }
        return true;
      }
      // Step handles these before it calls Act. They are listed so that the switch names every
      // verb and a compiler can warn when a new one is added.
      case ScriptVerb::Answer:
      case ScriptVerb::Restart:
      case ScriptVerb::Print:
      case ScriptVerb::Expect:
        break;
    }
    return true;
  }

  // Works out the reason after the driver has said no, by checking the likely causes in turn. It
  // always throws, and the order decides which reason is given when several hold.
  [[noreturn]] void Refused(const ScriptStep& step) {
    if (step.verb == ScriptVerb::Key) {
      Fail(Window(step.target).Name() + " has no shortcut " + step.text +
           " or does not take input");
    }
    if (step.verb == ScriptVerb::Activate || step.verb == ScriptVerb::Close) {
      Fail(Window(step.target).Name() +
           " does not take input (hidden, or another window is modal)");
    }
    // Showing is tested before Usable and that before read-only, so a hidden and disabled control
    // is reported as not showing.
    const Control& c = Find(step.target);
    if (!c.Showing()) Fail(step.target + " is not showing");
    if (!c.Usable()) Fail(step.target + " is disabled (itself or a container)");
    if (const auto* edit = dynamic_cast<const Edit*>(&c); edit && edit->ReadOnly()) {
      Fail(step.target + " is read-only");
    }
    const Control* focused = c.OwnerForm().ActiveControl();
    // If typing was refused while another control still has the focus, that control did not let go
    // of it, so the message names it.
    if (step.verb == ScriptVerb::Type && focused != nullptr && focused != &c) {
      Fail(step.target + " did not get the focus: it stays in " + focused->Name() +
           ", whose exit failed");
    }
    if (step.verb == ScriptVerb::Leave) Fail("no other control of the window takes the focus");
    Fail(step.target + " did not take the input (another window may be modal)");
  }

  // The control a verb acts on, which must be of one of `kinds`.
  Control& Need(const ScriptStep& step, std::initializer_list<ControlKind> kinds) {
    Control& c = Find(step.target);
    std::vector<std::string> names;
    for (ControlKind k : kinds) {
      if (c.Kind() == k) return c;
      names.push_back(ControlKindName(k));
    }
    // The verb is quoted as the scenario wrote it, by taking the source line up to its first blank
    // or tab.
    const std::string verb = step.source.substr(0, step.source.find_first_of(" \t"));
    Fail(step.target + " is of kind " + KindName(c) + "; " + verb + " acts on " + Joined(names));
  }

  Control& Find(const std::string& path) {
    if (Control* c = app_->Find(path)) return *c;
    // The lookup has already failed; the rest only finds out which part was wrong. For
    // "Form3.Edit2" it reports "no window Form3" if that form is missing, otherwise "Form3 has no
    // control Edit2".
    const std::size_t dot = path.find('.');
    if (dot != std::string::npos) {
      const std::string formName = path.substr(0, dot);
      if (app_->FindForm(formName) == nullptr) Fail("no window " + formName);
      Fail(formName + " has no control " + path.substr(dot + 1));
    }
    Form* main = app_->MainForm();
    Fail("no window " + path + (main ? " and no control of that name on " + main->Name() : ""));
  }

  Form& Window(const std::string& name) {
    if (name.empty()) {
      if (Form* main = app_->MainForm()) return *main;
      Fail("the program has no main window");
    }
    if (Form* form = app_->FindForm(name)) return *form;
    Fail("no window " + name);
  }

  // Names the value in a failed expect, for example "Form3.Edit2.Focused" or "row 2".
  std::string Subject(const ScriptStep& step) const {
    switch (step.value) {
      case ScriptValue::Property:
        return step.target + "." + step.property;
      case ScriptValue::Record:
        return "record " + std::to_string(step.number);
      case ScriptValue::Row:
        return "row " + std::to_string(step.number);
      case ScriptValue::Messages:
        return "messages";
      case ScriptValue::Canvas:
        return "canvas " + step.target;
      case ScriptValue::File:
        return "file " + step.target;
    }
    return {};
  }

  // The printed lines of a value: one for a property, a record or a row.
  std::vector<std::string> Read(const ScriptStep& step) {
    // Scenarios count rows from 1, so row 1 is slot 0. A row of 0 would wrap to a huge slot, which
    // at() rejects with an exception. The other values do not use it.
    const auto slot = static_cast<std::size_t>(step.number - 1);
    switch (step.value) {
      case ScriptValue::Property: {
        Control& c = Find(step.target);
        if (auto value = ReadProperty(c, step.property)) {
          // A field that has the toolkit's focus but not the window system's would not get the
          // user's keys: through real windows, that is not the focus the user sees.
          if (step.property == "Focused" && *value == "true" && !driver_->KeysGoTo(c)) {
            // Returned as the value instead of failing, so print shows it, and an expect of "true"
            // fails with the reason in its message.
            return {"true in the toolkit only: the window system's keyboard focus is elsewhere"};
          }
          return {*value};
        }
        Fail(step.target + " (" + KindName(c) + ") has no property " + step.property + "; it has " +
             Joined(PropertyNames(c)));
      }
      case ScriptValue::Record:
        // Record 1 is index 0. dump() without an indent writes the JSON on one line, which expect
        // relies on here and for rows.
        return {MatchToJson(program_.season(*app_), step.number - 1).dump()};
      case ScriptValue::Row:
        return {nlohmann::json(program_.season(*app_).Coefficients.at(slot)).dump()};
      case ScriptValue::Messages: {
        std::vector<std::string> lines;
        // Covers the whole run, including messages from before a restart, because the ports are
        // not replaced.
        for (const MessageRequest& m : ports_.Messages()) {
          lines.push_back(ScriptPorts::DescribeMessage(m));
        }
        return lines;
      }
      case ScriptValue::Canvas: {
        Control& c = Find(step.target);
        auto* image = dynamic_cast<Image*>(&c);
        if (image == nullptr) Fail(step.target + " is of kind " + KindName(c) + ", not an Image");
        std::vector<std::string> lines;
        for (const CanvasOp& op : image->Canvas().Ops()) lines.push_back(DescribeOp(op));
        return lines;
      }
      case ScriptValue::File: {
        // A season file is binary: its bytes in hexadecimal, so that every one of them is seen.
        std::string bytes;
        std::string reason;
        const std::string path = ExpandPath(step.target, scenarioDir_);
        if (ReadFileWhole(PathFromUtf8(path), bytes, &reason) != ReadResult::Read) {
          Fail("cannot read " + path + ": " + reason);
        }
        static const char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (const char c : bytes) {
          // The cast matters for bytes from 0x80 up: where char is signed they are negative and
          // would index outside the digits. Byte 0xE9 gives 14 and 9, written "e9".
          hex += kDigits[static_cast<unsigned char>(c) >> 4];
          hex += kDigits[static_cast<unsigned char>(c) & 0xF];
        }
        // The whole file is one line, so expect can compare it; an empty file gives one empty
        // line, which matches "".
        return {hex};
      }
    }
    return {};
  }

  std::string path_;
  std::filesystem::path scenarioDir_;
  std::vector<ScriptStep> steps_;
  const ScenarioProgram& program_;
  const DriverFactory& makeDriver_;
  std::ostream& out_;
  std::ostream& err_;

  // The ports outlive the application, which outlives the driver's widgets.
  ScriptPorts ports_;
  // Members are destroyed in reverse order of declaration, so moving these changes the teardown
  // when a run ends or fails early.
  std::unique_ptr<Application> app_;
  std::unique_ptr<InputDriver> driver_;
  int endedAt_ = 0;  // the line after which the program had ended
};

}  // namespace

int RunScenario(const std::string& scenarioPath, const ScenarioProgram& program,
                const DriverFactory& makeDriver, std::ostream& out, std::ostream& err) {
  // A scenario is a page of lines; anything far larger is a wrong file, refused before it
  // fills memory.
  constexpr std::size_t kMaxScenarioSize = 4 * 1024 * 1024;
  std::string text;
  std::string reason;
  // The cap is one byte above the limit, so that a text of 4194305 bytes can be told from one of
  // exactly 4194304, which passes the size test below.
  if (ReadFileWhole(PathFromUtf8(scenarioPath), text, &reason, kMaxScenarioSize + 1) !=
      ReadResult::Read) {
    err << "zardi-ticket: " << scenarioPath << ": cannot read the scenario: " << reason << '\n';
    return 1;
  }
  if (text.size() > kMaxScenarioSize) {
    err << "zardi-ticket: " << scenarioPath
        << ": cannot read the scenario: it is larger than 4 MiB\n";
    return 1;
  }
  std::vector<ScriptStep> steps;
  try {
    steps = ParseScript(text);
  } catch (const ScriptSyntaxError& e) {
    err << "zardi-ticket: " << scenarioPath << ':' << e.Line() << ": " << e.what() << '\n';
    return 1;
  }
  Run run(scenarioPath, std::move(steps), program, makeDriver, out, err);
  return run.Execute();
}

int RunScript(const std::string& scenarioPath, const ProgramSettings& settings,
              const DriverFactory& makeDriver, std::ostream& out, std::ostream& err) {
  ScenarioProgram program;
  // Capturing the settings by reference is enough, as the program object is used only until this
  // function returns.
  program.start = [&settings](Application& app) { CreateProgramForms(app, settings); };
  // The explicit return type is needed: a plain lambda would deduce Season and return a copy
  // instead of the application's own season.
  program.season = [](Application& app) -> Season& { return ProgramSeason(app); };
  return RunScenario(scenarioPath, program, makeDriver, out, err);
}

}  // namespace zardi
