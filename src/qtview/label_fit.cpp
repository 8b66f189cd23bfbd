#include "qtview/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "qtview/look.h"

namespace zardi {

namespace {

// The most the letters close up, in pixels per letter: enough for the few labels where the
// stand-in font runs wider than the original, too little to change the look.
constexpr qreal kMaxSqueeze = 0.5;

}  // namespace

QSize LabelTextSize(const QLabel& label) {
  // An empty label is sized for a character, not measured.
  if (label.text().isEmpty()) return label.sizeHint();
  // QLabel measures its text in a box 2000 pixels wide, aligned as the label aligns it; a label
  // keeps expanding tabs whatever its alignment.
  const QFontMetrics metrics(label.font());
  return metrics
      .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs,
                    label.text())
      .size();
}

void FitAutoSizedLabel(QLabel& label, QFont font, const Bounds& place) {
  SetFontOf(label, font);
  QSize size = LabelTextSize(label);
  const auto chars = label.text().size();
  qreal squeeze = 0;
  // Pixel rounding makes the first guess fall short now and then; a second look mends it.
  for (int round = 0; round < 3 && place.width > 0 && size.width() > place.width && chars > 0 &&
                      squeeze < kMaxSqueeze;
       ++round) {
    squeeze = std::min<qreal>(kMaxSqueeze, squeeze + qreal(size.width() - place.width) / chars);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    label.setFont(font);
    size = LabelTextSize(label);
  }
  label.setGeometry(place.left, place.top, size.width(), size.height());
}

}  // namespace zardi
