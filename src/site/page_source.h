#pragma once

#include <functional>
#include <string>

namespace zardi::site {

// One page to get.
struct PageRequest {
  std::string url;
  // How long the whole transfer may take.
  int timeoutSeconds = 30;
  // Called again and again while the page loads, at least every few dozen milliseconds: the
  // window handles its messages there. Returning false gives the page up.
  std::function<bool()> whileLoading;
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
};

}  // namespace zardi::site
