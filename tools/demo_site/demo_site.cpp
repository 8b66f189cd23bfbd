#include "demo_site.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "files/file_io.h"
#include "site/page_response.h"
#include "text/cp1251.h"

namespace zardi::demo {

namespace {

// `text` read against a template whose "%d" stand for signed decimal numbers; the numbers, or
// nothing when the text is not written that way.
std::optional<std::vector<std::string>> MatchTemplate(std::string_view text,
                                                      std::string_view pattern) {
  std::vector<std::string> numbers;
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size();) {
    if (pattern.substr(p, 2) == "%d") {
      const std::size_t start = t;
      if (t < text.size() && text[t] == '-') ++t;
      const std::size_t digits = t;
      while (t < text.size() && text[t] >= '0' && text[t] <= '9' && t - digits < 11) ++t;
      if (t == digits) return std::nullopt;
      numbers.emplace_back(text.substr(start, t - start));
      p += 2;
    } else {
      if (t >= text.size() || text[t] != pattern[p]) return std::nullopt;
      ++t;
      ++p;
    }
  }
  if (t != text.size()) return std::nullopt;
  return numbers;
}

constexpr std::string_view kScript = "/modules.php?";

// The site's four page addresses, written out here on their own so that the demo site checks
// what the program asks for instead of repeating it.
constexpr struct {
  SitePageKind kind;
  const char* query;
} kPages[] = {
    {SitePageKind::LeagueRatings, "name=ngChRatings&op=stats&type=avg14"},
    {SitePageKind::ClubTournament, "name=ngClub&cuid=%d&op=tourn"},
    {SitePageKind::ClubBase, "name=ngClub&cuid=%d&&op=base"},
    {SitePageKind::ClubGames, "season=%d&gt=1&name=ngClub&sub=2&op=games&cuid=%d"},
};

}  // namespace

std::optional<std::string> PageFileFor(std::string_view target, std::optional<SitePageKind>* kind) {
  if (target.substr(0, kScript.size()) != kScript) return std::nullopt;
  const std::string_view query = target.substr(kScript.size());
  for (const auto& page : kPages) {
    const SitePageKind k = page.kind;
    const auto numbers = MatchTemplate(query, page.query);
    if (!numbers) continue;
    if (kind != nullptr) *kind = k;
    switch (k) {
      case SitePageKind::LeagueRatings:
        return "ratings.htm";
      case SitePageKind::ClubTournament:
        return "tourn-" + (*numbers)[0] + ".htm";
      case SitePageKind::ClubBase:
        return "base-" + (*numbers)[0] + ".htm";
      case SitePageKind::ClubGames:
        return "games-" + (*numbers)[1] + "-" + (*numbers)[0] + ".htm";
    }
  }
  return std::nullopt;
}

struct DemoSite::Impl {
  DemoSiteOptions options;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::atomic<bool> listenEnded{false};
  // The socket the server listens on, as the library made it.
  socket_t listening = INVALID_SOCKET;

  void Log(const httplib::Request& req, int status) {
    // A page answered normally has its status set only after the handler.
    if (status == -1) status = 200;
    if (options.log) options.log(req.method + " " + req.target + " " + std::to_string(status));
  }

  // The delay, cut short when the site stops.
  void Delay() {
    if (options.delayMilliseconds <= 0) return;
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, std::chrono::milliseconds(options.delayMilliseconds),
                  [this] { return stopping; });
  }

  void Fail(const std::string& file, httplib::Response& res) {
    using FailWith = DemoSiteOptions::FailWith;
    std::string bytes;
    switch (options.failWith) {
      case FailWith::Http500:
        res.status = 500;
        res.set_content("the demo site fails this page on purpose", "text/plain");
        break;
      case FailWith::Empty:
        res.status = 200;
        res.set_content("", "text/html; charset=windows-1251");
        break;
      case FailWith::NoContent:
        res.status = 204;
        break;
      case FailWith::OtherSite:
        res.status = 200;
        res.set_content(
            "<html><head><title>Wi-Fi</title></head><body><h1>Welcome</h1>"
            "<p>Please accept the terms to use the network.</p></body></html>",
            "text/html; charset=utf-8");
        break;
      case FailWith::NotANumber:
        // The page as it is, every figure with a decimal point made "nan".
        ReadFileWhole(options.pages / file, bytes);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
          if (bytes[at] != '.' || at == 0 || at + 1 >= bytes.size()) continue;
          if (!std::isdigit(static_cast<unsigned char>(bytes[at - 1])) ||
              !std::isdigit(static_cast<unsigned char>(bytes[at + 1]))) {
            continue;
          }
          std::size_t begin = at;
          while (begin > 0 && std::isdigit(static_cast<unsigned char>(bytes[begin - 1]))) --begin;
          std::size_t end = at + 1;
          while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end]))) ++end;
          bytes.replace(begin, end - begin, "nan");
          at = begin + 2;
        }
        res.status = 200;
        res.set_content(bytes, "text/html; charset=windows-1251");
        break;
      case FailWith::Replaced: {
        ReadFileWhole(options.pages / file, bytes);
        const std::string from = Utf8ToCp1251(options.replace);
        const std::string to = Utf8ToCp1251(options.by);
        for (std::size_t at = from.empty() ? std::string::npos : bytes.find(from);
             at != std::string::npos; at = bytes.find(from, at + to.size())) {
          bytes.replace(at, from.size(), to);
        }
        res.set_content(bytes, "text/html; charset=windows-1251");
        break;
      }
      case FailWith::ShortOfLength: {
        ReadFileWhole(options.pages / file, bytes);
        const auto page = std::make_shared<std::string>(bytes);
        res.set_content_provider(page->size(), "text/html; charset=windows-1251",
                                 [page](std::size_t, std::size_t, httplib::DataSink& sink) {
                                   sink.write(page->data(), page->size() / 2);
                                   return false;  // the connection ends here
                                 });
        break;
      }
      case FailWith::BrokenChunks: {
        ReadFileWhole(options.pages / file, bytes);
        const auto page = std::make_shared<std::string>(bytes);
        res.set_chunked_content_provider("text/html; charset=windows-1251",
                                         [page](std::size_t, httplib::DataSink& sink) {
                                           sink.write(page->data(), page->size() / 2);
                                           return false;  // no last chunk
                                         });
        break;
      }
      case FailWith::OverCap: {
        ReadFileWhole(options.pages / file, bytes);
        const std::size_t body = bytes.find("</BODY>");
        const std::size_t at = body == std::string::npos ? bytes.size() : body;
        // One byte more than the cap, with the comment's own seven.
        const std::size_t fill = kMaxPageBytes + 1 - std::min(kMaxPageBytes, bytes.size() + 7);
        bytes.insert(at, "<!--" + std::string(fill, ' ') + "-->");
        res.set_content(bytes, "text/html; charset=windows-1251");
        break;
      }
      case FailWith::ZeroByte: {
        ReadFileWhole(options.pages / file, bytes);
        const std::size_t head = bytes.find("<HEAD>");
        bytes.insert(head == std::string::npos ? 0 : head, 1, '\0');
        res.set_content(bytes, "text/html; charset=windows-1251");
        break;
      }
    }
  }

  void Answer(const httplib::Request& req, httplib::Response& res) {
    constexpr std::string_view moved = "/moved/";
    if (req.target.compare(0, moved.size(), moved) == 0) {
      res.set_redirect(req.target.substr(moved.size() - 1), 301);
      Log(req, res.status);
      return;
    }
    std::optional<SitePageKind> kind;
    const std::optional<std::string> file = PageFileFor(req.target, &kind);
    Delay();
    std::string bytes;
    if (!file) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    } else if ((options.failingKind && kind == options.failingKind) ||
               (!options.failingFile.empty() && *file == options.failingFile)) {
      Fail(*file, res);
    } else if (ReadFileWhole(options.pages / *file, bytes) != ReadResult::Read) {
      res.status = 404;
      res.set_content("the demo site has no page " + *file, "text/plain");
    } else if (options.utf8) {
      std::string text = Cp1251ToUtf8(bytes);
      for (std::size_t at = text.find("charset=windows-1251"); at != std::string::npos;
           at = text.find("charset=windows-1251", at)) {
        text.replace(at, 20, "charset=utf-8");
      }
      res.set_content(text, "text/html; charset=utf-8");
    } else {
      res.set_content(bytes, "text/html; charset=windows-1251");
    }
    Log(req, res.status);
  }
};

DemoSite::DemoSite(DemoSiteOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  // One request per connection, so that stopping never waits for an idle connection.
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.set_socket_options([impl = impl_.get()](socket_t sock) {
    // What the library's own options would have done: a restarted site gets its port back.
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    impl->listening = sock;
  });
  impl_->server.Get(".*", [impl = impl_.get()](const httplib::Request& req,
                                               httplib::Response& res) { impl->Answer(req, res); });
}

DemoSite::~DemoSite() { Stop(); }

int DemoSite::Start(int port) {
  if (impl_->thread.joinable()) return 0;
  const int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1")
                              : (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) return 0;
  // A collection opens its seven connections at once. The library listens with the backlog it
  // was compiled with (5 in the distribution's build, which no define of ours reaches), and the
  // kernel drops a connection the accept loop has not yet taken; the client tries again a second
  // later: a page a whole second behind the others on a site that answers them side by side.
  // Listening again on a listening socket sets its backlog anew.
  if (::listen(impl_->listening, kListenBacklog) != 0) {
    impl_->server.stop();
    return 0;
  }
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->server.listen_after_bind();
    impl->listenEnded = true;
  });
  // A stop before the server runs would be lost, and the thread would never end.
  while (!impl_->server.is_running() && !impl_->listenEnded) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return impl_->listenEnded ? 0 : bound;
}

void DemoSite::Stop() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  if (impl_->thread.joinable()) {
    impl_->server.stop();
    impl_->thread.join();
  }
}

}  // namespace zardi::demo
