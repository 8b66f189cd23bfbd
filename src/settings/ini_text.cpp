#include "settings/ini_text.h"

#include "text/ascii.h"
#include "text/utf8.h"

namespace zardi {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

using ascii::IsBlank;
using ascii::Trimmed;

// A section's or key's name: "%XX" stands for the byte XX.
std::string UnescapedName(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && ascii::IsHexDigit(text[i + 1]) &&
        ascii::IsHexDigit(text[i + 2])) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A code unit of an escape (\xHHHH, \OOO) as UTF-8; half a surrogate pair stands for nothing
// this program could use, and becomes U+FFFD.
void AppendUnit(std::string& out, unsigned value) {
  value &= 0xFFFF;
  utf8::Append(out, value >= 0xD800 && value <= 0xDFFF ? 0xFFFD : value);
}

// The value part of a key line, as QSettings reads it: quotes group, escapes stand for their
// characters, blanks around an unquoted item go, and an unquoted ',' separates list items.
std::string UnescapedValue(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;      // inside a pair of quotes
  bool itemQuoted = false;  // the item had quotes somewhere
  std::size_t keep = 0;     // trailing blanks before this length are the value's own
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  auto chop = [&] {
    if (itemQuoted) return;
    while (item.size() > keep && IsBlank(item.back())) item.pop_back();
  };
  skipBlanks();
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\') {
      ++i;
      if (i >= text.size()) break;
      const char e = text[i++];
      static const char named[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
      bool done = false;
      for (const auto& pair : named) {
        if (e == pair[0]) {
          item += pair[1];
          done = true;
        }
      }
      if (!done && e == 'x' && i < text.size() && ascii::IsHexDigit(text[i])) {
        unsigned value = 0;
        while (i < text.size() && ascii::IsHexDigit(text[i]))
          value = value * 16 + HexValue(text[i++]);
        AppendUnit(item, value);
      } else if (!done && e >= '0' && e <= '7') {
        unsigned value = static_cast<unsigned>(e - '0');
        while (i < text.size() && text[i] >= '0' && text[i] <= '7') {
          value = value * 8 + static_cast<unsigned>(text[i++] - '0');
        }
        AppendUnit(item, value);
      } else if (!done && (e == '\n' || e == '\r')) {
        if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e) ++i;
      }
      // Any other escaped character stands for nothing.
      keep = item.size();
    } else if (c == '"') {
      ++i;
      itemQuoted = true;
      quoted = !quoted;
      if (!quoted) skipBlanks();
      keep = item.size();
    } else if (c == ',' && !quoted) {
      chop();
      items.push_back(item);
      item.clear();
      itemQuoted = false;
      keep = 0;
      ++i;
      skipBlanks();
    } else {
      item += c;
      ++i;
    }
  }
  chop();
  items.push_back(item);
  std::string value;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) value += ',';
    value += items[k];
  }
  // QSettings keeps its own types behind a leading '@'; a text that starts with one is written
  // with two.
  if (items.size() == 1 && value.rfind("@", 0) == 0) {
    if (value.rfind("@@", 0) == 0) return value.substr(1);
    for (const char* wrapper : {"@ByteArray(", "@String("}) {
      const std::string w = wrapper;
      if (value.rfind(w, 0) == 0 && value.back() == ')') {
        return value.substr(w.size(), value.size() - w.size() - 1);
      }
    }
    if (value == "@Invalid()") return {};
  }
  return value;
}

// Splits the text into its lines as QSettings does: a line ends at a line end outside quotes
// that no backslash escapes; from a ';' outside quotes the rest of the physical line is a
// comment. Each line is returned whole (its end included), with its content without the comment.
struct RawLine {
  std::string raw;
  std::string content;
};

std::vector<RawLine> SplitLines(const std::string& text) {
  std::vector<RawLine> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    RawLine line;
    bool quoted = false;
    bool comment = false;
    const std::size_t start = i;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n' || c == '\r') {
        if (!quoted || comment) {
          ++i;
          if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
          break;
        }
      }
      if (comment) {
        ++i;
        continue;
      }
      if (c == '\\' && i + 1 < text.size()) {
        line.content += c;
        line.content += text[i + 1];
        i += 2;
        if (text[i - 1] == '\r' && i < text.size() && text[i] == '\n') line.content += text[i++];
        continue;
      }
      if (c == '"') quoted = !quoted;
      if (c == ';' && !quoted) {
        comment = true;
        ++i;
        continue;
      }
      line.content += c;
      ++i;
    }
    line.raw = text.substr(start, i - start);
    lines.push_back(std::move(line));
  }
  return lines;
}

bool EndsWithNewline(const std::string& raw) {
  return !raw.empty() && (raw.back() == '\n' || raw.back() == '\r');
}

// The section of a full key and its name inside it: "site/address" is "address" of [site]; a
// key without '/' belongs to [General].
std::pair<std::string, std::string> SplitKey(const std::string& key) {
  const std::size_t slash = key.find('/');
  if (slash == std::string::npos) return {"", key};
  return {key.substr(0, slash), key.substr(slash + 1)};
}

}  // namespace

IniText::IniText(std::string bytes, const char* newline) : newline_(newline) {
  // A byte-order mark is no part of the first line.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    byteOrderMark_ = bytes.substr(0, 3);
    bytes.erase(0, 3);
  }
  if (bytes.find("\r\n") != std::string::npos) {
    newline_ = "\r\n";
  } else if (bytes.find('\n') != std::string::npos) {
    newline_ = "\n";
  }
  std::string section;
  for (RawLine& raw : SplitLines(bytes)) {
    Line line;
    line.raw = std::move(raw.raw);
    const std::string content = Trimmed(raw.content);
    if (!content.empty() && content[0] == '[') {
      const std::size_t close = content.find(']');
      if (close == std::string::npos) {
        brokenSection_ = true;
        section = UnescapedName(content.substr(1));
      } else {
        section = UnescapedName(content.substr(1, close - 1));
      }
      // [General] is the top level, whatever its letter case.
      if (ascii::Lower(section) == "general") section.clear();
      line.isSection = true;
      ++settingLines_;
    } else if (const std::size_t equals = content.find('='); equals != std::string::npos) {
      line.rawName = Trimmed(content.substr(0, equals));
      line.name = UnescapedName(line.rawName);
      line.value = UnescapedValue(content.substr(equals + 1));
      line.isKey = !line.name.empty();
      ++(line.isKey ? settingLines_ : otherLines_);
    } else if (!content.empty()) {
      ++otherLines_;
    }
    line.section = section;
    lines_.push_back(std::move(line));
  }
}

std::optional<std::string> IniText::Value(const std::string& key) const {
  std::optional<std::string> value;
  for (const Line& line : lines_) {
    if (line.isKey && FullKey(line) == key) value = line.value;
  }
  return value;
}

void IniText::Set(const std::string& key, const std::string& value) {
  const auto [section, name] = SplitKey(key);
  Line* last = nullptr;
  for (Line& line : lines_) {
    if (line.isKey && FullKey(line) == key) last = &line;
  }
  if (last != nullptr) {
    // The key as the file spells it: "site%2Faddress" of [General] stays where both builds read it.
    last->raw = last->rawName + "=" + Escaped(value) + newline_;
    last->value = value;
    return;
  }
  Line added;
  added.raw = name + "=" + Escaped(value) + newline_;
  added.section = section;
  added.isKey = true;
  added.name = name;
  added.rawName = name;
  added.value = value;
  // After the section's last line that is not blank, or at the top for a key of no section.
  std::size_t at = 0;
  bool found = false;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const Line& line = lines_[k];
    if (line.section == section && (line.isKey || (line.isSection && !section.empty()))) {
      at = k + 1;
      found = true;
    }
  }
  if (found || section.empty()) {
    if (at > 0) Close(lines_[at - 1]);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(added));
    return;
  }
  if (!lines_.empty()) {
    Close(lines_.back());
    Line blank;
    blank.raw = newline_;
    blank.section = lines_.back().section;
    lines_.push_back(std::move(blank));
  }
  Line header;
  header.raw = "[" + section + "]" + newline_;
  header.section = section;
  header.isSection = true;
  lines_.push_back(std::move(header));
  lines_.push_back(std::move(added));
}

void IniText::Close(Line& line) const {
  if (!EndsWithNewline(line.raw)) line.raw += newline_;
  // A backslash before its line end continues the line into the next one: an empty line ends
  // it without changing its value.
  if (SplitLines(line.raw + "k=v" + newline_).size() == 1) line.raw += newline_;
}

std::string IniText::FullKey(const Line& line) {
  return line.section.empty() ? line.name : line.section + "/" + line.name;
}

std::string IniText::Bytes() const {
  std::string out = byteOrderMark_;
  for (const Line& line : lines_) out += line.raw;
  return out;
}

std::string IniText::Escaped(const std::string& value) {
  std::string out;
  if (!value.empty() && value[0] == '@') out += '@';
  bool quotes = false;
  bool hexNext = false;  // after a \x escape a hex digit would be read as part of it
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';' || c == ',' || c == '=') quotes = true;
    if (hexNext && ascii::IsHexDigit(ch)) {
      static const char digits[] = "0123456789abcdef";
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
      continue;
    }
    hexNext = false;
    switch (ch) {
      case '\0':
        out += "\\0";
        hexNext = true;
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += ch;
        break;
      default:
        if (c <= 0x1F) {
          static const char digits[] = "0123456789abcdef";
          out += "\\x";
          if (c >= 16) out += digits[c >> 4];
          out += digits[c & 15];
          hexNext = true;
        } else {
          out += ch;
        }
    }
  }
  if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    out = "\"" + out + "\"";
  }
  return out;
}

}  // namespace zardi
