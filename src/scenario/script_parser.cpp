/*
 * Turns the text of a script into a list of steps, checking the form of each line but not whether
 * the controls and forms it names exist. ParseScript cuts the text into lines, TokenizeScriptLine
 * cuts a line into words, and ParseLine finds the verb and fills a ScriptStep, with ParseValue and
 * ParseAnswer for the verbs that have several forms. The helpers report a mistake by throwing
 * through Fail; ParseScript adds the line number, and the first wrong line ends the parse with no
 * steps returned.
 */
#include "scenario/script_parser.h"

#include <map>
#include <optional>

#include "season/season.h"
#include "text/convert.h"

namespace zardi {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Changes ASCII letters only. The bytes of UTF-8 letters outside ASCII pass through as they are,
// so Cyrillic words keep their case.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct Usage {
  ScriptVerb verb;
  const char* text;
};

// Verbs are looked up exactly as written here, so "Click" is unknown. The text beside each is what
// ParseLine shows when the number of words is wrong.
const std::map<std::string, Usage, std::less<>>& Verbs() {
  static const std::map<std::string, Usage, std::less<>> verbs{
      {"type", {ScriptVerb::Type, "type CONTROL TEXT"}},
      {"leave", {ScriptVerb::Leave, "leave CONTROL"}},
      {"pick", {ScriptVerb::Pick, "pick COMBOBOX INDEX"}},
      {"up", {ScriptVerb::Up, "up UPDOWN"}},
      {"down", {ScriptVerb::Down, "down UPDOWN"}},
      {"click", {ScriptVerb::Click, "click CONTROL"}},
      {"dblclick", {ScriptVerb::DblClick, "dblclick CONTROL"}},
      {"move", {ScriptVerb::Move, "move IMAGE X Y"}},
      {"answer",
       {ScriptVerb::Answer,
        "answer open PATH|cancel, answer save PATH|cancel, answer modal FORM OK [TEXT], "
        "answer modal FORM cancel or answer message BUTTON"}},
      {"activate", {ScriptVerb::Activate, "activate [FORM]"}},
      {"key", {ScriptVerb::Key, "key [FORM] KEY"}},
      {"close", {ScriptVerb::Close, "close [FORM]"}},
      {"restart", {ScriptVerb::Restart, "restart"}},
      {"print",
       {ScriptVerb::Print,
        "print CONTROL.PROPERTY, print record N, print row N, print messages, "
        "print canvas IMAGE or print file PATH"}},
      {"expect",
       {ScriptVerb::Expect,
        "expect CONTROL.PROPERTY \"VALUE\", expect record N \"JSON\", "
        "expect row N \"JSON\" or expect file PATH \"HEX\""}},
      {"shot", {ScriptVerb::Shot, "shot FORM FILE.png"}},
  };
  return verbs;
}

// Reports a wrong line; the caller adds the line number.
[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// A number in quotes is refused without being parsed: 3 can pass, "3" cannot.
int ToInt(const ScriptToken& token, const char* what) {
  const std::optional<int> value = token.quoted ? std::nullopt : ParseInt(token.text);
  if (!value) Fail(std::string(what) + " must be a whole number, not \"" + token.text + "\"");
  return *value;
}

// A control, form or property name is a bare word.
const std::string& Name(const ScriptToken& token, const char* what) {
  // The result refers to the token's own text, so it is valid only as long as the token is.
  if (token.quoted || token.text.empty()) {
    Fail(std::string(what) + " is a name and is written without quotes");
  }
  return token.text;
}

int MatchNumber(const ScriptToken& token) {
  const int n = ToInt(token, "the match number");
  if (n < 1 || n > kMatchSlots) {
    Fail("the match number must be 1 to " + std::to_string(kMatchSlots) + ", not " + token.text);
  }
  return n;
}

// The ModalResult names match in either case, the Russian captions only exactly. A quoted word
// matches neither. `known` gathers each name as it fails to match, so it is complete by the time
// the failure needs it.
ModalResult ButtonNamed(const ScriptToken& token) {
  static const ModalResult kButtons[] = {
      ModalResult::Ok,     ModalResult::Cancel, ModalResult::Abort, ModalResult::Retry,
      ModalResult::Ignore, ModalResult::Yes,    ModalResult::No,
  };
  // The buttons as the Russian window labels them.
  static const struct {
    const char* caption;
    ModalResult button;
  } kCaptions[] = {
      {"Да", ModalResult::Yes}, {"Нет", ModalResult::No}, {"Отмена", ModalResult::Cancel}};
  std::string known;
  for (ModalResult b : kButtons) {
    if (Lower(ModalResultName(b)) == Lower(token.text) && !token.quoted) return b;
    known += std::string(known.empty() ? "" : ", ") + ModalResultName(b);
  }
  for (const auto& c : kCaptions) {
    if (token.text == c.caption && !token.quoted) return c.button;
    known += std::string(", ") + c.caption;
  }
  Fail("no message box button \"" + token.text + "\"; the buttons are " + known);
}

// print/expect: the value to read, from the words after the verb. Returns how many words it
// took.
std::size_t ParseValue(const std::vector<ScriptToken>& args, ScriptStep& step) {
  // The count returned matters to the callers: print demands that no words are left over, and
  // expect that exactly one is.
  if (args.empty()) Fail("nothing to read");
  const ScriptToken& first = args[0];
  // A quoted word is never a keyword: it becomes empty here, passes the tests below and is refused
  // by Name.
  const std::string word = first.quoted ? std::string() : first.text;
  if (word == "record" || word == "row") {
    if (args.size() < 2) Fail(word + " needs the match number");
    step.value = word == "record" ? ScriptValue::Record : ScriptValue::Row;
    step.number = MatchNumber(args[1]);
    return 2;
  }
  if (word == "messages") {
    step.value = ScriptValue::Messages;
    return 1;
  }
  if (word == "canvas") {
    if (args.size() < 2) Fail("canvas needs the image");
    step.value = ScriptValue::Canvas;
    step.target = Name(args[1], "the image");
    return 2;
  }
  if (word == "file") {
    // A path may be quoted, as one with blanks must be, so it does not go through Name.
    if (args.size() < 2 || args[1].text.empty()) Fail("file needs a path");
    step.value = ScriptValue::File;
    step.target = args[1].text;
    return 2;
  }
  const std::string& path = Name(first, "the control and property");
  // The last dot divides the two, so "A.B.Text" gives the target "A.B" and the property "Text". A
  // dot at either end would leave one of them empty.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) {
    Fail("\"" + path + "\" is not CONTROL.PROPERTY");
  }
  step.value = ScriptValue::Property;
  step.target = path.substr(0, dot);
  step.property = path.substr(dot + 1);
  return 1;
}

void ParseAnswer(const std::vector<ScriptToken>& args, ScriptStep& step) {
  if (args.empty()) Fail("answer what?");
  const std::string kind = args[0].quoted ? std::string() : args[0].text;
  if (kind == "message") {
    if (args.size() != 2) Fail("answer message takes one button name");
    step.answer = ScriptAnswer::Message;
    step.button = ButtonNamed(args[1]);
    return;
  }
  if (kind == "open" || kind == "save") {
    if (args.size() != 2) Fail("answer " + kind + " takes a path or cancel");
    step.answer = kind == "open" ? ScriptAnswer::Open : ScriptAnswer::Save;
    // Only the bare word cancels. In quotes, "cancel" is a path of that name.
    step.cancel = !args[1].quoted && args[1].text == "cancel";
    if (!step.cancel) {
      if (args[1].text.empty()) Fail("answer " + kind + " needs a path");
      step.text = args[1].text;
    }
    return;
  }
  if (kind == "modal") {
    if (args.size() < 3 || args.size() > 4) Fail("answer modal FORM OK [TEXT] | cancel");
    step.answer = ScriptAnswer::Modal;
    step.target = Name(args[1], "the form");
    // Unlike the cancel of open and save, these words are taken in either case.
    const std::string how = args[2].quoted ? std::string() : Lower(args[2].text);
    if (how == "ok") {
      // hasText tells an empty text from none: OK "" sets it and leaves the text empty, while OK
      // alone leaves it false.
      step.hasText = args.size() == 4;
      if (step.hasText) step.text = args[3].text;
    } else if (how == "cancel" && args.size() == 3) {
      step.cancel = true;
    } else {
      // A cancel followed by a text ends up here too, since it takes none.
      Fail("answer modal " + step.target + " ends with OK [TEXT] or cancel");
    }
    return;
  }
  Fail("answer message, open, save or modal, not \"" + args[0].text + "\"");
}

// `tokens` must not be empty, since the first is read at once; ParseScript sees to that by
// skipping blank lines.
ScriptStep ParseLine(const std::vector<ScriptToken>& tokens) {
  ScriptStep step;
  const ScriptToken& head = tokens.front();
  const auto it = Verbs().find(head.text);
  if (head.quoted || it == Verbs().end()) Fail("unknown verb \"" + head.text + "\"");
  step.verb = it->second.verb;
  const std::vector<ScriptToken> args(tokens.begin() + 1, tokens.end());
  // Throws on a wrong count, so it has to run before a case reads args by index.
  auto arity = [&](std::size_t n) {
    if (args.size() != n) Fail("usage: " + std::string(it->second.text));
  };

  switch (step.verb) {
    case ScriptVerb::Type:
      arity(2);
      step.target = Name(args[0], "the control");
      // The text may be bare or quoted, and "" is accepted as an empty text.
      step.text = args[1].text;
      break;
    case ScriptVerb::Leave:
    case ScriptVerb::Up:
    case ScriptVerb::Down:
    case ScriptVerb::Click:
    case ScriptVerb::DblClick:
      arity(1);
      step.target = Name(args[0], "the control");
      break;
    case ScriptVerb::Pick:
      arity(2);
      step.target = Name(args[0], "the combo box");
      step.number = ToInt(args[1], "the item index");
      if (step.number < 0) Fail("the item index must not be negative");
      break;
    case ScriptVerb::Move:
      arity(3);
      step.target = Name(args[0], "the image");
      step.number = ToInt(args[1], "x");
      step.number2 = ToInt(args[2], "y");
      break;
    case ScriptVerb::Activate:
    case ScriptVerb::Close:
      if (args.size() > 1) Fail("usage: " + std::string(it->second.text));
      // With no form named, the target stays as a new ScriptStep has it.
      if (!args.empty()) step.target = Name(args[0], "the form");
      break;
    case ScriptVerb::Restart:
      arity(0);
      break;
    case ScriptVerb::Key:
      if (args.empty() || args.size() > 2) Fail("usage: " + std::string(it->second.text));
      if (args.size() == 2) step.target = Name(args[0], "the form");
      // The key is the last word, whether or not a form stands before it: "key F9" gives the text
      // "F9" and no form. The name itself is not checked against the known keys here.
      step.text = args.back().text;
      if (step.text.empty()) Fail("key needs the name of a key, such as F9");
      break;
    case ScriptVerb::Shot:
      arity(2);
      step.target = Name(args[0], "the form");
      if (args[1].text.empty()) Fail("shot needs a file name");
      step.text = args[1].text;
      break;
    case ScriptVerb::Answer:
      ParseAnswer(args, step);
      break;
    case ScriptVerb::Print:
      // Words left over after the value are an error: "print messages now" uses one of its two
      // words.
      if (ParseValue(args, step) != args.size()) Fail("usage: " + std::string(it->second.text));
      break;
    case ScriptVerb::Expect: {
      const std::size_t used = ParseValue(args, step);
      // Can be asked only after ParseValue, which sets step.value.
      if (step.value == ScriptValue::Messages || step.value == ScriptValue::Canvas) {
        Fail("expect compares one value; print messages and canvas instead");
      }
      // `used` is also the index of the expected value: for "expect record 2" and a quoted text it
      // is 2, and there must be 3 words. The count is checked before that word is read.
      if (args.size() != used + 1) Fail("usage: " + std::string(it->second.text));
      if (!args[used].quoted) Fail("the expected value is written in double quotes");
      step.text = args[used].text;
      break;
    }
  }
  return step;
}

}  // namespace

// A bare token is never empty, but a quoted one can be. The `quoted` flag is kept because the
// parser treats the two differently. A line of blanks gives no tokens.
std::vector<ScriptToken> TokenizeScriptLine(std::string_view line) {
  std::vector<ScriptToken> tokens;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i == n) break;
    ScriptToken token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // Only these two escapes exist, so a path in quotes doubles its backslashes: "C:\\a" is
          // read as C:\a. In a bare word a backslash is an ordinary character.
          if (i == n || (line[i] != '"' && line[i] != '\\')) {
            Fail("inside quotes a backslash is written \\\\ and a quote \\\"");
          }
          token.text += line[i++];
          continue;
        }
        token.text += c;
      }
      if (!closed) Fail("a quote is not closed");
      // Without this, "a"b would silently become two words.
      if (i < n && !IsBlank(line[i])) Fail("a blank must follow a closing quote");
    } else {
      while (i < n && !IsBlank(line[i])) {
        if (line[i] == '"') Fail("a word with quotes is written in double quotes as a whole");
        token.text += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::vector<ScriptStep> ParseScript(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first word, and its verb would be
  // unknown.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<ScriptStep> steps;
  int lineNo = 0;
  while (!text.empty()) {
    // Blank lines and comments count too, so the number is the line's place in the text.
    ++lineNo;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; then the whole rest is taken, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // A # opens a comment only as the first character that is not blank; further on it belongs to
    // a word.
    if (first == line.size() || line[first] == '#') continue;
    try {
      ScriptStep step = ParseLine(TokenizeScriptLine(line));
      step.line = lineNo;
      // The line as written, without its leading blanks; trailing ones stay.
      step.source = std::string(line.substr(first));
      steps.push_back(std::move(step));
    } catch (const std::invalid_argument& e) {
      throw ScriptSyntaxError(lineNo, e.what());
    }
  }
  return steps;
}

}  // namespace zardi
