#pragma once

#include <map>
#include <string>
#include <vector>

#include "site/page_source.h"

namespace zardi::testing {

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

// The same pages, a whole batch at a time as a source that loads them side by side would have
// them: answered last first, and never stopping at a page that does not come.
class BatchFakeSite : public FakeSite {
 public:
  std::vector<std::size_t> batches;

  std::vector<PageResponse> FetchAll(const std::vector<PageRequest>& requests) override {
    batches.push_back(requests.size());
    std::vector<PageResponse> responses(requests.size());
    for (std::size_t i = requests.size(); i-- > 0;) {
      responses[i] = Fetch(requests[i]);
      if (requests[i].arrived) requests[i].arrived(responses[i]);
    }
    return responses;
  }
};

}  // namespace zardi::testing
