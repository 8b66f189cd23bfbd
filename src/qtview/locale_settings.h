#pragma once

#include <QLocale>

namespace zardi::qtview {

// The user's decimal separator. The C/POSIX locale counts as Russian, whose comma the window's
// texts are written with.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace zardi::qtview
