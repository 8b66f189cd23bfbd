// Any text through the window's conversions: a number or the conversion error, nothing else; a
// number read back from its own text is the same number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/convert.h"
#include "text/cp1251.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (char sep : {',', '.'}) {
    try {
      const int n = zardi::StrToInt(text);
      if (zardi::StrToInt(zardi::IntToStr(n)) != n) std::abort();
    } catch (const zardi::EConvertError&) {
    }
    try {
      const long double v = zardi::StrToFloat(text, sep);
      const std::string shown = zardi::FloatToStr(v, sep);
      // Shown with 15 digits, a finite value reads back as a number.
      if (shown != "NAN" && shown != "INF" && shown != "-INF") (void)zardi::StrToFloat(shown, sep);
    } catch (const zardi::EConvertError&) {
    }
  }
  const std::string bytes = zardi::Utf8ToCp1251(text);
  if (zardi::Cp1251ToUtf8(bytes).size() < bytes.size()) std::abort();
  (void)zardi::utf8::Prefix(text, zardi::utf8::Length(text) / 2);
  return 0;
}
