#include "view/text_breaking.h"

namespace zardi {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string BreakAtSeparators(const std::string& text,
                              const std::function<int(std::string_view)>& width, int lineWidth) {
  std::string out;
  // The line as the box lays it out so far: the words it keeps together, wrapped at blanks.
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word(text.data() + start, end - start);
    const std::string after = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (width(after) <= lineWidth) {
      out.append(word);
      line = after;
    } else if (width(word) <= lineWidth) {
      // The box wraps before it.
      out.append(word);
      line = word;
    } else {
      // Piece by piece, each ending after the last separator that still fits the rest of its
      // line: the first on the line the word starts on, where one fits beside the words before.
      std::string lead = line.empty() ? std::string() : line + " ";
      std::size_t from = 0;
      while (from < word.size()) {
        std::size_t cut = std::string_view::npos;
        for (std::size_t i = from + 1; i < word.size(); ++i) {
          if (!IsSeparator(word[i])) continue;
          if (width(lead + std::string(word.substr(from, i + 1 - from))) > lineWidth) break;
          cut = i + 1;
        }
        if (cut == std::string_view::npos && !lead.empty()) {
          // Nothing of it fits beside the words before: the box wraps before it.
          lead.clear();
          continue;
        }
        if (cut == std::string_view::npos) {
          // No separator comes in time: whole up to its first.
          for (std::size_t i = from + 1; i < word.size() && cut == std::string_view::npos; ++i) {
            if (IsSeparator(word[i])) cut = i + 1;
          }
        }
        const std::string rest(word.substr(from));
        if (cut == std::string_view::npos || cut >= word.size() ||
            width(lead + rest) <= lineWidth) {
          out.append(rest);
          line = lead + rest;
          break;
        }
        out.append(word.substr(from, cut - from));
        out.push_back('\n');
        lead.clear();
        from = cut;
      }
    }
    if (end < text.size()) {
      out.push_back(text[end]);
      if (text[end] == '\n') line.clear();
    }
    start = end + 1;
  }
  return out;
}

}  // namespace zardi
