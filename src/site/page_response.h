#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "site/page_source.h"

namespace zardi {

// What the HTTP page sources share, so that a page that comes, or does not, reads the same
// through every system's HTTP client.

// Enough for a whole page text even in UTF-8 (two bytes for a Cyrillic letter, at most four
// for any character); the rest of a larger page would be cut off anyway.
constexpr std::size_t kMaxPageBytes = 4 * 1024 * 1024;

PageResponse PageFailure(std::string reason);

// Why a page did not come, as each client's own error codes are sorted. Cut: the answer began but
// its body ended before it was whole (the connection closed short of its Content-Length or of the
// last chunk).
enum class FetchFault {
  TimedOut,
  HostNotFound,
  NoConnection,
  EndlessRedirects,
  GivenUp,
  Cut,
  Other
};

// The user's words for it; `detail` is the client's own for the last four.
std::string FetchFaultText(FetchFault fault, const std::string& detail, int timeoutSeconds);

// A body longer than kMaxPageBytes: only a part of it would be read, and the values of a page
// that is not all there are no page's.
PageResponse PageTooLong();

// The page a site answered with `status`: a failure from HTTP 400 on, else the body in
// Windows-1251 from whatever character set its header or its own <meta> names.
PageResponse PageFromBody(long status, std::string_view contentType, std::string_view body);

}  // namespace zardi
