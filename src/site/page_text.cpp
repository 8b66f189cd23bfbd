#include "site/page_text.h"

#include <algorithm>

namespace zardi {

std::string MakePageText(std::string_view pageBytes) {
  std::string_view kept = pageBytes.substr(0, std::min(pageBytes.size(), kMaxPageTextBytes));
  kept = kept.substr(0, std::min(kept.size(), kept.find('\0')));
  std::string text(kept);
  // Not std::tolower: the user's locale would lowercase Windows-1251 Cyrillic too, and the
  // markers expect the site's own capitals there.
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace zardi
