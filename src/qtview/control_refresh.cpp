#include "qtview/control_refresh.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "qtview/focus_sync.h"
#include "qtview/label_fit.h"
#include "qtview/look.h"
#include "qtview/qt_text.h"
#include "qtview/widget_registry.h"
#include "qtview/widgets.h"
#include "toolkit/controls.h"
#include "toolkit/look_rules.h"

namespace zardi {

namespace {

// A text the program puts into a field the user is not in shows from its start, as a classic
// edit shows it (a long figure such as 93,795625 must not show as its last digits); a text put
// back while the user is in the field keeps the cursor where the user had it.
void SetLineText(QLineEdit* e, const QString& text) {
  const bool keepCursor = e->hasFocus();
  const int cursor = e->cursorPosition();
  const QSignalBlocker block(e);
  e->setText(text);
  e->setCursorPosition(keepCursor ? std::min(cursor, static_cast<int>(text.size())) : 0);
}

void RefreshPassword(const Edit& edit, QLineEdit* e) {
  // A plain edit that shows no password character has nothing to change (only this sets the
  // echo mode), and the style change below would send the line edit through a new polish.
  if (edit.PasswordChar() == '\0' && e->echoMode() == QLineEdit::Normal) return;
  if (edit.PasswordChar() != '\0') {
    e->setProperty(kPasswordCharProperty,
                   static_cast<int>(static_cast<unsigned char>(edit.PasswordChar())));
    e->setEchoMode(QLineEdit::Password);
  } else {
    e->setProperty(kPasswordCharProperty, QVariant());
    e->setEchoMode(QLineEdit::Normal);
  }
  // The line edit reads its mask character from the style only when the style changes.
  QEvent styleChange(QEvent::StyleChange);
  QCoreApplication::sendEvent(e, &styleChange);
}

// A control that takes its container's colour lets the container's background show.
bool Fills(const Control& c) { return !TakesContainerColor(c); }

}  // namespace

void ControlRefresh::BeginShowAll(Control&, bool justBuilt) {
  // Placed before it is shown: Qt gives a widget shown without a size of its own the size it
  // would like, which for a label means laying its text out.
  fitDeferred_ = true;
  childrenFollow_ = justBuilt;
}

void ControlRefresh::EndShowAll(Control& c) {
  fitDeferred_ = false;
  childrenFollow_ = false;
  if (const auto* label = dynamic_cast<const Label*>(&c); label != nullptr && label->AutoSize())
    ShowBounds(c);
}

QFont ControlRefresh::FontOf(const Font& font) {
  for (const auto& [known, q] : fonts_) {
    if (known == font) return q;
  }
  // A window that kept changing its fonts would not make the list grow without end.
  if (fonts_.size() >= 16) fonts_.clear();
  fonts_.emplace_back(font, QtFont(font));
  return fonts_.back().second;
}

void ControlRefresh::ShowVisible(Control& c) {
  registry_.WidgetFor(c)->setVisible(c.Visible());
  focus_.UpdatePolicies(c);
}

void ControlRefresh::ShowHint(Control& c) { registry_.WidgetFor(c)->setToolTip(HintText(c)); }

void ControlRefresh::ShowTabStop(Control& c) { focus_.UpdatePolicies(c); }

void ControlRefresh::ShowReadOnly(Edit& edit) {
  registry_.LineEditFor(edit)->setReadOnly(edit.ReadOnly());
}

void ControlRefresh::ShowPasswordChar(Edit& edit) {
  RefreshPassword(edit, registry_.LineEditFor(edit));
}

void ControlRefresh::ShowProgress(ProgressBar& bar) {
  auto* q = registry_.As<QProgressBar>(bar);
  q->setRange(std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max()));
  q->setValue(bar.Position());
}

void ControlRefresh::ShowChecked(CheckBox& box) {
  auto* q = registry_.As<QCheckBox>(box);
  if (q->isChecked() != box.Checked()) {
    const QSignalBlocker block(q);
    q->setChecked(box.Checked());
  }
}

void ControlRefresh::ShowCanvas(Image& image) { registry_.WidgetFor(image)->update(); }

void ControlRefresh::ShowUrl(WebView& web) {
  static_cast<WebViewWidget*>(registry_.WidgetFor(web))->Navigate(Q(web.Url()));
}

void ControlRefresh::ShowButtonKind(Button& button) {
  auto* q = registry_.As<QPushButton>(button);
  q->setDefault(button.Default());
  if (auto* bit = dynamic_cast<BitBtn*>(&button)) {
    q->setIcon(BitButtonGlyph(bit->GlyphKind()));
    q->setIconSize(QSize(16, 16));
  }
}

void ControlRefresh::ShowEditText(Edit& edit) {
  QLineEdit* e = registry_.LineEditFor(edit);
  const QString text = Q(edit.Text());
  if (e->text() != text) SetLineText(e, text);
}

void ControlRefresh::ShowCaption(Control& c) {
  QWidget* w = registry_.WidgetFor(c);
  const QString text = Q(c.Text());
  switch (c.Kind()) {
    case ControlKind::Label: {
      // Measuring a label lays its text out: a text put back unchanged needs no new size.
      auto* label = static_cast<QLabel*>(w);
      if (label->text() == text) break;
      label->setText(text);
      ShowBounds(c);
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::BitBtn:
      static_cast<QAbstractButton*>(w)->setText(text);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(w)->setTitle(text);
      break;
    case ControlKind::Panel:
      static_cast<PanelWidget*>(w)->SetCaption(text);
      break;
    default:
      break;
  }
}

void ControlRefresh::ShowBounds(Control& c) {
  QWidget* w = registry_.WidgetFor(c);
  const Bounds& b = c.Place();
  const auto* label = dynamic_cast<const Label*>(&c);
  if (label != nullptr && label->AutoSize() && !fitDeferred_) {
    FitAutoSizedLabel(*static_cast<QLabel*>(w), FontOf(c.Font()), b);
    return;
  }
  w->setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

void ControlRefresh::ShowEnabled(Control& c) {
  QWidget* w = registry_.WidgetFor(c);
  switch (c.Kind()) {
    case ControlKind::GroupBox:
      // The controls of a locked group look locked too (Qt passes the state on to them and gives
      // each its own back afterwards), so that no one types into a field that ignores it.
      static_cast<GroupBoxWidget*>(w)->SetLookEnabled(c.Enabled());
      w->setEnabled(c.Enabled());
      break;
    case ControlKind::Panel:
      static_cast<PanelWidget*>(w)->SetLookEnabled(c.Enabled());
      break;
    default:
      w->setEnabled(c.Enabled());
      break;
  }
  focus_.UpdatePolicies(c);
}

void ControlRefresh::ShowFont(Control& c) {
  QWidget* w = registry_.WidgetFor(c);
  const bool fontChanged = SetFontOf(*w, FontOf(c.Font()));
  QPalette::ColorRole role = QPalette::WindowText;
  switch (c.Kind()) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
      role = QPalette::Text;
      break;
    case ControlKind::Button:
    case ControlKind::BitBtn:
      role = QPalette::ButtonText;
      break;
    default:
      break;
  }
  QPalette p = w->palette();
  const QColor color = QtColor(c.Font().color);
  const bool colorChanged =
      p.color(QPalette::Active, role) != color || p.color(QPalette::Inactive, role) != color;
  if (colorChanged) {
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    w->setPalette(p);
  }
  if (fontChanged || colorChanged) KeepChildrenOwnLook(c);
  if (fontChanged && c.Kind() == ControlKind::Label && !fitDeferred_) ShowBounds(c);
}

void ControlRefresh::KeepChildrenOwnLook(Control& c) {
  if (childrenFollow_) return;
  for (Control* child : c.Children()) {
    if (!registry_.Has(*child)) continue;
    ShowFont(*child);
    ShowColor(*child);
  }
}

void ControlRefresh::ShowColor(Control& c) {
  QWidget* w = registry_.WidgetFor(c);
  switch (c.Kind()) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
      // A disabled or read-only edit keeps its colour; only the text greys.
      if (SetColorInEveryState(*w, QPalette::Base, QtColor(c.Color()))) KeepChildrenOwnLook(c);
      break;
    case ControlKind::GroupBox:
    case ControlKind::Panel:
    case ControlKind::Label:
    case ControlKind::CheckBox:
      if (SetColorInEveryState(*w, QPalette::Window, QtColor(c.Color()))) KeepChildrenOwnLook(c);
      w->setAutoFillBackground(Fills(c));
      break;
    default:
      break;
  }
}

void ControlRefresh::ShowSelection(TextField& field, int start, int end) {
  QLineEdit* e = registry_.LineEditFor(field);
  if (e == nullptr || e->text() != Q(field.Text())) return;
  const QSignalBlocker block(e);
  if (start == end) {
    if (e->hasSelectedText()) e->deselect();
    e->setCursorPosition(start);
  } else if (e->selectionStart() != start || e->selectionEnd() != end ||
             e->cursorPosition() != end) {
    e->setSelection(start, end - start);
  }
}

void ControlRefresh::ShowItems(ComboBox& combo) {
  auto* q = registry_.As<QComboBox>(combo);
  if (q == nullptr) return;
  const QSignalBlocker block(q);
  QLineEdit* line = q->lineEdit();
  const QString before = line->text();
  const int cursor = line->cursorPosition();
  const auto& items = combo.Items();
  bool same = q->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < q->count(); ++i) {
    same = q->itemText(i) == Q(items[static_cast<std::size_t>(i)]);
  }
  if (!same) {
    q->clear();
    // All at once: the list's model then announces one insertion, not one per item.
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) shown.append(Q(item));
    q->addItems(shown);
  }
  const QString text = Q(combo.Text());
  // Choosing the index rewrites the text, even to what it was.
  if (q->currentIndex() != combo.ItemIndex()) q->setCurrentIndex(combo.ItemIndex());
  if (line->text() != text) {
    const QSignalBlocker blockLine(line);
    line->setText(text);
  }
  // The text the user is typing stays under the cursor where it was.
  if (line->text() == before) line->setCursorPosition(cursor);
}

}  // namespace zardi
