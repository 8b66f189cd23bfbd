#include "site/http/http_page_source.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "site/http/curl_library.h"
#include "site/page_response.h"

namespace zardi {

namespace {

// How long one wait for the network lasts before the window gets its turn.
constexpr int kPollMilliseconds = 10;

struct Download {
  std::string body;
  bool full = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* d = static_cast<Download*>(user);
  const size_t bytes = size * count;
  const size_t room = kMaxPageBytes - d->body.size();
  if (bytes > room) {
    d->full = true;
    return 0;  // ends the transfer: the page is refused, so the rest need not come
  }
  d->body.append(data, bytes);
  return bytes;
}

// One page on its way: its easy handle in the source's multi handle, taken out and down when
// the page is done with.
struct Transfer {
  Transfer(const CurlLibrary& c, CURLM* m, const PageRequest& r)
      : curl(c), multi(m), request(r), easy(c.easy_init()) {}
  ~Transfer() {
    if (added) curl.multi_remove_handle(multi, easy);
    if (easy != nullptr) curl.easy_cleanup(easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  const CurlLibrary& curl;
  CURLM* multi;
  const PageRequest& request;
  CURL* easy;
  bool added = false;
  bool done = false;
  // The page as FetchAll returns it, made when it is done.
  std::optional<PageResponse> response;
  CURLcode result = CURLE_OK;
  Download download;
  char detail[CURL_ERROR_SIZE] = {};
};

void Configure(Transfer& t) {
  CURL* easy = t.easy;
  const auto set = t.curl.easy_setopt;
  set(easy, CURLOPT_URL, t.request.url.c_str());
  set(easy, CURLOPT_HTTPGET, 1L);
  set(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set(easy, CURLOPT_MAXREDIRS, 10L);
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_TIMEOUT, static_cast<long>(t.request.timeoutSeconds));
  set(easy, CURLOPT_NOSIGNAL, 1L);
  set(easy, CURLOPT_ACCEPT_ENCODING, "");
  set(easy, CURLOPT_USERAGENT, "zardi-ticket");
  set(easy, CURLOPT_ERRORBUFFER, t.detail);
  set(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  set(easy, CURLOPT_WRITEDATA, &t.download);
  set(easy, CURLOPT_PRIVATE, &t);
}

// Marks the transfers libcurl has finished.
void ReadFinished(const CurlLibrary& curl, CURLM* multi) {
  int left = 0;
  while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (t == nullptr) continue;
    t->done = true;
    t->result = message->data.result;
  }
}

FetchFault FaultOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return FetchFault::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
      return FetchFault::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      return FetchFault::NoConnection;
    case CURLE_TOO_MANY_REDIRECTS:
      return FetchFault::EndlessRedirects;
    // Short of the Content-Length, or of a chunked body's last chunk, the connection closed.
    case CURLE_PARTIAL_FILE:
      return FetchFault::Cut;
    default:
      return FetchFault::Other;
  }
}

std::string Reason(const CurlLibrary& curl, CURLcode code, const char* detail, int timeoutSeconds) {
  return FetchFaultText(FaultOf(code), detail[0] != '\0' ? detail : curl.easy_strerror(code),
                        timeoutSeconds);
}

PageResponse Finish(Transfer& t) {
  if (!t.done) return PageFailure(FetchFaultText(FetchFault::GivenUp, "", 0));
  if (t.download.full) return PageTooLong();
  long status = 0;
  t.curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const CURLcode result = t.result;
  if (result != CURLE_OK) {
    // A receive that failed once the answer had begun (a chunk size that is no number, a reset
    // connection) has cut the body short as well.
    if (result == CURLE_RECV_ERROR && status > 0) {
      return PageFailure(FetchFaultText(
          FetchFault::Cut, t.detail[0] != '\0' ? t.detail : t.curl.easy_strerror(result),
          t.request.timeoutSeconds));
    }
    return PageFailure(Reason(t.curl, result, t.detail, t.request.timeoutSeconds));
  }

  char* contentType = nullptr;
  t.curl.easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &contentType);
  return PageFromBody(status, contentType != nullptr ? contentType : "", t.download.body);
}

// All pages of a call go into one multi handle and load side by side; the handle lives as long
// as the source, and with it libcurl's cache of open connections, so that a later page reuses
// one where the site keeps it open. Used from one thread at a time.
class HttpPageSource : public PageSource {
 public:
  // libcurl is loaded and starts (and its TLS library with it) at the first page, not with the
  // program.
  HttpPageSource() = default;
  ~HttpPageSource() override {
    if (multi_ != nullptr) curl_->multi_cleanup(multi_);
  }
  HttpPageSource(const HttpPageSource&) = delete;
  HttpPageSource& operator=(const HttpPageSource&) = delete;

  PageResponse Fetch(const PageRequest& request) override {
    return FetchAll(std::vector<PageRequest>{request}).front();
  }

  std::vector<PageResponse> FetchAll(const std::vector<PageRequest>& requests) override {
    std::vector<PageResponse> responses;
    if (multi_ == nullptr) {
      std::string reason;
      curl_ = Curl(reason);
      if (curl_ == nullptr) {
        responses.assign(requests.size(), PageFailure(reason));
        return responses;
      }
      multi_ = curl_->multi_init();
    }
    if (multi_ == nullptr) {
      responses.assign(requests.size(), PageFailure("libcurl не запустилась"));
      return responses;
    }
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (const PageRequest& request : requests) {
      transfers.push_back(std::make_unique<Transfer>(*curl_, multi_, request));
      Transfer& t = *transfers.back();
      if (t.easy == nullptr) continue;
      Configure(t);
      t.added = curl_->multi_add_handle(multi_, t.easy) == CURLM_OK;
    }
    Run(transfers);
    for (auto& t : transfers) {
      if (!t->response) {
        if (!t->added) {
          t->response = PageFailure("libcurl не запустилась");
        } else if (!t->done && t->request.stillWanted && !t->request.stillWanted()) {
          t->response = PageFailure(kPageNoLongerWanted);
        } else {
          t->response = Finish(*t);
        }
      }
      responses.push_back(std::move(*t->response));
    }
    return responses;
  }

 private:
  // Runs the transfers to their end, handing the window its turn between short waits; a turn
  // that gives up leaves every page still loading undone, and so does the end of every page
  // still wanted.
  void Run(std::vector<std::unique_ptr<Transfer>>& transfers) {
    int running = 1;
    while (running != 0) {
      if (curl_->multi_perform(multi_, &running) != CURLM_OK) {
        for (auto& t : transfers) {
          if (!t->done) {
            t->done = true;
            t->result = CURLE_FAILED_INIT;
          }
        }
        return;
      }
      ReadFinished(*curl_, multi_);
      TellArrivals(transfers);
      if (running == 0) break;
      // A page no longer wanted is not waited for: once only such pages load, they stay undone.
      const Transfer* waiting = nullptr;
      for (auto& t : transfers) {
        if (t->added && !t->done && (!t->request.stillWanted || t->request.stillWanted())) {
          waiting = t.get();
          break;
        }
      }
      if (waiting == nullptr) return;
      curl_->multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
      if (waiting->request.whileLoading && !waiting->request.whileLoading()) return;
    }
    ReadFinished(*curl_, multi_);
    TellArrivals(transfers);
  }

  // Each page that is done is made into its response once, and its request told.
  static void TellArrivals(std::vector<std::unique_ptr<Transfer>>& transfers) {
    for (auto& t : transfers) {
      if (!t->done || t->response) continue;
      t->response = Finish(*t);
      if (t->request.arrived) t->request.arrived(*t->response);
    }
  }

  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
};

}  // namespace

std::shared_ptr<PageSource> MakeHttpPageSource() { return std::make_shared<HttpPageSource>(); }

}  // namespace zardi
