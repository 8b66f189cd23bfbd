// Prints the decimal separator the window program takes from Qt's system locale, for the test
// that holds the window-free command line's own reading of the environment against it.
#include <QLocale>
#include <cstdio>

#include "app/locale_settings.h"

int main() {
  std::printf("%c\n", zardi::DecimalSeparatorOf(QLocale::system()));
  return 0;
}
