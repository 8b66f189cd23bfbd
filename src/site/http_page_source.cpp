/*
 * Downloads one page per Fetch call through libcurl and returns its text in Windows-1251, or a
 * reason for the user. Fetch blocks its thread, but Run gives the caller's whileLoading a turn
 * between short waits, which is why a multi handle drives a single transfer. The handles are made
 * anew for each call, so no connection is carried over to the next page. A finished transfer is
 * then judged in order: libcurl's result, the HTTP status, the character set.
 */
#include "site/http_page_source.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "site/charset.h"

namespace zardi::site {

namespace {

// Enough for a whole page text even in UTF-8 (two bytes for a Cyrillic letter, at most four
// for any character); the rest of a larger page would be cut off anyway.
constexpr std::size_t kMaxDownloadBytes = 4 * 1024 * 1024;

// How long one wait for the network lasts before the window gets its turn.
constexpr int kPollMilliseconds = 10;

struct Download {
  std::string body;
  bool full = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* d = static_cast<Download*>(user);
  const size_t bytes = size * count;
  // The body never grows past the limit, so this cannot wrap below zero. With 4190000 of 4194304
  // bytes held, room is 4304: a chunk of 16384 gives its first 4304 bytes and ends the transfer,
  // while one of exactly 4304 is taken whole and loading goes on.
  const size_t room = kMaxDownloadBytes - d->body.size();
  if (bytes > room) {
    d->body.append(data, room);
    d->full = true;
    return 0;  // ends the transfer: what came is all that is read
  }
  d->body.append(data, bytes);
  return bytes;
}

// One easy handle in one multi handle, both taken down in the order libcurl wants.
class Transfer {
 public:
  Transfer() : easy_(curl_easy_init()), multi_(curl_multi_init()) {}
  ~Transfer() {
    // Only a handle that was really added may be removed; Add records that in added_.
    if (added_) curl_multi_remove_handle(multi_, easy_);
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Either handle can be null when libcurl could not make it, so this is asked before Add or any
  // option is set.
  bool Ready() const { return easy_ != nullptr && multi_ != nullptr; }
  CURL* Easy() const { return easy_; }
  bool Add() { return added_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK; }

  // Runs the transfer to its end, handing the window its turn between short waits. False when
  // whileLoading gave the page up.
  bool Run(const std::function<bool()>& whileLoading, CURLcode& result) {
    result = CURLE_OK;
    int running = 1;
    while (running != 0) {
      if (curl_multi_perform(multi_, &running) != CURLM_OK) {
        // True here means only that the page was not given up; the failure travels in result, so
        // the caller has to look at both.
        result = CURLE_FAILED_INIT;
        return true;
      }
      // Leaves before the wait, so a transfer that has just ended costs no further poll and can no
      // longer be given up by whileLoading.
      if (running == 0) break;
      curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
      if (whileLoading && !whileLoading()) return false;
    }
    int left = 0;
    // curl_multi_perform reports only trouble with the multi handle. How the transfer itself
    // ended, a time-out for instance, comes in its DONE message.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
        result = message->data.result;
      }
    }
    return true;
  }

 private:
  CURL* easy_;
  CURLM* multi_;
  bool added_ = false;
};

std::string Reason(CURLcode code, const char* detail, int timeoutSeconds) {
  // detail is libcurl's error buffer, which stays empty when it had nothing to add; the general
  // text for the code then takes its place.
  const std::string more = detail[0] != '\0' ? detail : curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return "сайт не ответил за " + std::to_string(timeoutSeconds) + " с";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "сайт не найден (" + more + ")";
    case CURLE_COULDNT_CONNECT:
      return "нет соединения с сайтом (" + more + ")";
    case CURLE_TOO_MANY_REDIRECTS:
      return "сайт пересылает с адреса на адрес без конца";
    default:
      return "страница не получена (" + more + ")";
  }
}

PageResponse Failure(std::string reason) {
  PageResponse r;
  r.reason = std::move(reason);
  return r;
}

class HttpPageSource : public PageSource {
 public:
  HttpPageSource() {
    static std::once_flag once;
    // The global start belongs to the process, not to one source, so further sources, even on
    // other threads, do not repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  }

  PageResponse Fetch(const PageRequest& request) override {
    Transfer transfer;
    if (!transfer.Ready()) return Failure("libcurl не запустилась");
    Download download;
    char detail[CURL_ERROR_SIZE] = {};
    CURL* easy = transfer.Easy();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets are held to the same two schemes as the first
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Limits the whole transfer, redirects included. The option is read as a long from variable
    // arguments, so an int must be cast.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Keeps libcurl from using signals for its time-outs, which does not go well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zardi-ticket");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
    if (!transfer.Add()) return Failure("libcurl не запустилась");

    CURLcode result = CURLE_OK;
    if (!transfer.Run(request.whileLoading, result)) return Failure("загрузка прервана");
    // WriteBody ends an oversized page by returning 0, which libcurl reports as a write error.
    // With full set, that is a page cut at the limit and is used; a write error without it stays a
    // failure.
    if (result == CURLE_WRITE_ERROR && download.full) result = CURLE_OK;
    if (result != CURLE_OK) return Failure(Reason(result, detail, request.timeoutSeconds));

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts an error page as a completed transfer, so a 404 arrives here with CURLE_OK
    // and has to be caught by its status.
    if (status >= 400) return Failure("сайт ответил HTTP " + std::to_string(status));
    // Stays null when the site sent no such header. The string belongs to the easy handle, so it
    // is good only while transfer lives.
    char* contentType = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType);

    const std::string charset =
        PageCharset(contentType != nullptr ? contentType : "", download.body);
    std::optional<std::string> bytes = PageInCp1251(download.body, charset);
    if (!bytes)
      return Failure("страница в кодировке «" + charset + "», которую программа не читает");
    PageResponse response;
    response.ok = true;
    response.bytes = std::move(*bytes);
    return response;
  }
};

}  // namespace

std::shared_ptr<PageSource> MakeHttpPageSource() { return std::make_shared<HttpPageSource>(); }

}  // namespace zardi::site
