#pragma once

#include <memory>

#include "site/page_source.h"

namespace zardi {

// The game site through WinHTTP, the system's own HTTP client on Windows, so that the user's
// proxy settings and the system's TLS apply: a plain GET with redirects followed (WinHTTP follows
// only http and https), the whole transfer within the request's time-out, an HTTP status of 400
// or more a failure, at most the libcurl source's number of bytes of a page, and the page
// converted to Windows-1251 as that source converts it, with the same failure texts. FetchAll
// starts every page at once (WinHTTP's asynchronous mode) and calls whileLoading every few
// milliseconds on the calling thread until they are all in. The session, and with it WinHTTP's
// open connections, lives as long as the source.
std::shared_ptr<PageSource> MakeWinHttpPageSource();

}  // namespace zardi
