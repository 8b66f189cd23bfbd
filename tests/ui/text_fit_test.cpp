// Every text of the program's windows, drawn by the Qt view in the fonts it ships the windows
// with, fits its control: a button's and a check box's caption inside the control, a label
// clear of the controls beside it. A figure that grows (КФ of four digits) is tried at its
// widest.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

#include "qtview/qt_view.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "ui/program.h"

namespace zardi {
namespace {

std::string Where(const Control& c) { return c.OwnerForm().Name() + "." + c.Name(); }

// What the widget's own text needs of its width.
int TextRoom(const QWidget& w) {
  // The home/away boxes are laid out as wide as their box alone: their names are no captions
  // for the user, who reads the column's heading.
  if (const auto* box = qobject_cast<const QCheckBox*>(&w)) {
    const int alone = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    return box->text().isEmpty() || box->width() <= alone + 4 ? 0 : box->sizeHint().width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    return button->fontMetrics().horizontalAdvance(button->text()) + 4;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    return label->fontMetrics().horizontalAdvance(label->text());
  }
  return 0;
}

TEST(TextFit, EveryCaptionFitsItsControlAndNoLabelRunsIntoAnother) {
  testing::TempDir dir;
  Application app;
  testing::FakePorts ports;
  app.SetPorts(&ports);
  ProgramSettings settings;
  settings.startDir = dir.path();
  CreateProgramForms(app, settings);
  QtView view(app);
  // КФ at its widest that the row must hold.
  static_cast<Label*>(app.Find("Label44"))->SetCaption("1234,567");
  for (Form* form : app.Forms()) {
    form->SetVisible(true);
    QWidget* window = view.WidgetFor(*form);
    ASSERT_NE(window, nullptr) << form->Name();
    for (Control* c : form->Controls()) {
      QWidget* w = view.WidgetFor(*c);
      if (w == nullptr || !w->isVisible() || w == window) continue;
      const bool captioned = c->Kind() == ControlKind::Label ||
                             c->Kind() == ControlKind::CheckBox ||
                             c->Kind() == ControlKind::Button || c->Kind() == ControlKind::BitBtn;
      if (!captioned) continue;
      EXPECT_LE(TextRoom(*w), w->width()) << Where(*c) << " is cut";
      if (c->Kind() != ControlKind::Label) continue;
      // A label's text clear of every other control of its container.
      QWidget* parent = w->parentWidget();
      const QRect text(w->pos(), QSize(TextRoom(*w), w->height()));
      for (Control* other : form->Controls()) {
        QWidget* o = view.WidgetFor(*other);
        if (o == nullptr || o == w || o->parentWidget() != parent || !o->isVisible()) continue;
        EXPECT_FALSE(text.intersects(o->geometry()))
            << Where(*c) << " «" << w->property("text").toString().toStdString() << "» runs into "
            << Where(*other);
      }
    }
    form->SetVisible(false);
  }
}

}  // namespace
}  // namespace zardi
