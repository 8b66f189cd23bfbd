// Every text of the program's windows, drawn by the Qt view in the fonts it ships the windows
// with, fits its control (the rule of support/text_fit.h, which the Win32 view is held to
// too): the Qt view's widgets and font metrics are the measure.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <string>

#include "qtview/qt_view.h"
#include "support/text_fit.h"
#include "toolkit/controls.h"

namespace zardi {
namespace {

class QtShownTexts final : public testing::ShownTexts {
 public:
  explicit QtShownTexts(QtView& view) : view_(view) {}

  void Settle() override { QApplication::processEvents(); }

  std::optional<testing::ShownBox> Place(const Control& c) override {
    QWidget* w = view_.WidgetFor(c);
    if (w == nullptr || !w->isVisible() || w->isWindow()) return std::nullopt;
    const QRect g = w->geometry();
    return testing::ShownBox{g.x(), g.y(), g.width(), g.height()};
  }

  testing::ShownBox Client(const Control& container) override {
    QWidget* w = view_.WidgetFor(container);
    return w == nullptr ? testing::ShownBox{} : testing::ShownBox{0, 0, w->width(), w->height()};
  }

  int Advance(const Control& c, const std::string& line) override {
    QWidget* w = view_.WidgetFor(c);
    return w == nullptr ? 0 : w->fontMetrics().horizontalAdvance(QString::fromStdString(line));
  }

  int Chrome(const Control& c) override {
    QWidget* w = view_.WidgetFor(c);
    if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
      return box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
             box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      // The frame's two pixels each side; a glyph with Qt's gap before the text.
      const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      return 4 + glyph;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      // The line edit keeps two pixels of its own each side, less the text margins it was given.
      const QLineEdit* edit = combo->lineEdit();
      if (edit == nullptr) return combo->width();
      const QMargins m = edit->textMargins();
      return combo->width() - (edit->width() - 4 - m.left() - m.right());
    }
    return 0;
  }

 private:
  QtView& view_;
};

TEST(TextFit, EveryTextFitsItsControlInTheQtViewsFonts) {
  testing::ProgramWithSeason program(ZARDI_TEST_DATA);
  QtView view(program.app);
  program.Open();
  QtShownTexts shown(view);
  for (const std::string& misfit : testing::TextMisfitsAtWidest(program.app, shown)) {
    ADD_FAILURE() << misfit;
  }
}

// The measure finds what does not fit: a form of too-narrow controls.
TEST(TextFit, FindsEveryTextThatDoesNotFitInTheQtView) {
  Application app;
  testing::FakePorts ports;
  app.SetPorts(&ports);
  app.CreateForm<testing::TooNarrowForm>();
  QtView view(app);
  app.ShowMainForm();
  QtShownTexts shown(view);
  testing::ExpectTooNarrowFormMisfits(testing::TextMisfits(app, shown));
}

}  // namespace
}  // namespace zardi
