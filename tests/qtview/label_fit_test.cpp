/*
 * Compares LabelTextSize with the size hint of a real QLabel for each pairing of eight texts with
 * five font looks, forty comparisons in all. The two must agree exactly, since a single pixel of
 * difference counts as a failure.
 */
#include "qtview/label_fit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>

#include "qtview/look.h"
#include "qtview/widgets.h"

namespace zardi::test {
namespace {

// The one layout must give the label's own hint, text by text and font by font, or the
// windows' labels would move.
TEST(LabelTextSize, IsTheSizeTheLabelItselfWouldAskFor) {
  // Holds the cases where measuring tends to differ: nothing at all, a lone blank, a tab, an
  // ampersand, doubled and trailing blanks.
  const char* const texts[] = {
      "Матч №", "",           " ",     "48.Соперник 48 25$ - 98% (11800)",
      "a\tb",   "&Загрузить", "x  y ", "Последние 5 матчей команды",
  };
  struct Look {
    int height;
    bool bold, italic, underline;
    // Pixels taken out per letter; negated below, so 0.5 becomes a spacing of -0.5.
    qreal squeeze;
  };
  const Look looks[] = {
      {-11, false, false, false, 0}, {-11, true, false, true, 0},     {-11, false, true, false, 0},
      {-13, false, false, true, 0},  {-11, false, false, false, 0.5},
  };
  for (const Look& look : looks) {
    Font font;
    font.height = look.height;
    font.bold = look.bold;
    font.italic = look.italic;
    font.underline = look.underline;
    QFont q = QtFont(font);
    q.setLetterSpacing(QFont::AbsoluteSpacing, -look.squeeze);
    for (const char* text : texts) {
      LabelWidget label(nullptr);
      label.setFont(q);
      label.setText(QString::fromUtf8(text));
      EXPECT_EQ(LabelTextSize(label), label.sizeHint())
          << "\"" << text << "\" at " << look.height << " bold " << look.bold << " italic "
          << look.italic << " squeeze " << look.squeeze;
    }
  }
}

}  // namespace
}  // namespace zardi::test
