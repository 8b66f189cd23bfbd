#include <string>

#include "access/access_code.h"
#include "text/utf8.h"

namespace zardi {
namespace {

// C0, DEL and C1: the general category Cc.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string AccessCodeProblem(std::string_view code) {
  if (code.empty()) return "the access code is empty";
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < code.size(); ++length) {
    const utf8::Step step = utf8::Next(code, pos);
    // Bytes of another encoding (Windows-1251, say) would each count as a character of their
    // own, and the dialog never yields them.
    if (!step.valid) return "the access code is not UTF-8 text";
    if (IsControl(step.codePoint)) {
      return "the access code holds a control character, which no key types into the password"
             " dialog";
    }
    pos += step.size;
  }
  if (length > static_cast<std::size_t>(kAccessCodeMaxChars)) {
    return "the access code has " + std::to_string(length) +
           " characters; the password dialog admits at most " + std::to_string(kAccessCodeMaxChars);
  }
  return {};
}

}  // namespace zardi
