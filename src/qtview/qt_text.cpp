#include "qtview/qt_text.h"

#include <QTextDocument>

#include "toolkit/control.h"

namespace zardi {

// A hint "short|long" shows its short part; the long one is for a status line we do not have.
QString HintText(const Control& c) {
  if (!c.ShowHint() || c.Hint().empty()) return {};
  const QString hint = Q(c.Hint()).section(QLatin1Char('|'), 0, 0);
  // A tooltip that looks like markup would be read as such; the hint is plain text, blanks and
  // all.
  if (Qt::mightBeRichText(hint)) {
    return QStringLiteral("<p style='white-space:pre'>") + hint.toHtmlEscaped() +
           QStringLiteral("</p>");
  }
  return hint;
}

}  // namespace zardi
