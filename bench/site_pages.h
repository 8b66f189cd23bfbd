#pragma once

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "site/page_text.h"

namespace zardi::bench {

inline std::string SitePage(const std::string& name) {
  std::string bytes;
  if (ReadFileWhole(std::string(ZARDI_SITE_PAGES) + "/" + name, bytes) != ReadResult::Read) {
    std::abort();
  }
  return bytes;
}

inline std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// A page as large as the parsers ever read: the site's menu line, its chrome, repeated after
// itself until the page holds exactly kMaxPageTextBytes bytes, so that every search from the top
// of the page crosses all of it before it reaches the content.
inline std::string PaddedPage(const std::string& page) {
  const std::size_t menuStart = page.find("<DIV class=menu>");
  const std::size_t menuEnd = page.find('\n', menuStart);
  if (menuStart == std::string::npos || menuEnd == std::string::npos) std::abort();
  const std::string menu = page.substr(menuStart, menuEnd + 1 - menuStart);
  std::string padding;
  while (page.size() + padding.size() + menu.size() <= kMaxPageTextBytes) padding += menu;
  padding.append(kMaxPageTextBytes - page.size() - padding.size(), ' ');
  return page.substr(0, menuEnd + 1) + padding + page.substr(menuEnd + 1);
}

// A games page of `rows` played games: the played rows of both fixture seasons over and over,
// numbered anew, in the chrome of the season 23 page.
inline std::string GamesPageOf(int rows) {
  std::vector<std::string> games;
  std::string head, tail;
  for (const std::string name : {"games-520-22.htm", "games-520-23.htm"}) {
    bool inRows = false;
    for (const std::string& line : Lines(SitePage(name))) {
      if (line.find("class=n>") != std::string::npos) {
        // The score is the second link of a row; a game not played yet has none.
        const std::size_t first = line.find("_blank>");
        if (first != std::string::npos && line.find("_blank>", first + 1) != std::string::npos) {
          games.push_back(line);
        }
        inRows = true;
      } else if (name == "games-520-23.htm") {
        (inRows ? tail : head) += line;
      }
    }
  }
  const std::regex number("class=n>[0-9]+\\.");
  std::string page = head;
  for (int r = 0; r < rows; ++r) {
    page += std::regex_replace(games[static_cast<std::size_t>(r) % games.size()], number,
                               "class=n>" + std::to_string(r + 1) + ".");
  }
  return page + tail;
}

}  // namespace zardi::bench
