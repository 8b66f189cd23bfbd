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
#include "qtview/view_state.h"
#include "qtview/widget_registry.h"
#include "qtview/widgets.h"
#include "text/utf8.h"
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

void ControlRefresh::RefreshAll(Control& c) {
  // Placed before it is shown: Qt gives a widget shown without a size of its own the size it
  // would like, which for a label means laying its text out.
  fitDeferred_ = true;
  for (Prop p : {Prop::Bounds, Prop::Font, Prop::Color, Prop::Text, Prop::Hint, Prop::Enabled,
                 Prop::Visible, Prop::ReadOnly, Prop::PasswordChar, Prop::Items, Prop::Position,
                 Prop::Range, Prop::Checked, Prop::Canvas, Prop::Url, Prop::ButtonKind}) {
    Refresh(c, p);
  }
  fitDeferred_ = false;
  if (const auto* label = dynamic_cast<const Label*>(&c); label != nullptr && label->AutoSize())
    Refresh(c, Prop::Bounds);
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

void ControlRefresh::RefreshBuilt(Control& c) {
  childrenFollow_ = true;
  RefreshAll(c);
  childrenFollow_ = false;
}

void ControlRefresh::Refresh(Control& c, Prop prop) {
  QWidget* w = registry_.WidgetFor(c);
  if (w == nullptr || c.Kind() == ControlKind::Form) return;
  switch (prop) {
    case Prop::Text:
      RefreshText(c, w);
      break;
    case Prop::Bounds:
      RefreshBounds(c, w);
      break;
    case Prop::Visible:
      w->setVisible(c.Visible());
      focus_.UpdatePolicies(c);
      break;
    case Prop::Enabled:
      RefreshEnabled(c, w);
      break;
    case Prop::Hint:
      w->setToolTip(HintText(c));
      break;
    case Prop::Font:
      RefreshFont(c, w);
      break;
    case Prop::Color:
      RefreshColor(c, w);
      break;
    case Prop::TabStop:
      focus_.UpdatePolicies(c);
      break;
    case Prop::ReadOnly:
      if (auto* e = dynamic_cast<Edit*>(&c)) registry_.LineEditFor(c)->setReadOnly(e->ReadOnly());
      break;
    case Prop::PasswordChar:
      if (auto* e = dynamic_cast<Edit*>(&c)) RefreshPassword(*e, registry_.LineEditFor(c));
      break;
    case Prop::Items:
    case Prop::ItemIndex:
      if (auto* combo = dynamic_cast<ComboBox*>(&c)) SyncCombo(*combo);
      break;
    case Prop::Selection:
      if (auto* field = dynamic_cast<TextField*>(&c)) RefreshSelection(*field);
      break;
    case Prop::Position:
    case Prop::Range:
      if (auto* bar = dynamic_cast<ProgressBar*>(&c)) {
        auto* q = static_cast<QProgressBar*>(w);
        q->setRange(std::min(bar->Min(), bar->Max()), std::max(bar->Min(), bar->Max()));
        q->setValue(bar->Position());
      }
      break;
    case Prop::Checked:
      if (auto* box = dynamic_cast<CheckBox*>(&c)) {
        auto* q = static_cast<QCheckBox*>(w);
        if (q->isChecked() != box->Checked()) {
          const QSignalBlocker block(q);
          q->setChecked(box->Checked());
        }
      }
      break;
    case Prop::Canvas:
      if (c.Kind() == ControlKind::Image) w->update();
      break;
    case Prop::Url:
      // Every navigation loads anew, also to the same address (a rewritten report).
      if (auto* web = dynamic_cast<WebView*>(&c)) {
        static_cast<WebViewWidget*>(w)->Navigate(Q(web->Url()));
      }
      break;
    case Prop::ButtonKind:
      if (auto* button = dynamic_cast<Button*>(&c)) {
        auto* q = static_cast<QPushButton*>(w);
        q->setDefault(button->Default());
        if (auto* bit = dynamic_cast<BitBtn*>(&c)) {
          q->setIcon(BitButtonGlyph(bit->GlyphKind()));
          q->setIconSize(QSize(16, 16));
        }
      }
      break;
    case Prop::MaxLength:  // the validator reads it when the user types
    case Prop::Focus:
    case Prop::Active:
    case Prop::BorderStyle:
    case Prop::Created:
      break;
  }
}

void ControlRefresh::RefreshText(Control& c, QWidget* w) {
  const QString text = Q(c.Text());
  switch (c.Kind()) {
    case ControlKind::Label: {
      // Measuring a label lays its text out: a text put back unchanged needs no new size.
      auto* label = static_cast<QLabel*>(w);
      if (label->text() == text) break;
      label->setText(text);
      RefreshBounds(c, w);
      break;
    }
    case ControlKind::Edit: {
      if (state_.typing == &c) break;
      QLineEdit* e = registry_.LineEditFor(c);
      if (e->text() != text) SetLineText(e, text);
      break;
    }
    case ControlKind::ComboBox:
      if (state_.typing != &c) SyncCombo(static_cast<ComboBox&>(c));
      break;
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

void ControlRefresh::RefreshBounds(Control& c, QWidget* w) {
  const Bounds& b = c.Place();
  const auto* label = dynamic_cast<const Label*>(&c);
  if (label != nullptr && label->AutoSize() && !fitDeferred_) {
    FitAutoSizedLabel(*static_cast<QLabel*>(w), FontOf(c.Font()), b);
    return;
  }
  w->setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

void ControlRefresh::RefreshEnabled(Control& c, QWidget* w) {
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

void ControlRefresh::RefreshFont(Control& c, QWidget* w) {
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
  if (fontChanged && c.Kind() == ControlKind::Label && !fitDeferred_) RefreshBounds(c, w);
}

void ControlRefresh::KeepChildrenOwnLook(Control& c) {
  if (childrenFollow_) return;
  for (Control* child : c.Children()) {
    QWidget* w = registry_.WidgetFor(*child);
    if (w == nullptr) continue;
    RefreshFont(*child, w);
    RefreshColor(*child, w);
  }
}

void ControlRefresh::RefreshColor(Control& c, QWidget* w) {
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

// The toolkit counts characters, the line edit UTF-16 units.
void ControlRefresh::RefreshSelection(const TextField& field) {
  // While the keys arrive the line edit has the caret the user put there.
  if (state_.typing == &field) return;
  QLineEdit* e = registry_.LineEditFor(field);
  if (e == nullptr || e->text() != Q(field.Text())) return;
  auto units = [&field](int characters) {
    return static_cast<int>(
        Q(utf8::Prefix(field.Text(), static_cast<std::size_t>(characters))).size());
  };
  const int start = units(field.SelStart());
  const int end = units(field.Caret());
  const QSignalBlocker block(e);
  if (start == end) {
    if (e->hasSelectedText()) e->deselect();
    e->setCursorPosition(start);
  } else if (e->selectionStart() != start || e->selectionEnd() != end ||
             e->cursorPosition() != end) {
    e->setSelection(start, end - start);
  }
}

void ControlRefresh::SyncCombo(const ComboBox& combo) {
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
