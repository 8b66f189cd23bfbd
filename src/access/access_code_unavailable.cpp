// The build without the password hash library (Windows, for now): no stored code can be
// checked, so expert mode stays locked, and no code can be set.
#include <stdexcept>

#include "access/access_code.h"

namespace zardi {

std::string HashAccessCode(std::string_view) {
  throw std::runtime_error("недоступно в этой сборке");
}

bool AccessCodeMatches(std::string_view, const std::string&) { return false; }

}  // namespace zardi
