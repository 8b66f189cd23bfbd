#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zardi {

// A settings file's text in the INI dialect the Linux build's QSettings reads and writes, so
// that one file serves both builds: "[section]" lines, "name=value" lines whose full key is
// "section/name", ';' starting a comment outside quotes, values in double quotes where they hold
// ';', ',' or '=' or start or end with a blank, backslash escapes, a backslash at a line's end
// continuing it, an unquoted ',' making a list, "@@" for a leading '@', and the last of a key's
// lines counting. Lines that are neither are kept and skipped, as QSettings skips them.
//
// A change rewrites only the line of its key (or adds one), so that whatever else the file holds,
// comments included, stays as the user wrote it.
class IniText {
 public:
  // `newline` ends the lines a change adds while the text has no line end of its own to copy.
  explicit IniText(std::string bytes = {}, const char* newline = "\n");

  // The value of `key` ("site/address"), a list's items joined by ','; nothing when the text has
  // no such key.
  std::optional<std::string> Value(const std::string& key) const;
  // Sets `key` to `value`, replacing the line that holds it now, or adding one to the key's
  // section (and the section when there is none).
  void Set(const std::string& key, const std::string& value);

  // A section line that is never closed ("[site"), which QSettings reports as a format error.
  bool HasBrokenSection() const { return brokenSection_; }
  // Whether the text could be a settings file: it has a section or a key line, or nothing but
  // blanks and comments. A text of other lines only (prose, a program's data) is no settings
  // file, and a change would only add to what its owner keeps there.
  bool LooksLikeSettings() const { return settingLines_ > 0 || otherLines_ == 0; }
  std::string Bytes() const;

  // `value` as QSettings writes it after "name=".
  static std::string Escaped(const std::string& value);

 private:
  struct Line {
    std::string raw;      // as it stands, its line end included
    std::string section;  // the section it belongs to ("" before the first and in [General])
    bool isSection = false;
    std::string name;     // for a key line: its key inside the section, unescaped
    std::string rawName;  // and as the file spells it (escapes kept)
    std::string value;    // and its value, unescaped
    bool isKey = false;
  };
  static std::string FullKey(const Line& line);
  // Ends `line` so that a line added after it is a line of its own.
  void Close(Line& line) const;

  std::vector<Line> lines_;
  std::string byteOrderMark_;
  std::string newline_;
  bool brokenSection_ = false;
  int settingLines_ = 0;
  int otherLines_ = 0;
};

}  // namespace zardi
