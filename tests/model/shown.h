#pragma once

#include <string>

#include "text/convert.h"

namespace zardi::testing {

// A coefficient as the panel shows it: rounded to the stored double, then to text.
inline std::string Shown(long double k) { return FloatToStr(static_cast<double>(k), ','); }

}  // namespace zardi::testing
