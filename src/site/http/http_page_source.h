#pragma once

#include <memory>

#include "site/page_source.h"

namespace zardi {

// The game site over HTTP or HTTPS (libcurl): a plain GET with redirects followed, the whole
// transfer within the request's time-out, an HTTP status of 400 or more a failure, and the page
// converted to Windows-1251 from the character set its header or <meta> tag names. While the
// page loads it calls the request's whileLoading every few milliseconds. FetchAll loads its pages
// side by side over connections the source keeps open between calls.
std::shared_ptr<PageSource> MakeHttpPageSource();

}  // namespace zardi
