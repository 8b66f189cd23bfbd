#pragma once

#include <optional>
#include <string>

namespace zardi {

// A key a scenario's `key` line names, as the drivers that press real keys send it: Ctrl with a
// Latin capital ("Ctrl+O"), Ctrl and Shift with one ("Ctrl+Shift+S"), "Escape", or a function key
// ("F1" to "F12").
struct NamedKey {
  enum class Kind { CtrlLetter, Escape, Function, PageUp, PageDown };
  Kind kind = Kind::Escape;
  char letter = 0;     // of CtrlLetter: 'A' to 'Z'
  int number = 0;      // of Function: 1 to 12
  bool shift = false;  // of CtrlLetter: Shift held too
};

// Nothing for a name that is none of those.
std::optional<NamedKey> ParseKeyName(const std::string& name);

}  // namespace zardi
