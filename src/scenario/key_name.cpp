/*
 * Recognises a key name by case-sensitive tests, one form after another.
 */
#include "scenario/key_name.h"

#include <cstdlib>

namespace zardi {

std::optional<NamedKey> ParseKeyName(const std::string& name) {
  if (name.size() == 6 && name.compare(0, 5, "Ctrl+") == 0 && name[5] >= 'A' && name[5] <= 'Z') {
    return NamedKey{NamedKey::Kind::CtrlLetter, name[5], 0};
  }
  if (name == "Escape") return NamedKey{NamedKey::Kind::Escape, 0, 0};
  if (name.size() >= 2 && name[0] == 'F') {
    // atoi gives 0 when no digits follow the F, so "Foo" fails the range check below.
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return NamedKey{NamedKey::Kind::Function, 0, n};
  }
  return std::nullopt;
}

}  // namespace zardi
