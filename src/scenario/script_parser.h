#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ports.h"

namespace zardi {

// A line of a scenario that cannot be understood; `line` is 1-based.
class ScriptSyntaxError : public std::runtime_error {
 public:
  ScriptSyntaxError(int line, const std::string& message)
      : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// One word of a line. `quoted` keeps apart `cancel` (the keyword) from `"cancel"` (a file of that
// name) and lets `""` stand for an empty text.
struct ScriptToken {
  std::string text;
  bool quoted = false;
  bool operator==(const ScriptToken& o) const { return text == o.text && quoted == o.quoted; }
};

// Splits a line at blanks and tabs. A word that starts with a double quote runs to the next
// unescaped one, with \" and \\ inside and nothing glued after it; a bare word may hold no
// quote at all. Throws std::invalid_argument saying what is wrong.
std::vector<ScriptToken> TokenizeScriptLine(std::string_view line);

enum class ScriptVerb {
  Type,
  Leave,
  Pick,
  Up,
  Down,
  Click,
  DblClick,
  Move,
  Answer,
  Activate,
  Key,
  Close,
  Restart,
  Print,
  Expect,
  Shot,
};

// What `print` and `expect` read.
enum class ScriptValue { Property, Record, Row, Messages, Canvas, File };

enum class ScriptAnswer { Message, Open, Save, Modal };

// One verb with its arguments checked for shape (counts, numbers, keywords); whether the
// controls exist is only known once the program runs.
struct ScriptStep {
  int line = 0;
  std::string source;  // the line as written, without its line break
  ScriptVerb verb = ScriptVerb::Print;

  // A control ("Edit42", "Form3.Edit2") or a form ("Form1"); empty for the main form where a
  // verb allows that.
  std::string target;
  std::string property;                         // print/expect of a property
  ScriptValue value = ScriptValue::Property;    // print/expect
  int number = 0;                               // pick index, record/row N (1-based), move x
  int number2 = 0;                              // move y
  std::string text;                             // typed text, expected value, path, answer
  ScriptAnswer answer = ScriptAnswer::Message;  // answer
  bool cancel = false;                          // answer open/save/modal ... cancel
  bool hasText = false;                         // answer modal FORM OK "text"
  ModalResult button = ModalResult::Ok;         // answer message BUTTON
};

// Parses a whole scenario: one verb a line, blank lines and lines starting with '#' skipped, a
// line break of "\n" or "\r\n", an optional UTF-8 byte order mark. Throws ScriptSyntaxError at
// the first line that is wrong.
std::vector<ScriptStep> ParseScript(std::string_view text);

}  // namespace zardi
