#pragma once

#include <string>
#include <system_error>
#include <utility>

// How the file reads and writes put a failure into words; for their own files only.
namespace zardi::file_reasons {

// What errno says, or `otherwise` when the library left it unset.
inline std::string SystemReason(int error, const char* otherwise) {
  return error != 0 ? std::generic_category().message(error) : std::string(otherwise);
}

// An error in the words of errno, on every system: Windows's own texts of its error codes come in
// the ANSI code page and the user's language, not in UTF-8.
inline std::string Reason(const std::error_code& ec) {
  return ec.default_error_condition().message();
}

inline bool Fail(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

}  // namespace zardi::file_reasons
