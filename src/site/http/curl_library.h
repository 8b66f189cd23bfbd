#pragma once

#include <curl/curl.h>

#include <string>

namespace zardi {

// The part of libcurl the page source calls, found in the shared library when the first page
// is wanted. Linked in, libcurl and the two dozen libraries it needs (TLS, Kerberos, LDAP, ...)
// would be mapped and bound at every start of the program, doubling the time to the first
// window, for a collection most runs never make.
struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easy_strerror)(CURLcode code);
  void (*easy_cleanup)(CURL* easy);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd fds[], unsigned int count, int timeoutMs,
                          int* ready);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
  CURLMcode (*multi_cleanup)(CURLM* multi);
};

// The soname of libcurl's ABI 4, the one <curl/curl.h> describes; found by the dynamic
// linker's own search, as a linked library would be.
inline constexpr const char* kCurlSoname = "libcurl.so.4";

struct CurlLoad {
  CurlLibrary api{};
  bool ok = false;
  std::string reason;  // why not, in the window's words
};

// Loads the shared library `name`, binds the table and starts libcurl (curl_global_init). The
// library stays loaded to the end of the run.
CurlLoad LoadCurlLibrary(const std::string& name);

// libcurl, loaded once for the whole run from whichever thread asks first; nullptr when it
// cannot be, with why in `reason`.
const CurlLibrary* Curl(std::string& reason);

}  // namespace zardi
