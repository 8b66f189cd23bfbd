/*
 * Turns a key's name into a NamedKey by trying the Ctrl forms first, then the fixed names, then
 * the function keys; case counts, and a name that fits nothing gives nullopt.
 */
#include "scenario/key_name.h"

#include <cstdlib>

namespace zardi {

namespace {

bool IsLatinCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::optional<NamedKey> ParseKeyName(const std::string& name) {
  // The exact length makes name[5] the last character: "Ctrl+O" has 6, so the letter is 'O'.
  if (name.size() == 6 && name.compare(0, 5, "Ctrl+") == 0 && IsLatinCapital(name[5])) {
    return NamedKey{NamedKey::Kind::CtrlLetter, name[5], 0, false};
  }
  if (name.size() == 12 && name.compare(0, 11, "Ctrl+Shift+") == 0 && IsLatinCapital(name[11])) {
    return NamedKey{NamedKey::Kind::CtrlLetter, name[11], 0, true};
  }
  if (name == "Escape") return NamedKey{NamedKey::Kind::Escape, 0, 0, false};
  if (name == "PageUp") return NamedKey{NamedKey::Kind::PageUp, 0, 0, false};
  if (name == "PageDown") return NamedKey{NamedKey::Kind::PageDown, 0, 0, false};
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return NamedKey{NamedKey::Kind::Function, 0, n, false};
  }
  return std::nullopt;
}

}  // namespace zardi
