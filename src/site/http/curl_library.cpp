/*
 * Finds libcurl's functions at run time and keeps them in one table of pointers for the whole
 * process. LoadCurlLibrary opens the library, binds the symbols and starts libcurl, and sets ok
 * only after all three have worked. Curl holds the outcome of a single load, so a failure is kept
 * as well: later calls give the same reason and do not try again.
 */
#include "site/http/curl_library.h"

#include <dlfcn.h>

namespace zardi {

namespace {

// Points `target` at the library's `symbol`, or adds its name to `missing`.
template <typename F>
void Bind(void* library, const char* symbol, F& target, std::string& missing) {
  // A missing symbol leaves its target null and the binding goes on, so the reason lists all the
  // absent names at once, separated by commas.
  void* found = dlsym(library, symbol);
  if (found == nullptr) {
    if (!missing.empty()) missing += ", ";
    missing += symbol;
    return;
  }
  target = reinterpret_cast<F>(found);
}

}  // namespace

CurlLoad LoadCurlLibrary(const std::string& name) {
  CurlLoad loaded;
  // RTLD_LOCAL: libcurl's symbols serve this table only and cannot stand in for anything else.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror may return null, which must not be added to a std::string.
    const char* why = dlerror();
    loaded.reason = "не загружена библиотека " + name + " (" + (why != nullptr ? why : "") + ")";
    return loaded;
  }
  CurlLibrary& a = loaded.api;
  std::string missing;
  Bind(library, "curl_global_init", a.global_init, missing);
  Bind(library, "curl_easy_init", a.easy_init, missing);
  Bind(library, "curl_easy_setopt", a.easy_setopt, missing);
  Bind(library, "curl_easy_getinfo", a.easy_getinfo, missing);
  Bind(library, "curl_easy_strerror", a.easy_strerror, missing);
  Bind(library, "curl_easy_cleanup", a.easy_cleanup, missing);
  Bind(library, "curl_multi_init", a.multi_init, missing);
  Bind(library, "curl_multi_add_handle", a.multi_add_handle, missing);
  Bind(library, "curl_multi_remove_handle", a.multi_remove_handle, missing);
  Bind(library, "curl_multi_perform", a.multi_perform, missing);
  Bind(library, "curl_multi_poll", a.multi_poll, missing);
  Bind(library, "curl_multi_info_read", a.multi_info_read, missing);
  Bind(library, "curl_multi_cleanup", a.multi_cleanup, missing);
  if (!missing.empty()) {
    // Too old a libcurl (curl_multi_poll came with 7.66): it is left loaded, harmlessly.
    loaded.reason = "в библиотеке " + name + " нет " + missing;
    return loaded;
  }
  // libcurl must be started before its other functions are used, and this call goes through the
  // table, so it has to follow the check for missing symbols.
  if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.reason = "libcurl не запустилась";
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

const CurlLibrary* Curl(std::string& reason) {
  // The language runs this initialiser once, and threads that arrive meanwhile wait for it. The
  // returned pointer leads into this static object.
  static const CurlLoad loaded = LoadCurlLibrary(kCurlSoname);
  if (!loaded.ok) {
    reason = loaded.reason;
    return nullptr;
  }
  return &loaded.api;
}

}  // namespace zardi
