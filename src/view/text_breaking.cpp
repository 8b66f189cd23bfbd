#include "view/text_breaking.h"

namespace zardi {

std::string BreakAtSeparators(const std::string& text,
                              const std::function<int(std::string_view)>& width, int lineWidth) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word(text.data() + start, end - start);
    if (width(word) <= lineWidth) {
      out.append(word);
    } else {
      // Piece by piece, each ending after the last separator that still fits.
      std::size_t from = 0;
      while (from < word.size()) {
        std::size_t cut = std::string_view::npos;
        for (std::size_t i = from; i < word.size(); ++i) {
          if (i == from || (word[i] != '\\' && word[i] != '/')) continue;
          if (cut != std::string_view::npos && width(word.substr(from, i + 1 - from)) > lineWidth) {
            break;
          }
          cut = i + 1;
        }
        if (cut == std::string_view::npos || cut >= word.size() ||
            width(word.substr(from)) <= lineWidth) {
          out.append(word.substr(from));
          break;
        }
        out.append(word.substr(from, cut - from));
        out.push_back('\n');
        from = cut;
      }
    }
    if (end < text.size()) out.push_back(text[end]);
    start = end + 1;
  }
  return out;
}

}  // namespace zardi
