/*
 * Tests the script reader at its two levels: TokenizeScriptLine cuts one line into words that
 * remember whether they were quoted, and ParseScript turns a whole text into numbered steps or
 * throws at the first mistake. The quoted flag runs through both levels, since verbs, keywords and
 * numbers count only when bare, while the text of an expect line must be quoted.
 */
#include "scenario/script_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zardi {
namespace {

// The second member says whether the word stood in quotes; this is how "" can be a token although
// it has no characters.
ScriptToken Bare(std::string text) { return {std::move(text), false}; }
ScriptToken Quoted(std::string text) { return {std::move(text), true}; }

TEST(TokenizeScriptLine, SplitsAtBlanksAndUnquotes) {
  struct Case {
    const char* line;
    std::vector<ScriptToken> tokens;
  };
  // Inside quotes a backslash pair stands for one backslash, so in the line x "\\" the last quote
  // still closes the word. A line of blanks gives no tokens at all, not an empty one.
  const Case cases[] = {
      {"type Edit42 13000", {Bare("type"), Bare("Edit42"), Bare("13000")}},
      {" \ttype\t Edit42   13000  ", {Bare("type"), Bare("Edit42"), Bare("13000")}},
      {"type Edit1 \"two words\"", {Bare("type"), Bare("Edit1"), Quoted("two words")}},
      {R"(expect A.Text "say \"hi\" to C:\\tmp")",
       {Bare("expect"), Bare("A.Text"), Quoted(R"(say "hi" to C:\tmp)")}},
      {R"(type Edit1 "")", {Bare("type"), Bare("Edit1"), Quoted("")}},
      {R"("a" "b")", {Quoted("a"), Quoted("b")}},
      {R"(x "\\")", {Bare("x"), Quoted("\\")}},
      {"type Edit1 Спартак", {Bare("type"), Bare("Edit1"), Bare("Спартак")}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TokenizeScriptLine(c.line), c.tokens) << c.line;
  }
}

TEST(TokenizeScriptLine, RejectsBrokenQuoting) {
  // In the second case the backslash takes the final quote as a character, so the word is never
  // closed. In the last one a quote opens in the middle of a bare word.
  const char* cases[] = {
      R"(type Edit1 "not closed)",  R"(type Edit1 "ends in \")",
      R"(type Edit1 "a\nb")",     // only \" and \\ are escapes
      R"(type Edit1 "glued"on)",  // a closing quote ends the word
      R"(type Edit1 half"quoted")",
  };
  for (const char* line : cases) {
    EXPECT_THROW(TokenizeScriptLine(line), std::invalid_argument) << line;
  }
}

TEST(ParseScript, SkipsCommentsAndBlankLinesAndCountsEveryLine) {
  // The text mixes both line endings, starts with a UTF-8 byte order mark and ends without a line
  // break. The mark has to be dropped, or the first line would not begin with "#".
  const std::string text =
      "\xEF\xBB\xBF# a scenario\r\n"
      "\r\n"
      "answer open cancel\r\n"
      "  # indented comment\n"
      "answer open \"cancel\"\n"
      "\t\n"
      "answer modal Form4 OK \"520\"\n"
      "answer modal Form5 ok\n"
      "answer modal Form4 cancel\n"
      "answer message yes\n"
      "print Form3.Edit2.Text\n"
      "print record 50\n"
      "expect row 1 \"[1.0]\"\n"
      "move Image1 40 -3\n"
      "close";
  const std::vector<ScriptStep> steps = ParseScript(text);
  // Fifteen lines less two comments and two blank ones. This is an ASSERT because the checks below
  // index into the vector.
  ASSERT_EQ(steps.size(), 11u);

  EXPECT_EQ(steps[0].line, 3);
  // The source is kept without the carriage return that ended the line.
  EXPECT_EQ(steps[0].source, "answer open cancel");
  EXPECT_EQ(steps[0].answer, ScriptAnswer::Open);
  EXPECT_TRUE(steps[0].cancel);

  // A quoted word is never a keyword: this is a file called "cancel".
  EXPECT_EQ(steps[1].line, 5);
  EXPECT_FALSE(steps[1].cancel);
  EXPECT_EQ(steps[1].text, "cancel");

  EXPECT_EQ(steps[2].line, 7);
  EXPECT_EQ(steps[2].answer, ScriptAnswer::Modal);
  EXPECT_EQ(steps[2].target, "Form4");
  EXPECT_TRUE(steps[2].hasText);
  EXPECT_EQ(steps[2].text, "520");
  EXPECT_FALSE(steps[2].cancel);

  // An OK without text is told apart by hasText. This line writes "ok" in small letters, so the
  // answer is accepted in either case, unlike a verb.
  EXPECT_FALSE(steps[3].hasText);
  EXPECT_FALSE(steps[3].cancel);
  EXPECT_TRUE(steps[4].cancel);

  EXPECT_EQ(steps[5].answer, ScriptAnswer::Message);
  EXPECT_EQ(steps[5].button, ModalResult::Yes);

  // The property is what follows the last dot; the rest addresses the control.
  EXPECT_EQ(steps[6].value, ScriptValue::Property);
  EXPECT_EQ(steps[6].target, "Form3.Edit2");
  EXPECT_EQ(steps[6].property, "Text");

  EXPECT_EQ(steps[7].value, ScriptValue::Record);
  EXPECT_EQ(steps[7].number, 50);

  EXPECT_EQ(steps[8].verb, ScriptVerb::Expect);
  EXPECT_EQ(steps[8].value, ScriptValue::Row);
  EXPECT_EQ(steps[8].number, 1);
  EXPECT_EQ(steps[8].text, "[1.0]");

  // Coordinates may be negative, while pick refuses -1.
  EXPECT_EQ(steps[9].number, 40);
  EXPECT_EQ(steps[9].number2, -3);

  // A bare close is valid and leaves the target empty. Its line number is 15 because skipped lines
  // are counted too.
  EXPECT_EQ(steps[10].line, 15);
  EXPECT_EQ(steps[10].verb, ScriptVerb::Close);
  EXPECT_TRUE(steps[10].target.empty());
}

TEST(ParseScript, NamesTheLineOfTheFirstMistake) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Each entry pairs a wrong line with a fragment its message must contain. The limits are tried
  // from just outside, with record 0 and row 51 against 1 to 50, and a quoted "1" is refused as a
  // number.
  const Case cases[] = {
      {"frobnicate Edit1", "unknown verb \"frobnicate\""},
      {"\"type\" Edit1 x", "unknown verb"},
      {"Type Edit1 x", "unknown verb"},
      {"type Edit1", "usage: type CONTROL TEXT"},
      {"type \"Edit1\" x", "without quotes"},
      {"click Button1 Button2", "usage: click"},
      {"pick ComboBox2 first", "whole number"},
      {"pick ComboBox2 -1", "not be negative"},
      {"pick ComboBox2 \"1\"", "whole number"},
      {"move Image1 4.5 2", "whole number"},
      {"print record 0", "1 to 50"},
      {"print row 51", "1 to 50"},
      {"print record", "match number"},
      {"print Edit1", "not CONTROL.PROPERTY"},
      {"print Edit1.", "not CONTROL.PROPERTY"},
      {"print Edit1.Text extra", "usage: print"},
      {"print canvas", "needs the image"},
      {"expect Edit1.Text 5", "double quotes"},
      {"expect Edit1.Text", "usage: expect"},
      {"expect messages \"x\"", "print messages"},
      {"answer message Maybe", "no message box button \"Maybe\""},
      {"answer message", "one button"},
      {"answer open", "path or cancel"},
      {"answer modal Form4 maybe", "OK [TEXT] or cancel"},
      {"answer modal Form4 cancel \"x\"", "OK [TEXT] or cancel"},
      {"answer nothing", "message, open, save or modal"},
      {"close Form1 Form2", "usage: close"},
      {"shot Form1", "usage: shot"},
      {"type Edit1 \"open", "not closed"},
  };
  for (const Case& c : cases) {
    // The line under test is always the fourth, after a comment, a valid step and a blank line.
    // The fifth is wrong too, so reporting 4 shows that the first mistake is the one named.
    const std::string text = "# first\nclick Button1\n\n" + std::string(c.line) + "\nbogus\n";
    try {
      ParseScript(text);
      // Reached only when nothing was thrown; without it an accepted line would pass unnoticed.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptSyntaxError& e) {
      // Quoting mistakes have to arrive here with a line number as well, although
      // TokenizeScriptLine by itself knows only its one line.
      EXPECT_EQ(e.Line(), 4) << c.line;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.line << " -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace zardi
