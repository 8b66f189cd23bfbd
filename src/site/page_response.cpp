/*
 * Turns the outcome of an HTTP transfer into a PageResponse holding either the page in
 * Windows-1251 or a Russian reason for the user. Failures with a response go through PageFailure,
 * while FetchFaultText gives only the wording.
 */
#include "site/page_response.h"

#include <optional>
#include <utility>

#include "site/charset.h"

namespace zardi {

PageResponse PageFailure(std::string reason) {
  // ok keeps its default of false and bytes stays empty, so only the reason needs setting.
  PageResponse r;
  r.reason = std::move(reason);
  return r;
}

std::string FetchFaultText(FetchFault fault, const std::string& detail, int timeoutSeconds) {
  switch (fault) {
    case FetchFault::TimedOut:
      return "сайт не ответил за " + std::to_string(timeoutSeconds) + " с";
    case FetchFault::HostNotFound:
      return "сайт не найден (" + detail + ")";
    case FetchFault::NoConnection:
      return "нет соединения с сайтом (" + detail + ")";
    case FetchFault::EndlessRedirects:
      return "сайт пересылает с адреса на адрес без конца";
    case FetchFault::GivenUp:
      return "загрузка прервана";
    case FetchFault::Cut:
      return "страница пришла не вся (" + detail + ")";
    case FetchFault::Other:
      // Leaves the switch for the general wording below it, which a value outside the enumeration
      // would get too.
      break;
  }
  return "страница не получена (" + detail + ")";
}

PageResponse PageTooLong() {
  // Whole mebibytes by integer division: 4194304 / 1048576 gives "4"; a limit that is not a
  // multiple would be rounded down.
  return PageFailure("страница длиннее " + std::to_string(kMaxPageBytes / (1024 * 1024)) +
                     " МиБ, столько программа не читает");
}

PageResponse PageFromBody(long status, std::string_view contentType, std::string_view body) {
  // Tested before the body is looked at, so a 404's error page is never converted or returned as
  // the page.
  if (status >= 400) return PageFailure("сайт ответил HTTP " + std::to_string(status));
  const std::string charset = PageCharset(contentType, body);
  std::optional<std::string> bytes = PageInCp1251(body, charset);
  if (!bytes) {
    return PageFailure("страница в кодировке «" + charset + "», которую программа не читает");
  }
  PageResponse response;
  response.ok = true;
  response.bytes = std::move(*bytes);
  return response;
}

}  // namespace zardi
