#pragma once

#include <QFont>
#include <QSize>

#include "toolkit/control.h"

class QLabel;

namespace zardi {

// An auto-sized label shows its whole text from its place, in `font`. The toolkit keeps the
// size it was given; where that is the width of the text in the font the window was designed
// with and the stand-in font runs a little wider, the letters close up to keep clear of the
// control next to it.
void FitAutoSizedLabel(QLabel& label, QFont font, const Bounds& place);

// The size QLabel::sizeHint gives a label set up as LabelWidget sets it up (plain text on one
// line, no margin, indent or frame), from a single layout of its text where the label's own
// hints lay it out three times.
QSize LabelTextSize(const QLabel& label);

}  // namespace zardi
