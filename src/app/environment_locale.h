#pragma once

#include <cstdlib>
#include <functional>
#include <string>

namespace zardi {

// The decimal separator the window program takes from Qt's system locale (DecimalSeparatorOf),
// found here without Qt, from the environment as Qt reads it: the language from LC_ALL,
// LC_MESSAGES or LANG (and the first entry of LANGUAGE where it says more or otherwise), the
// numbers from LC_ALL, LC_NUMERIC or LANG; the comma for the C locale and for a separator that
// is not one ASCII character. Qt's locale data comes from a table made at build time from the
// Qt the window program is built with. `variable` gives an environment variable, null when it
// is not set.
char EnvironmentDecimalSeparator(const std::function<const char*(const char*)>& variable =
                                     [](const char* name) {
                                       return static_cast<const char*>(std::getenv(name));
                                     });

// One locale name ("ru_RU.UTF-8", "de-CH", "sr_Latn_RS", "C") as Qt's QLocale takes it: its
// decimal separator as one ASCII character (the comma for any other), or 'C' when the name
// gives the C locale (an unknown language, a name Qt does not read, C or POSIX).
char LocaleNameDecimal(const std::string& name);

}  // namespace zardi
