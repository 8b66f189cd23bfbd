// Any text as a scenario file: steps or a syntax error that names its line, nothing else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scenario/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const zardi::ScriptStep& step : zardi::ParseScript(text)) {
      if (step.line < 1) std::abort();
    }
  } catch (const zardi::ScriptSyntaxError& e) {
    if (e.Line() < 1) std::abort();
  }
  return 0;
}
