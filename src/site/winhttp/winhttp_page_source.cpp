#include "site/winhttp/winhttp_page_source.h"

#include <windows.h>
// After windows.h, which it needs.
#include <winhttp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "site/page_response.h"
#include "text/wide.h"

namespace zardi {
namespace {

// How long one wait for the pages lasts before the window gets its turn.
constexpr auto kTurn = std::chrono::milliseconds(10);
constexpr DWORD kMaxRedirects = 10;

// The system's words for a WinHTTP error, without the closing full stop and line end.
std::string ErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
                                     FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 GetModuleHandleW(L"winhttp.dll"), code, 0,
                                 reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text =
      n > 0 && buffer != nullptr ? Utf8(std::wstring_view(buffer, n)) : std::string();
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  if (text.empty()) text = "WinHTTP error " + std::to_string(code);
  return text;
}

FetchFault FaultOf(DWORD code) {
  switch (code) {
    case ERROR_WINHTTP_TIMEOUT:
      return FetchFault::TimedOut;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return FetchFault::HostNotFound;
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return FetchFault::NoConnection;
    case ERROR_WINHTTP_REDIRECT_FAILED:
      return FetchFault::EndlessRedirects;
    case ERROR_WINHTTP_OPERATION_CANCELLED:
      return FetchFault::GivenUp;
    default:
      return FetchFault::Other;
  }
}

std::string Reason(DWORD code, int timeoutSeconds) {
  return FetchFaultText(FaultOf(code), ErrorText(code), timeoutSeconds);
}

// What the pages of one FetchAll share with WinHTTP's threads.
struct Batch {
  std::mutex mutex;
  std::condition_variable changed;
};

// One page on its way. The calling thread reads it only once `done` is set.
struct Transfer {
  std::shared_ptr<Batch> batch;
  HINTERNET request = nullptr;
  // Written by the callbacks before `done`.
  DWORD status = 0;
  std::string contentType;
  // The answer's head came: a failure after it has cut the body short.
  bool headers = false;
  // The body's length as the head gives it, where the body comes as it was sent (not unpacked).
  std::optional<unsigned long long> contentLength;
  // More came than a page may have.
  bool tooLong = false;
  std::string body;
  std::vector<char> buffer;
  // Under the batch's mutex.
  bool done = false;
  DWORD error = 0;
  // Set when the calling thread has closed the handle: what WinHTTP still reports for it is
  // no one's business but its buffer stays alive until the handle's last notice.
  std::atomic<bool> closed{false};
};

// The pages under way, by the number each is known by to WinHTTP. A callback can come after its
// page has been given up and its handle closed (Wine's do, once the late answer arrives), and a
// read may still be filling the page's buffer then, so what WinHTTP holds is a number that is
// looked up, never a pointer, and a page stays listed until WinHTTP says its handle is closing.
class LiveTransfers {
 public:
  static LiveTransfers& Get() {
    // Never destroyed: a callback may still come while the program ends.
    static LiveTransfers* live = new LiveTransfers;
    return *live;
  }
  DWORD_PTR Add(std::shared_ptr<Transfer> t) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const DWORD_PTR id = ++last_;
    map_[id] = std::move(t);
    return id;
  }
  std::shared_ptr<Transfer> Find(DWORD_PTR id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = map_.find(id);
    return it != map_.end() ? it->second : nullptr;
  }
  void Remove(DWORD_PTR id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    map_.erase(id);
  }

 private:
  std::mutex mutex_;
  std::map<DWORD_PTR, std::shared_ptr<Transfer>> map_;
  DWORD_PTR last_ = 0;
};

void Finish(Transfer& t, DWORD error) {
  {
    const std::lock_guard<std::mutex> lock(t.batch->mutex);
    if (t.done) return;
    t.done = true;
    t.error = error;
  }
  t.batch->changed.notify_all();
}

void ReadHeaders(Transfer& t) {
  DWORD status = 0;
  DWORD size = sizeof status;
  if (WinHttpQueryHeaders(t.request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
    t.status = status;
  }
  wchar_t type[512];
  DWORD bytes = sizeof type;
  if (WinHttpQueryHeaders(t.request, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX, type,
                          &bytes, WINHTTP_NO_HEADER_INDEX)) {
    t.contentType = Utf8(std::wstring_view(type, bytes / sizeof(wchar_t)));
  }
  t.headers = true;
  wchar_t text[64];
  bytes = sizeof text;
  const bool packed =
      WinHttpQueryHeaders(t.request, WINHTTP_QUERY_CONTENT_ENCODING, WINHTTP_HEADER_NAME_BY_INDEX,
                          text, &bytes, WINHTTP_NO_HEADER_INDEX) &&
      std::wstring(text, bytes / sizeof(wchar_t)) != L"identity";
  bytes = sizeof text;
  if (!packed &&
      WinHttpQueryHeaders(t.request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX,
                          text, &bytes, WINHTTP_NO_HEADER_INDEX)) {
    const std::wstring digits(text, bytes / sizeof(wchar_t));
    if (!digits.empty() && digits.size() < 19 &&
        digits.find_first_not_of(L"0123456789") == std::wstring::npos) {
      t.contentLength = std::stoull(digits);
    }
  }
}

// Asks for the next part of the body, or ends the page when it is all in, or once a byte more
// than a page may have has come (the page is refused, so the rest need not come).
void AskForMore(Transfer& t) {
  if (t.body.size() > kMaxPageBytes) {
    t.tooLong = true;
    Finish(t, 0);
    return;
  }
  if (!WinHttpQueryDataAvailable(t.request, nullptr)) Finish(t, GetLastError());
}

void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD length) {
  // Zero: the session's and the connections' own notices.
  const std::shared_ptr<Transfer> held =
      context != 0 ? LiveTransfers::Get().Find(context) : nullptr;
  if (!held) return;
  if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
    LiveTransfers::Get().Remove(context);
    return;
  }
  if (held->closed) return;
  Transfer* t = held.get();
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
      if (!WinHttpReceiveResponse(t->request, nullptr)) Finish(*t, GetLastError());
      break;
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
      ReadHeaders(*t);
      AskForMore(*t);
      break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE: {
      const DWORD available = info != nullptr ? *static_cast<DWORD*>(info) : 0;
      if (available == 0) {
        Finish(*t, 0);
        break;
      }
      const std::size_t room = kMaxPageBytes + 1 - t->body.size();
      t->buffer.resize(available < room ? available : room);
      if (!WinHttpReadData(t->request, t->buffer.data(), static_cast<DWORD>(t->buffer.size()),
                           nullptr)) {
        Finish(*t, GetLastError());
      }
      break;
    }
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
      if (length == 0) {
        Finish(*t, 0);
        break;
      }
      t->body.append(static_cast<const char*>(info), length);
      AskForMore(*t);
      break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
      Finish(*t, static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError);
      break;
    default:
      break;
  }
}

PageResponse Response(const Transfer& t, int timeoutSeconds) {
  if (t.error != 0) {
    // A connection lost or an answer gone wrong once the head had come: the body is not whole.
    if (t.headers && FaultOf(t.error) == FetchFault::Other) {
      return PageFailure(FetchFaultText(FetchFault::Cut, ErrorText(t.error), timeoutSeconds));
    }
    return PageFailure(Reason(t.error, timeoutSeconds));
  }
  if (t.tooLong) return PageTooLong();
  // WinHTTP ends a body whose connection closed early as if it were all there.
  if (t.contentLength && t.body.size() < *t.contentLength) {
    return PageFailure(FetchFaultText(
        FetchFault::Cut,
        std::to_string(t.body.size()) + " байт из " + std::to_string(*t.contentLength),
        timeoutSeconds));
  }
  return PageFromBody(static_cast<long>(t.status), t.contentType, t.body);
}

// A page of one FetchAll as the calling thread keeps it.
struct Slot {
  const PageRequest* request = nullptr;
  HINTERNET connect = nullptr;
  std::shared_ptr<Transfer> transfer;
  DWORD_PTR id = 0;       // its number among the live transfers
  bool numbered = false;  // WinHTTP knows the handle by that number
  std::chrono::steady_clock::time_point deadline;
  std::optional<PageResponse> response;
  bool told = false;
};

class WinHttpPageSource : public PageSource {
 public:
  WinHttpPageSource() = default;
  ~WinHttpPageSource() override {
    if (session_ != nullptr) WinHttpCloseHandle(session_);
  }
  WinHttpPageSource(const WinHttpPageSource&) = delete;
  WinHttpPageSource& operator=(const WinHttpPageSource&) = delete;

  PageResponse Fetch(const PageRequest& request) override {
    return FetchAll(std::vector<PageRequest>{request}).front();
  }

  std::vector<PageResponse> FetchAll(const std::vector<PageRequest>& requests) override {
    std::vector<Slot> slots(requests.size());
    if (!OpenSession()) {
      const std::string reason = "WinHTTP не запустился (" + ErrorText(GetLastError()) + ")";
      return std::vector<PageResponse>(requests.size(), PageFailure(reason));
    }
    auto batch = std::make_shared<Batch>();
    for (std::size_t i = 0; i < requests.size(); ++i) {
      slots[i].request = &requests[i];
      Start(slots[i], batch);
    }
    Wait(slots, *batch);
    std::vector<PageResponse> responses;
    responses.reserve(slots.size());
    for (Slot& slot : slots) responses.push_back(std::move(*slot.response));
    return responses;
  }

 private:
  bool OpenSession() {
    if (session_ != nullptr) return true;
    // The user's own proxy settings (Windows 8.1 and later); before that, WinHTTP's own.
    session_ = WinHttpOpen(L"zardi-ticket", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                           WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    if (session_ == nullptr) {
      session_ = WinHttpOpen(L"zardi-ticket", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    }
    if (session_ == nullptr) return false;
    if (WinHttpSetStatusCallback(
            session_, OnStatus,
            WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES,
            0) == WINHTTP_INVALID_STATUS_CALLBACK) {
      WinHttpCloseHandle(session_);
      session_ = nullptr;
      return false;
    }
    return true;
  }

  // Sends the page's request; a page that cannot even be asked for has its response at once.
  void Start(Slot& slot, const std::shared_ptr<Batch>& batch) {
    const PageRequest& request = *slot.request;
    slot.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(request.timeoutSeconds);
    const std::wstring url = Wide(request.url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = static_cast<DWORD>(-1);
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (url.empty() || !WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
      slot.response = PageFailure(
          Reason(url.empty() ? ERROR_WINHTTP_INVALID_URL : GetLastError(), request.timeoutSeconds));
      return;
    }
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
      slot.response =
          PageFailure(Reason(ERROR_WINHTTP_UNRECOGNIZED_SCHEME, request.timeoutSeconds));
      return;
    }
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";
    slot.connect = WinHttpConnect(session_, host.c_str(), parts.nPort, 0);
    HINTERNET handle =
        slot.connect == nullptr
            ? nullptr
            : WinHttpOpenRequest(slot.connect, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                 WINHTTP_DEFAULT_ACCEPT_TYPES,
                                 parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
    if (handle == nullptr) {
      slot.response = PageFailure(Reason(GetLastError(), request.timeoutSeconds));
      Close(slot);
      return;
    }
    auto t = std::make_shared<Transfer>();
    t->batch = batch;
    t->request = handle;
    slot.transfer = t;
    slot.id = LiveTransfers::Get().Add(t);
    DWORD_PTR context = slot.id;
    if (!WinHttpSetOption(handle, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) {
      slot.response = PageFailure(Reason(GetLastError(), request.timeoutSeconds));
      Close(slot);
      return;
    }
    slot.numbered = true;
    Configure(handle, request.timeoutSeconds);
    if (!WinHttpSendRequest(handle, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                            context)) {
      Finish(*t, GetLastError());
    }
  }

  static void Configure(HINTERNET request, int timeoutSeconds) {
    // Another site's address may redirect from https to http as well: followed, as libcurl
    // follows it.
    DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS;
    WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
    DWORD redirects = kMaxRedirects;
    WinHttpSetOption(request, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                     sizeof redirects);
    // Compressed pages where the system can unpack them (Windows 8.1 and later); elsewhere the
    // site sends them as they are.
    DWORD decompression = WINHTTP_DECOMPRESSION_FLAG_ALL;
    WinHttpSetOption(request, WINHTTP_OPTION_DECOMPRESSION, &decompression, sizeof decompression);
    // Each step within the whole time-out; the whole transfer is held to it by the wait.
    const int ms =
        timeoutSeconds > 0 && timeoutSeconds < 2000000 ? timeoutSeconds * 1000 : 2000000000;
    WinHttpSetTimeouts(request, ms, ms, ms, ms);
  }

  // Closes the page's handles: WinHTTP cancels what is still under way, and what it reports
  // later is ignored until the handle's closing notice takes the page off the list.
  static void Close(Slot& slot) {
    if (slot.transfer) {
      slot.transfer->closed = true;
      // A handle WinHTTP was never told the page's number for sends no notice with it.
      if (!slot.numbered) LiveTransfers::Get().Remove(slot.id);
      WinHttpCloseHandle(slot.transfer->request);
      slot.transfer.reset();
    }
    if (slot.connect != nullptr) {
      WinHttpCloseHandle(slot.connect);
      slot.connect = nullptr;
    }
  }

  // Waits for every page, giving the window its turn between short waits; a turn that gives up
  // leaves every page still loading undone.
  static void Wait(std::vector<Slot>& slots, Batch& batch) {
    for (;;) {
      std::vector<Slot*> finished;
      {
        std::unique_lock<std::mutex> lock(batch.mutex);
        const auto anyDone = [&slots] {
          for (const Slot& slot : slots) {
            if (!slot.response && slot.transfer && slot.transfer->done) return true;
          }
          return false;
        };
        batch.changed.wait_for(lock, kTurn, anyDone);
        for (Slot& slot : slots) {
          if (!slot.response && slot.transfer && slot.transfer->done) {
            finished.push_back(&slot);
          }
        }
      }
      for (Slot* slot : finished) {
        slot->response = Response(*slot->transfer, slot->request->timeoutSeconds);
        Close(*slot);
      }
      const auto now = std::chrono::steady_clock::now();
      for (Slot& slot : slots) {
        if (slot.response || now < slot.deadline) continue;
        slot.response = PageFailure(Reason(ERROR_WINHTTP_TIMEOUT, slot.request->timeoutSeconds));
        Close(slot);
      }
      TellArrivals(slots);
      // A page no longer wanted is not waited for: once only such pages load, they stay undone.
      const Slot* waiting = nullptr;
      for (const Slot& slot : slots) {
        if (!slot.response && (!slot.request->stillWanted || slot.request->stillWanted())) {
          waiting = &slot;
          break;
        }
      }
      if (waiting == nullptr) {
        for (Slot& slot : slots) {
          if (slot.response) continue;
          slot.response = PageFailure(kPageNoLongerWanted);
          Close(slot);
        }
        return;
      }
      if (waiting->request->whileLoading && !waiting->request->whileLoading()) {
        for (Slot& slot : slots) {
          if (slot.response) continue;
          slot.response = PageFailure(FetchFaultText(FetchFault::GivenUp, "", 0));
          Close(slot);
        }
        return;
      }
    }
  }

  static void TellArrivals(std::vector<Slot>& slots) {
    for (Slot& slot : slots) {
      if (!slot.response || slot.told) continue;
      slot.told = true;
      if (slot.request->arrived) slot.request->arrived(*slot.response);
    }
  }

  HINTERNET session_ = nullptr;
};

}  // namespace

std::shared_ptr<PageSource> MakeWinHttpPageSource() {
  return std::make_shared<WinHttpPageSource>();
}

}  // namespace zardi
