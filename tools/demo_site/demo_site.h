#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "site/page_kind.h"

namespace zardi::demo {

// What the demo site serves and how.
struct DemoSiteOptions {
  // The folder of the pages, in Windows-1251: ratings.htm, tourn-ID.htm, base-ID.htm and
  // games-ID-SEASON.htm.
  std::filesystem::path pages;
  // Every page is answered this late (a slow site).
  int delayMilliseconds = 0;
  // Pages of this kind, or the one page of this file name, are answered as `failWith` says.
  std::optional<SitePageKind> failingKind;
  std::string failingFile;
  // How a failing page is answered: HTTP 500; or, as a site that answers but with nothing usable
  // does, 200 with an empty body, 204, another site's page (a captive portal), or the page with
  // "nan" for its figures; or the page with every `replace` text made its `by` text (a figure no
  // club has, a name in Latin letters); or the page cut off: half of it sent under the whole
  // page's Content-Length, or chunked without the last chunk, the connection closed there; or
  // the page with a comment that makes it longer than a page source takes (kMaxPageBytes); or
  // the page with a zero byte early in its head.
  enum class FailWith {
    Http500,
    Empty,
    NoContent,
    OtherSite,
    NotANumber,
    Replaced,
    ShortOfLength,
    BrokenChunks,
    OverCap,
    ZeroByte
  };
  FailWith failWith = FailWith::Http500;
  // For Replaced, in UTF-8 (the page's own Windows-1251 is matched).
  std::string replace;
  std::string by;
  // Pages go out in UTF-8, saying so in their header and <meta> tag.
  bool utf8 = false;
  // Told one line for every request: "GET /modules.php?... 200".
  std::function<void(const std::string&)> log;
};

// The file of `pages` that answers a request target ("/modules.php?name=ngClub&cuid=520&op=tourn"),
// when it is one of the site's four page addresses written exactly as the site writes them.
std::optional<std::string> PageFileFor(std::string_view target,
                                       std::optional<SitePageKind>* kind = nullptr);

// A loopback copy of the game site: the four page addresses on 127.0.0.1, each answered with
// its page from the folder (404 for a page the folder lacks), and "/moved/..." redirected to
// "/...", as a site that has moved does.
class DemoSite {
 public:
  // How many connections wait to be taken before the kernel drops one: more than a collection
  // opens at once.
  static constexpr int kListenBacklog = 64;

  explicit DemoSite(DemoSiteOptions options);
  ~DemoSite();
  DemoSite(const DemoSite&) = delete;
  DemoSite& operator=(const DemoSite&) = delete;

  // Listens on 127.0.0.1:`port` (0: a free port) and serves on a thread of its own; the port,
  // or 0 when it could not listen.
  int Start(int port = 0);
  // Ends the serving (a page being delayed is answered at once); nothing when not started.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zardi::demo
