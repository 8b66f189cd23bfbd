/*
 * Pairs two classic font families with free ones by exact, case-sensitive name.
 */
#include "view/window_rules.h"

namespace zardi {

const char* MetricTwinOf(const std::string& family) {
  if (family == "Times New Roman") return "Liberation Serif";
  if (family == "Courier New") return "Liberation Mono";
  return nullptr;
}

}  // namespace zardi
