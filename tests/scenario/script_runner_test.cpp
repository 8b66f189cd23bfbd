/*
 * Runs small scenario texts through RunScenario and checks the exit code, the printed output and
 * the error text. The fixture writes a text to case.scn in a temporary folder and hands back the
 * three results as an Outcome, so errors are looked for by that file name and a line counted from
 * 1. The scenarios act on the fixture program, whose handlers add what they did to Label3.Caption;
 * printing that label shows which handlers ran and in what order. Answers to dialogs are queued by
 * the scenario ahead of the action that opens them.
 */
#include "scenario/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fixture_program.h"
#include "scenario/headless_driver.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"

namespace zardi {
namespace {

struct Outcome {
  // Starts at a value no test here expects; the runs end with 0 for success or 1 for failure.
  int code = -1;
  std::string out;
  std::string err;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Each call writes case.scn anew, so one test can run several scenarios in turn. With an empty
  // factory the choice of driver is left to RunScenario.
  Outcome Run(const std::string& scenario, const ScenarioProgram& program,
              const DriverFactory& driver = {}) {
    const std::string path = dir_.File("case.scn");
    testing::WriteBytes(path, scenario);
    std::ostringstream out, err;
    Outcome o;
    o.code = RunScenario(path, program, driver, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
  Outcome Run(const std::string& scenario) { return Run(scenario, test::FixtureProgram()); }

  // The fixture program, noting in `started` whether the run got as far as starting it.
  static ScenarioProgram Watched(bool& started) {
    ScenarioProgram program = test::FixtureProgram();
    // The capture copies the old start function before program.start is replaced; calling
    // program.start from inside would only call the wrapper again. The flag is held by reference
    // and must outlive the program.
    program.start = [&started, start = program.start](Application& app) {
      started = true;
      start(app);
    };
    return program;
  }

  // The run failed on `line` saying `says`, named as the program's own message.
  static void FailedAt(const Outcome& o, int line, const std::string& says) {
    EXPECT_EQ(o.code, 1);
    // Position 0 as the starting point lets rfind match at the very beginning only, so the message
    // must open with the program's name.
    EXPECT_EQ(o.err.rfind("zardi-ticket: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find("case.scn:" + std::to_string(line) + ": "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(says), std::string::npos) << o.err;
  }

  testing::TempDir dir_;
};

TEST_F(ScriptRunnerTest, PrintsPropertiesAsPlainText) {
  const Outcome o =
      Run("print Edit2.Text\n"
          "print UpDown1.Position\n"
          "print UpDown1.Max\n"
          "print ComboBox1.Items\n"
          "print ComboBox1.ItemIndex\n"
          "print ComboBox1.Text\n"
          "print CheckBox1.Checked\n"
          "print GroupBox1.Enabled\n"
          "print Edit1.MaxLength\n"
          "print Form1.Caption\n"
          "print Form1.Width\n"
          "print Form1.Color\n"
          "print Form2.Visible\n"
          "print Form2.Edit1.Left\n"
          "print Label3.Caption\n");
  EXPECT_EQ(o.code, 0) << o.err;
  // List items are joined with |, a colour prints by its name, and the empty caption of Label3
  // still takes a line, which is the blank one at the end.
  EXPECT_EQ(o.out,
            "2\n2\n3\nnorth|south|east west\n1\nsouth\nfalse\nfalse\n6\nFixture\n400\n"
            "clBtnFace\nfalse\n8\n\n");
}

TEST_F(ScriptRunnerTest, ExpectStopsTheRunWithTheLineAndBothValues) {
  // Once the escapes are undone, the text is a "b" with its quotes, five characters, which fits
  // the MaxLength of 6 that Edit1 has.
  const Outcome held =
      Run("type Edit1 \"a \\\"b\\\"\"\n"
          "expect Edit1.Text \"a \\\"b\\\"\"\n"
          "expect UpDown1.Position \"2\"\n");
  EXPECT_EQ(held.code, 0) << held.err;
  EXPECT_EQ(held.err, "");

  const Outcome failed =
      Run("print Edit2.Text\n"
          "# the position is 2\n"
          "expect Edit2.Text \"3\"\n"
          "print UpDown1.Position\n");
  FailedAt(failed, 3, "Edit2.Text is \"2\", expected \"3\"");
  // The message also repeats the scenario line itself, not just its number.
  EXPECT_NE(failed.err.find("expect Edit2.Text \"3\""), std::string::npos) << failed.err;
  EXPECT_EQ(failed.out, "2\n");  // nothing after the failure ran
}

TEST_F(ScriptRunnerTest, WhatCannotBeDoneFailsOnItsLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Each line here is well formed and fails only when it is carried out, against the forms and
  // controls as they then are. Item numbers start at 0, so with 3 items in ComboBox1 the last one
  // is 2 and picking 3 is refused.
  const Case cases[] = {
      {"click Button9", "no window Button9 and no control of that name on Form1"},
      {"click Form7.Button1", "no window Form7"},
      {"click Form2.Button9", "Form2 has no control Button9"},
      {"print Edit1.Colour", "Edit1 (Edit) has no property Colour; it has "},
      {"print UpDown1.Text", "has no property Text"},
      {"up Edit1", "Edit1 is of kind Edit; up acts on UpDown"},
      {"type Label3 x", "type acts on Edit, ComboBox"},
      {"click Label4", "click acts on Button, BitBtn, CheckBox, Image"},
      {"dblclick Button1", "dblclick acts on Label"},
      {"move Edit1 1 1", "move acts on Image"},
      {"leave Label3", "takes no focus"},
      {"print canvas Edit1", "not an Image"},
      {"pick ComboBox1 3", "ComboBox1 has 3 items; there is no item 3"},
      {"click Button3", "Button3 is disabled"},
      {"type Form2.Edit1 x", "Form2.Edit1 is not showing"},
      {"activate Form9", "no window Form9"},
      {"activate Form2", "Form2 does not take input"},
      {"shot Form1 form1.png", "screenshots need --qt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The line under test stands between two prints: a single 2 in the output shows that the first
    // print ran and the second did not.
    const Outcome o = Run("print Edit2.Text\n" + std::string(c.line) + "\nprint Edit2.Text\n");
    FailedAt(o, 2, c.says);
    EXPECT_EQ(o.out, "2\n");
  }
}

TEST_F(ScriptRunnerTest, SyntaxErrorsFailBeforeTheProgramStarts) {
  bool started = false;
  // The fault is on the last line, after two good ones. That nothing is printed and start is not
  // called shows that the whole scenario is parsed before any of it runs.
  const Outcome o = Run("print Edit2.Text\nclick Button1\npick ComboBox1 x\n", Watched(started));
  FailedAt(o, 3, "whole number");
  EXPECT_FALSE(started);
  EXPECT_EQ(o.out, "");
}

TEST_F(ScriptRunnerTest, AFileThatIsNoScenarioIsRefusedWithTheReason) {
  bool started = false;
  const ScenarioProgram program = Watched(started);
  constexpr std::size_t kMost = 4 * 1024 * 1024;
  // One byte over the limit, 4194305 bytes. With the newline in the middle the text is just two
  // comment lines, so nothing but its size can be the reason for the refusal.
  std::string large(kMost + 1, '#');
  large[kMost / 2] = '\n';
  testing::WriteBytes(dir_.File("large.scn"), large);
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {
      {dir_.path().u8string(), ": cannot read the scenario: Is a directory"},
      {dir_.File("missing.scn"), ": cannot read the scenario: No such file or directory"},
      {"/dev/zero", ": cannot read the scenario: not a regular file"},
      {dir_.File("large.scn"), ": cannot read the scenario: it is larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    // Systems without this device skip the case.
    if (c.path == "/dev/zero" && !std::filesystem::exists(c.path)) continue;
    std::ostringstream out, err;
    EXPECT_EQ(RunScenario(c.path, program, {}, out, err), 1) << c.path;
    // The whole message is compared: it names the path as it was given and has no line number,
    // since no line was read.
    EXPECT_EQ(err.str(), "zardi-ticket: " + c.path + c.says + "\n");
    EXPECT_EQ(out.str(), "");
  }
  // Has to come before the run below, which does start the program and sets the same flag.
  EXPECT_FALSE(started);

  // Up to the limit it is a scenario like any other.
  const std::string last = "\nprint Edit2.Text\n";
  // The tail is 18 bytes long, so the comments are cut to 4194286 and the file comes to exactly
  // 4194304. The newline that opens the tail ends the comment, so that the print stands on a line
  // of its own.
  large.resize(kMost - last.size());
  testing::WriteBytes(dir_.File("large.scn"), large + last);
  std::ostringstream out, err;
  EXPECT_EQ(RunScenario(dir_.File("large.scn"), program, {}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "2\n");
}

TEST_F(ScriptRunnerTest, UnansweredDialogsFailNamingThem) {
  struct Case {
    const char* lines;
    const char* says;
  };
  // An answer has to fit the dialog that comes: a save answer does not serve an open dialog, a
  // modal answer for Form4 does not serve Form2, and a message answer must name a button that the
  // box has.
  const Case cases[] = {
      {"click Button2", "no answer queued for the message box 'Save the season?'"},
      {"click Button5",
       "no answer queued for the message box ''x' is not a number.' (error, titled 'fixture')"},
      {"click Button4", "no answer queued for the open dialog 'Open season' (Season|*.kom)"},
      {"answer save out.kom\nclick Button4", "no answer queued for the open dialog"},
      {"click Button1", "no answer queued for the modal form Form2 'Code'"},
      {"answer modal Form4 OK\nclick Button1", "the next modal answer is for Form4"},
      {"answer message OK\nclick Button2", "has no button OK; it has Yes, No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const Outcome o = Run("print Edit2.Text\n" + std::string(c.lines) + "\nprint Edit2.Text\n");
    const int clickLine =
        2 + static_cast<int>(std::string(c.lines).find('\n') != std::string::npos);
    FailedAt(o, clickLine, c.says);
    EXPECT_EQ(o.out, "2\n");
  }
}

TEST_F(ScriptRunnerTest, LeadingAnswersServeTheStartUp) {
  const ScenarioProgram program = test::FixtureProgram(/*startupMessage=*/true);
  // A comment ahead of the answer does not stop it from being a leading one. In the output, the
  // line break inside the message is printed as a backslash and an n, which keeps each box on one
  // line.
  const Outcome answered = Run("# start-up\nanswer message OK\nprint messages\n", program);
  EXPECT_EQ(answered.code, 0) << answered.err;
  EXPECT_EQ(answered.out, "information|Start|No memo here.\\nA new one is started.\n");

  const Outcome none = Run("print Edit2.Text\n", program);
  // No scenario line has run yet, so the message says start-up where a line number would otherwise
  // stand.
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("start-up: no answer queued for the message box 'No memo here."),
            std::string::npos)
      << none.err;

  // Only the answers before every other verb are there in time.
  const Outcome late = Run("print Edit2.Text\nanswer message OK\n", program);
  EXPECT_EQ(late.code, 1);
  EXPECT_NE(late.err.find("start-up"), std::string::npos) << late.err;
  EXPECT_EQ(late.out, "");
}

TEST_F(ScriptRunnerTest, PrintMessagesListsEveryBoxShown) {
  // The first print messages comes before any box and prints nothing; the last one lists all three
  // in the order they were shown, as kind, title and text. The answer no is taken for the button
  // No, so case does not matter.
  const Outcome o =
      Run("print messages\n"
          "answer message Yes\n"
          "click Button2\n"
          "answer message OK\n"
          "click Button5\n"
          "answer message no\n"
          "click Button2\n"
          "print messages\n"
          "print Label3.Caption\n");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out,
            "confirmation|fixture|Save the season?\n"
            "error|fixture|'x' is not a number.\n"
            "confirmation|fixture|Save the season?\n"
            // Edit1 has the focus from the start; the first click takes it away.
            "exit ;asked Yes;asked No\n");
}

TEST_F(ScriptRunnerTest, ModalAnswersTypeAndPressLikeTheUser) {
  struct Case {
    const char* answers;
    const char* log;
  };
  // The number after changes counts the runs of the change handler, one for each key: 520 gives 3,
  // and again followed by 7 7 gives 5 + 3 = 8. Cancel and an OK without text type nothing and give
  // 0.
  const Case cases[] = {
      // The text arrives key by key, then Enter runs the OK button's handler.
      {"answer modal Form2 OK \"520\"", "modal OK 520 changes 3"},
      {"answer modal Form2 OK", "modal OK  changes 0"},
      {"answer modal Form2 cancel", "modal Cancel  changes 0"},
      // The handler keeps the form up, the caret after the text: the next answer, the user's
      // second try, is typed on after it.
      {"answer modal Form2 OK again\nanswer modal Form2 OK \"7 7\"", "modal OK again7 7 changes 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const Outcome o = Run(std::string(c.answers) +
                          "\nclick Button1\nprint Label3.Caption\nprint Form2.Visible\n");
    EXPECT_EQ(o.code, 0) << o.err;
    // Edit1 has the focus from the start; the click on Button1 takes it away.
    EXPECT_EQ(o.out, "exit ;" + std::string(c.log) + "\nfalse\n");
  }

  const Outcome once = Run("answer modal Form2 OK again\nclick Button1\n");
  FailedAt(once, 2, "no answer queued for the modal form Form2");
}

TEST_F(ScriptRunnerTest, UserActionsReachTheirHandlers) {
  // UpDown1 starts at 2 and has a maximum of 3, so the second up changes nothing: Edit2 shows 3,
  // and one down leads back to 2. Typing the name of an item selects it, so north moves ItemIndex
  // from 2 to 0.
  const Outcome o =
      Run("type Edit1 1234567\n"
          "leave Edit1\n"
          "up UpDown1\n"
          "up UpDown1\n"
          "print Edit2.Text\n"
          "down UpDown1\n"
          "print UpDown1.Position\n"
          "pick ComboBox1 2\n"
          "type ComboBox1 north\n"
          "print ComboBox1.ItemIndex\n"
          "click CheckBox1\n"
          "print CheckBox1.Checked\n"
          "dblclick Label4\n"
          "move Image1 40 20\n"
          "print canvas Image1\n"
          "print Label3.Caption\n");
  EXPECT_EQ(o.code, 0) << o.err;
  // The seven digits typed into Edit1 arrive as 123456, cut at its MaxLength of 6. The canvas
  // prints one line for each shape, in drawing order, with the quotes inside a text escaped.
  EXPECT_EQ(o.out,
            "3\n2\n0\ntrue\n"
            "rect 0 0 200 100 pen=clBlack brush=clWhite\n"
            "ellipse 38 18 43 23 pen=clBlack brush=clRed\n"
            "text 40 20 \"at \\\"40\\\"\" brush=clRed\n"
            "exit 123456;combo east west;combo north;click;dblclick\n");
}

TEST_F(ScriptRunnerTest, FileAnswersGiveAPathOrCancel) {
  // A bare cancel dismisses the dialog, while "cancel" in quotes is a file name like any other, as
  // the last two entries of the label show.
  const Outcome o =
      Run("answer open \"$SCENARIO_DIR/a b.kom\"\n"
          "click Button4\n"
          "answer open cancel\n"
          "click Button4\n"
          "answer open \"cancel\"\n"
          "click Button4\n"
          "print Label3.Caption\n");
  EXPECT_EQ(o.code, 0) << o.err;
  // $SCENARIO_DIR is replaced by the absolute folder of the scenario, so the expected path is made
  // absolute too.
  const std::string dir = std::filesystem::absolute(dir_.path()).u8string();
  EXPECT_EQ(o.out, "exit ;open " + dir + "/a b.kom;open cancelled;open cancel\n");
}

TEST_F(ScriptRunnerTest, AnAnswerNobodyAskedForFailsTheRun) {
  const Outcome o =
      Run("answer message OK\n"
          "answer modal Form2 cancel\n"
          "click Button1\n"
          "answer save out.kom\n"
          "print Edit2.Text\n");
  FailedAt(o, 1, "no message box came for this answer");
  EXPECT_EQ(o.out, "2\n");
}

TEST_F(ScriptRunnerTest, ClosingTheMainWindowEndsTheProgram) {
  const Outcome o =
      Run("answer message OK\n"
          "close\n"
          "print messages\n"
          "expect Form1.Visible \"false\"\n"
          "click CheckBox1\n");
  FailedAt(o, 5, "the program has ended (closed on line 2)");
  // The destroy handler ran, and asked its question.
  EXPECT_EQ(o.out, "none|End|Bye\n");

  // A box raised by the destroy handler counts towards the line with the close.
  const Outcome unanswered = Run("close\n");
  FailedAt(unanswered, 1, "no answer queued for the message box 'Bye'");
}

TEST_F(ScriptRunnerTest, RecordsAndRowsPrintAsJson) {
  ScenarioProgram program = test::FixtureProgram();
  // Copied before program.start is replaced below, so that the new function can still call the old
  // one.
  const auto start = program.start;
  TCoefficientRow row{};
  // Each slot gets a different value, from 0.5 in slot 0 to 6.5 in slot 24, so a swapped or
  // shifted slot is noticed. Quarters are exact in binary, which lets the check below compare for
  // equality.
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = 0.5 + 0.25 * static_cast<double>(i);
  program.start = [&](Application& app) {
    start(app);
    Season& season = program.season(app);
    // The scenario counts records and rows from 1 and the arrays count from 0, so record 2 and row
    // 2 are index 1.
    season.Matches[1].Attendance = 12345;
    season.Coefficients[1] = row;
  };
  const Outcome o = Run("print record 2\nprint row 2\nprint record 1\n", program);
  ASSERT_EQ(o.code, 0) << o.err;
  // Each print gives its JSON on a single line, so the lines come back in the order of the prints:
  // record 2, row 2, record 1.
  std::istringstream lines(o.out);
  std::string record2, row2, record1;
  std::getline(lines, record2);
  std::getline(lines, row2);
  std::getline(lines, record1);

  const auto r2 = nlohmann::json::parse(record2);
  EXPECT_EQ(r2.at("number"), 2);
  EXPECT_EQ(r2.at("Attendance"), 12345);
  EXPECT_EQ(r2.at("Forecast").get<double>(), 0.5);
  // Record 1 keeps its zero, which shows that the number picks the record and that the change went
  // to one record only.
  EXPECT_EQ(nlohmann::json::parse(record1).at("Attendance"), 0);
  const auto slots = nlohmann::json::parse(row2);
  ASSERT_EQ(slots.size(), 25u);
  for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(slots[i].get<double>(), row[i]) << i;
}

// A driver that counts what the runner asks of it and can refuse clicks.
class RecordingDriver : public HeadlessDriver {
 public:
  // The counters belong to the test: the driver is handed over to the runner, and the test reads
  // them after the run.
  RecordingDriver(Application& app, int& settles, int& clicksAllowed)
      : HeadlessDriver(app), settles_(settles), clicksAllowed_(clicksAllowed) {}
  bool Click(Control& control) override {
    // With one click allowed, the first call sees 1 and goes on, the second sees 0 and is refused.
    // A refused click does not reach HeadlessDriver, so no handler runs.
    if (clicksAllowed_-- <= 0) return false;
    return HeadlessDriver::Click(control);
  }
  void Settle() override { ++settles_; }

 private:
  int& settles_;
  int& clicksAllowed_;
};

TEST_F(ScriptRunnerTest, TheDriverFromTheFactoryCarriesOutTheActions) {
  int settles = 0;
  int clicksAllowed = 1;
  Application* seen = nullptr;
  const DriverFactory factory = [&](Application& app) -> std::unique_ptr<InputDriver> {
    seen = &app;
    // The forms exist by the time the driver is built.
    EXPECT_NE(app.FindForm("Form2"), nullptr);
    return std::make_unique<RecordingDriver>(app, settles, clicksAllowed);
  };
  const Outcome o =
      Run("click CheckBox1\n"
          "print CheckBox1.Checked\n"
          "answer modal Form2 OK \"1\"\n"
          "click Button1\n",
          test::FixtureProgram(), factory);
  FailedAt(o, 4, "Button1 did not take the input");
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(o.out, "true\n");
  // Once after the start-up and once after each action, refused or not.
  EXPECT_EQ(settles, 3);
}

}  // namespace
}  // namespace zardi
