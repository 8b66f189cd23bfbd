#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zardi {

// Why a page asked for in case it was needed has no response: it turned out not to be.
inline constexpr const char* kPageNoLongerWanted = "страница больше не нужна";

// One page to get.
struct PageResponse;

struct PageRequest {
  std::string url;
  // How long the whole transfer may take.
  int timeoutSeconds = 30;
  // Called again and again while the page loads, at least every few dozen milliseconds: the
  // window handles its messages there. Returning false gives the page up.
  std::function<bool()> whileLoading;
  // Called once, as soon as this page has come (or has failed), while the others may still be
  // loading; FetchAll still returns it too.
  std::function<void(const PageResponse&)> arrived;
  // For a page asked for in case it turns out to be needed: false once it is known not to be.
  // A source does not wait for such a page (and need not ask for it); it is answered not ok.
  std::function<bool()> stillWanted;
};

struct PageResponse {
  bool ok = false;
  // The page as the site sent it, in Windows-1251 whatever character set it came in.
  std::string bytes;
  // Why there is no page, for the user: "сайт ответил HTTP 500".
  std::string reason;
};

// Where pages come from. The window layer knows only this; the HTTP source lives in a library of
// its own, so nothing below the program's entry points needs libcurl.
class PageSource {
 public:
  virtual ~PageSource() = default;
  virtual PageResponse Fetch(const PageRequest& request) = 0;

  // Several pages at once, the responses in the order of the requests. A source may stop at the
  // first page that does not come and leave the responses after it out. The requests of one call
  // share their whileLoading: it is the one window's turn. This one gets the pages one after
  // another; a source that can wait for them all at once does better.
  virtual std::vector<PageResponse> FetchAll(const std::vector<PageRequest>& requests) {
    std::vector<PageResponse> responses;
    responses.reserve(requests.size());
    for (const PageRequest& request : requests) {
      if (request.stillWanted && !request.stillWanted()) {
        responses.push_back(PageResponse{false, {}, kPageNoLongerWanted});
        continue;
      }
      responses.push_back(Fetch(request));
      if (request.arrived) request.arrived(responses.back());
      if (!responses.back().ok) break;
    }
    return responses;
  }
};

}  // namespace zardi
