#include "qtview/qt_text.h"

#include <QTextDocument>

#include "toolkit/control.h"
#include "toolkit/look_rules.h"

namespace zardi {

QString HintText(const Control& c) {
  const QString hint = Q(ShownHint(c));
  // A tooltip that looks like markup would be read as such; the hint is plain text, blanks and
  // all.
  if (Qt::mightBeRichText(hint)) {
    return QStringLiteral("<p style='white-space:pre'>") + hint.toHtmlEscaped() +
           QStringLiteral("</p>");
  }
  return hint;
}

}  // namespace zardi
