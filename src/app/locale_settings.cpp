/*
 * Reduces a locale's decimal point to one ASCII character, falling back to the comma.
 */
#include "app/locale_settings.h"

#include <QString>

namespace zardi {

char DecimalSeparatorOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return ',';
  const QString point = locale.decimalPoint();
  // A separator such as the Arabic U+066B does not fit and gives the comma.
  if (point.size() == 1 && point.front().unicode() < 0x80) {
    return static_cast<char>(point.front().unicode());
  }
  return ',';
}

}  // namespace zardi
