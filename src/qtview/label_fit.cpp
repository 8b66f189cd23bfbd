#include "qtview/label_fit.h"

#include <QLabel>
#include <algorithm>

#include "qtview/look.h"

namespace zardi {

namespace {

// The most the letters close up, in pixels per letter: enough for the few labels where the
// stand-in font runs wider than the original, too little to change the look.
constexpr qreal kMaxSqueeze = 0.5;

}  // namespace

void FitAutoSizedLabel(QLabel& label, QFont font, const Bounds& place) {
  SetFontOf(label, font);
  QSize size = label.sizeHint();
  const auto chars = label.text().size();
  qreal squeeze = 0;
  // Pixel rounding makes the first guess fall short now and then; a second look mends it.
  for (int round = 0; round < 3 && place.width > 0 && size.width() > place.width && chars > 0 &&
                      squeeze < kMaxSqueeze;
       ++round) {
    squeeze = std::min<qreal>(kMaxSqueeze, squeeze + qreal(size.width() - place.width) / chars);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    label.setFont(font);
    size = label.sizeHint();
  }
  label.setGeometry(place.left, place.top, size.width(), size.height());
}

}  // namespace zardi
