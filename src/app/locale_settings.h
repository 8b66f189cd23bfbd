#pragma once

#include <QLocale>

namespace zardi {

// The user's decimal separator. The C/POSIX locale counts as Russian, whose comma the window's
// texts are written with.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace zardi
