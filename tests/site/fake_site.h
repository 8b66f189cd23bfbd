#pragma once

#include <map>
#include <string>
#include <vector>

#include "site/page_source.h"

namespace zardi::site::testing {

// Pages by URL from memory; every URL asked for is recorded, and one it does not have is a
// failure with the reason "404".
class FakeSite : public PageSource {
 public:
  std::map<std::string, PageResponse> pages;
  std::vector<std::string> asked;
  int turns = 0;

  void Add(const std::string& url, const std::string& bytes) {
    PageResponse r;
    r.ok = true;
    r.bytes = bytes;
    pages[url] = r;
  }
  void Fail(const std::string& url, const std::string& reason) {
    PageResponse r;
    r.reason = reason;
    pages[url] = r;
  }

  PageResponse Fetch(const PageRequest& request) override {
    asked.push_back(request.url);
    if (request.whileLoading) {
      ++turns;
      if (!request.whileLoading()) return PageResponse{false, {}, "given up"};
    }
    const auto page = pages.find(request.url);
    if (page == pages.end()) return PageResponse{false, {}, "404"};
    return page->second;
  }
};

}  // namespace zardi::site::testing
