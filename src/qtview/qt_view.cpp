#include "qtview/qt_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "qtview/look.h"
#include "qtview/widgets.h"
#include "toolkit/controls.h"

namespace zardi::qtview {

namespace {

using tk::ControlKind;
using tk::Prop;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A hint "short|long" shows its short part; the long one is for a status line we do not have.
QString HintText(const tk::Control& c) {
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

// Qt keeps two pixels between an edit's frame and its text on each side, the classic edit
// hardly one; the narrow number fields of the windows are laid out for the latter. The text of
// a combo box starts at its frame, as its arrow is a pixel wider in Qt.
void TightenTextMargins(QLineEdit* e, bool inComboBox) {
  e->setTextMargins(inComboBox ? -2 : -1, 0, -2, 0);
}

// The most an auto-sized label's letters close up, in pixels per letter: enough for the few
// labels where the stand-in font runs wider than the original, too little to change the look.
constexpr qreal kMaxSqueeze = 0.5;

// The user types at most MaxLength characters; a longer text the program set may still be
// shortened, but not grown or overwritten.
class MaxLengthValidator : public QValidator {
 public:
  MaxLengthValidator(const tk::Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int&) const override {
    const int max = edit_.MaxLength();
    if (max <= 0) return Acceptable;
    const auto length = input.toUcs4().size();
    if (length <= static_cast<qsizetype>(max)) return Acceptable;
    // Qt reverts an edit only from a text it found acceptable, so the program's own text is.
    const QString current = Q(edit_.Text());
    if (input == current) return Acceptable;
    return length < current.toUcs4().size() ? Acceptable : Invalid;
  }

 private:
  const tk::Edit& edit_;
};

// Hands the widgets' events to the view before the widgets see them.
class EventFilter : public QObject {
 public:
  explicit EventFilter(std::function<bool(QObject*, QEvent*)> filter)
      : filter_(std::move(filter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> filter_;
};

}  // namespace

class QtView::Impl {
 public:
  explicit Impl(tk::Application& app)
      : app_(app),
        filter_(
            std::make_unique<EventFilter>([this](QObject* o, QEvent* e) { return Filter(o, e); })) {
    InstallLook();
    app_.SetObserver([this](const tk::Change& change) { OnChange(change); });
    for (tk::Form* form : app_.Forms()) BuildForm(*form);
  }

  ~Impl() {
    closing_ = true;
    app_.SetObserver({});
    // Windows go first, while the filter they report to still exists; it ignores them now.
    while (!windows_.empty()) windows_.pop_back();
    filter_.reset();
  }

  tk::Application& app_;

  // --- lookup

  struct Bound {
    QWidget* widget = nullptr;
    QLineEdit* lineEdit = nullptr;  // edits and combo boxes
  };

  QWidget* WidgetFor(const tk::Control& c) const {
    const auto it = bound_.find(&c);
    return it == bound_.end() ? nullptr : it->second.widget;
  }
  QLineEdit* LineEditFor(const tk::Control& c) const {
    const auto it = bound_.find(&c);
    return it == bound_.end() ? nullptr : it->second.lineEdit;
  }
  tk::Control* ControlFor(const QObject* o) const {
    const auto it = byObject_.find(o);
    return it == byObject_.end() ? nullptr : it->second;
  }
  template <class W>
  W* As(const tk::Control& c) const {
    return dynamic_cast<W*>(WidgetFor(c));
  }

  // --- building

  void BuildForm(tk::Form& form) {
    if (bound_.count(&form) != 0) return;
    auto window = std::make_unique<QWidget>(nullptr, WindowFlags(form));
    window->setObjectName(Q(form.Name()));
    Bind(form, window.get(), nullptr);
    QWidget* windowPtr = window.get();
    windows_.push_back(std::move(window));
    for (tk::Control* c : form.Controls()) {
      QWidget* parent = WidgetFor(*c->Parent());
      Create(*c, parent != nullptr ? parent : windowPtr);
    }
    SetTabOrder(form);
    {
      Refreshing guard(*this);
      for (tk::Control* c : form.Controls()) RefreshAll(*c);
      for (Prop p : {Prop::Text, Prop::Font, Prop::Color, Prop::Hint}) Refresh(form, p);
      ApplyFormGeometry(form);
      Refresh(form, Prop::Visible);
    }
  }

  void Bind(tk::Control& c, QWidget* widget, QLineEdit* lineEdit) {
    bound_[&c] = Bound{widget, lineEdit};
    Watch(c, widget);
    if (lineEdit != nullptr && lineEdit != widget) Watch(c, lineEdit);
  }

  void Watch(tk::Control& c, QObject* o) {
    byObject_[o] = &c;
    o->installEventFilter(filter_.get());
  }

  void Create(tk::Control& c, QWidget* parent) {
    QObject* ctx = filter_.get();
    switch (c.Kind()) {
      case ControlKind::Label: {
        auto* w = new LabelWidget(parent);
        w->clicks.onClick = [this, &c] { Input(c, [&] { return app_.UserClick(c); }); };
        w->clicks.onDblClick = [this, &c] { Input(c, [&] { return app_.UserDblClick(c); }); };
        Bind(c, w, nullptr);
        break;
      }
      case ControlKind::Edit: {
        auto& edit = static_cast<tk::Edit&>(c);
        auto* w = new QLineEdit(parent);
        w->setValidator(new MaxLengthValidator(edit, w));
        TightenTextMargins(w, false);
        QObject::connect(w, &QLineEdit::textEdited, ctx,
                         [this, &c](const QString& text) { Typed(c, text); });
        Bind(c, w, w);
        break;
      }
      case ControlKind::ComboBox: {
        auto* w = new QComboBox(parent);
        w->setEditable(true);
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setCompleter(nullptr);
        w->setMaxVisibleItems(8);
        w->setDuplicatesEnabled(true);
        TightenTextMargins(w->lineEdit(), true);
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, ctx,
                         [this, &c](const QString& text) { Typed(c, text); });
        QObject::connect(w, qOverload<int>(&QComboBox::activated), ctx, [this, &c](int index) {
          if (Quiet()) return;
          Input(c, [&] { return app_.UserPick(c, index); });
        });
        Bind(c, w, w->lineEdit());
        break;
      }
      case ControlKind::UpDown: {
        auto* w = new UpDownWidget(parent);
        QObject::connect(w->Up(), &QAbstractButton::clicked, ctx, [this, &c] {
          if (!Quiet()) Input(c, [&] { return app_.UserUp(c); });
        });
        QObject::connect(w->Down(), &QAbstractButton::clicked, ctx, [this, &c] {
          if (!Quiet()) Input(c, [&] { return app_.UserDown(c); });
        });
        Bind(c, w, nullptr);
        Watch(c, w->Up());
        Watch(c, w->Down());
        break;
      }
      case ControlKind::CheckBox: {
        auto* w = new QCheckBox(parent);
        QObject::connect(w, &QAbstractButton::clicked, ctx, [this, &c] {
          if (!Quiet()) Input(c, [&] { return app_.UserClick(c); });
        });
        Bind(c, w, nullptr);
        break;
      }
      case ControlKind::Button:
      case ControlKind::BitBtn: {
        auto* w = new QPushButton(parent);
        w->setAutoDefault(false);
        QObject::connect(w, &QAbstractButton::clicked, ctx, [this, &c] {
          if (!Quiet()) Input(c, [&] { return app_.UserClick(c); });
        });
        Bind(c, w, nullptr);
        break;
      }
      case ControlKind::GroupBox:
        Bind(c, new GroupBoxWidget(parent), nullptr);
        break;
      case ControlKind::Panel:
        Bind(c, new PanelWidget(parent), nullptr);
        break;
      case ControlKind::Image: {
        auto* w = new ImageWidget(static_cast<tk::Image&>(c), parent);
        w->clicks.onClick = [this, &c] { Input(c, [&] { return app_.UserClick(c); }); };
        w->clicks.onDblClick = [this, &c] { Input(c, [&] { return app_.UserDblClick(c); }); };
        w->onMouseMove = [this, &c](int x, int y) {
          Input(c, [&] { return app_.UserMouseMove(c, x, y); });
        };
        Bind(c, w, nullptr);
        break;
      }
      case ControlKind::ProgressBar: {
        auto* w = new QProgressBar(parent);
        w->setTextVisible(false);
        Bind(c, w, nullptr);
        break;
      }
      case ControlKind::WebView:
        Bind(c, new WebViewWidget(parent), nullptr);
        break;
      case ControlKind::Form:
        break;
    }
    if (QWidget* w = WidgetFor(c)) w->setObjectName(Q(c.Name()));
  }

  // Depth first, siblings in creation order: the toolkit's own tab order.
  void SetTabOrder(tk::Form& form) {
    std::vector<QWidget*> chain;
    std::vector<const tk::Control*> stack{&form};
    while (!stack.empty()) {
      const tk::Control* c = stack.back();
      stack.pop_back();
      const auto& kids = c->Children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
      if (c != &form && c->Focusable()) {
        if (QWidget* w = WidgetFor(*c)) chain.push_back(w);
      }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  }

  static Qt::WindowFlags WindowFlags(const tk::Form& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.SystemMenu()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (form.BorderStyle()) {
      case tk::BorderStyle::Sizeable:
        if (form.SystemMenu()) flags |= Qt::WindowMinMaxButtonsHint;
        break;
      case tk::BorderStyle::Single:
        if (form.SystemMenu()) flags |= Qt::WindowMinimizeButtonHint;
        break;
      case tk::BorderStyle::Dialog:
        break;
    }
    return flags;
  }

  // --- refreshing from the toolkit

  // Everything the view does to a widget on the toolkit's behalf; Qt's own reactions to it
  // (focus moving off a hidden control, say) are not the user's.
  struct Refreshing {
    explicit Refreshing(Impl& impl) : impl_(impl) { ++impl_.refreshing_; }
    ~Refreshing() { --impl_.refreshing_; }
    Impl& impl_;
  };

  bool Quiet() const { return closing_ || refreshing_ > 0; }

  void OnChange(const tk::Change& change) {
    if (closing_) return;
    if (change.prop == Prop::Created) {
      if (change.form != nullptr) BuildForm(*change.form);
      return;
    }
    if (change.control == nullptr || bound_.count(change.control) == 0) return;
    Refreshing guard(*this);
    Refresh(*change.control, change.prop);
  }

  void RefreshAll(tk::Control& c) {
    for (Prop p : {Prop::Bounds, Prop::Font, Prop::Color, Prop::Text, Prop::Hint, Prop::Enabled,
                   Prop::Visible, Prop::ReadOnly, Prop::PasswordChar, Prop::Items, Prop::Position,
                   Prop::Range, Prop::Checked, Prop::Canvas, Prop::Url, Prop::ButtonKind}) {
      Refresh(c, p);
    }
  }

  void Refresh(tk::Control& c, Prop prop) {
    if (c.Kind() == ControlKind::Form) {
      RefreshForm(static_cast<tk::Form&>(c), prop);
      return;
    }
    QWidget* w = WidgetFor(c);
    if (w == nullptr) return;
    switch (prop) {
      case Prop::Text:
        RefreshText(c, w);
        break;
      case Prop::Bounds:
        RefreshBounds(c, w);
        break;
      case Prop::Visible:
        w->setVisible(c.Visible());
        UpdateFocusPolicies(c);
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
        UpdateFocusPolicies(c);
        break;
      case Prop::ReadOnly:
        if (auto* e = dynamic_cast<tk::Edit*>(&c)) LineEditFor(c)->setReadOnly(e->ReadOnly());
        break;
      case Prop::PasswordChar:
        if (auto* e = dynamic_cast<tk::Edit*>(&c)) RefreshPassword(*e, LineEditFor(c));
        break;
      case Prop::Items:
      case Prop::ItemIndex:
        if (auto* combo = dynamic_cast<tk::ComboBox*>(&c)) SyncCombo(*combo);
        break;
      case Prop::Position:
      case Prop::Range:
        if (auto* bar = dynamic_cast<tk::ProgressBar*>(&c)) {
          auto* q = static_cast<QProgressBar*>(w);
          q->setRange(std::min(bar->Min(), bar->Max()), std::max(bar->Min(), bar->Max()));
          q->setValue(bar->Position());
        }
        break;
      case Prop::Checked:
        if (auto* box = dynamic_cast<tk::CheckBox*>(&c)) {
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
        if (auto* web = dynamic_cast<tk::WebView*>(&c)) {
          static_cast<WebViewWidget*>(w)->SetUrl(Q(web->Url()));
        }
        break;
      case Prop::ButtonKind:
        if (auto* button = dynamic_cast<tk::Button*>(&c)) {
          auto* q = static_cast<QPushButton*>(w);
          q->setDefault(button->Default());
          if (auto* bit = dynamic_cast<tk::BitBtn*>(&c)) {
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

  void RefreshText(tk::Control& c, QWidget* w) {
    const QString text = Q(c.Text());
    switch (c.Kind()) {
      case ControlKind::Label:
        static_cast<QLabel*>(w)->setText(text);
        RefreshBounds(c, w);
        break;
      case ControlKind::Edit: {
        if (typing_ == &c) break;  // caught up with once the toolkit has taken the keys
        QLineEdit* e = LineEditFor(c);
        if (e->text() != text) SetLineText(e, text);
        break;
      }
      case ControlKind::ComboBox:
        if (typing_ != &c) SyncCombo(static_cast<tk::ComboBox&>(c));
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

  // Program texts put the cursor at the end; a text put back while the user types keeps it
  // where the user had it.
  void SetLineText(QLineEdit* e, const QString& text) {
    const bool keepCursor = e->hasFocus();
    const int cursor = e->cursorPosition();
    const QSignalBlocker block(e);
    e->setText(text);
    if (keepCursor) e->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
  }

  void RefreshBounds(tk::Control& c, QWidget* w) {
    const tk::Bounds& b = c.Place();
    const auto* label = dynamic_cast<const tk::Label*>(&c);
    if (label != nullptr && label->AutoSize()) {
      // The toolkit keeps the size it was given; the label shows its whole text. Where the
      // layout gave it the width of its text in the font it was designed with and the stand-in
      // font runs a little wider, the letters close up to keep clear of the control next to it.
      QFont font = QtFont(c.Font());
      w->setFont(font);
      QSize size = w->sizeHint();
      const auto chars = static_cast<QLabel*>(w)->text().size();
      qreal squeeze = 0;
      // Pixel rounding makes the first guess fall short now and then; a second look mends it.
      for (int round = 0;
           round < 3 && b.width > 0 && size.width() > b.width && chars > 0 && squeeze < kMaxSqueeze;
           ++round) {
        squeeze = std::min<qreal>(kMaxSqueeze, squeeze + qreal(size.width() - b.width) / chars);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
        w->setFont(font);
        size = w->sizeHint();
      }
      w->setGeometry(b.left, b.top, size.width(), size.height());
      return;
    }
    w->setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
  }

  void RefreshEnabled(tk::Control& c, QWidget* w) {
    switch (c.Kind()) {
      case ControlKind::GroupBox:
        static_cast<GroupBoxWidget*>(w)->SetLookEnabled(c.Enabled());
        break;
      case ControlKind::Panel:
        static_cast<PanelWidget*>(w)->SetLookEnabled(c.Enabled());
        break;
      default:
        w->setEnabled(c.Enabled());
        break;
    }
    UpdateFocusPolicies(c);
  }

  void RefreshFont(tk::Control& c, QWidget* w) {
    w->setFont(QtFont(c.Font()));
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
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    w->setPalette(p);
    if (c.Kind() == ControlKind::Label) RefreshBounds(c, w);
  }

  void RefreshColor(tk::Control& c, QWidget* w) {
    const QColor color = QtColor(c.Color());
    QPalette p = w->palette();
    switch (c.Kind()) {
      case ControlKind::Edit:
      case ControlKind::ComboBox:
        // A disabled or read-only edit keeps its colour; only the text greys.
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
          p.setColor(g, QPalette::Base, color);
        }
        w->setPalette(p);
        break;
      case ControlKind::GroupBox:
      case ControlKind::Panel:
      case ControlKind::Label:
      case ControlKind::CheckBox: {
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
          p.setColor(g, QPalette::Window, color);
        }
        w->setPalette(p);
        w->setAutoFillBackground(Fills(c));
        break;
      }
      default:
        break;
    }
  }

  // Labels, check boxes and group boxes of the classic library take their container's colour
  // unless given one of their own; the toolkit starts every control at the face colour, so that
  // colour means "the container's". Panels keep their own.
  static bool Fills(const tk::Control& c) {
    switch (c.Kind()) {
      case ControlKind::Label:
      case ControlKind::CheckBox:
      case ControlKind::GroupBox:
        return c.Color() != tk::clBtnFace;
      default:
        return true;
    }
  }

  void RefreshPassword(const tk::Edit& edit, QLineEdit* e) {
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

  void SyncCombo(const tk::ComboBox& combo) {
    auto* q = As<QComboBox>(combo);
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
      for (const std::string& item : items) q->addItem(Q(item));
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

  // Only controls the user can reach take the focus, and Tab visits those with a tab stop.
  // Buttons and check boxes never take it from a mouse press in Qt: the toolkit moves the focus
  // there itself as part of the click, in its own order.
  void UpdateFocusPolicies(const tk::Control& root) {
    std::vector<const tk::Control*> stack{&root};
    while (!stack.empty()) {
      const tk::Control* c = stack.back();
      stack.pop_back();
      for (const tk::Control* kid : c->Children()) stack.push_back(kid);
      QWidget* w = WidgetFor(*c);
      if (w == nullptr || c->Kind() == ControlKind::Form) continue;
      Qt::FocusPolicy policy = Qt::NoFocus;
      if (c->Focusable() && c->Usable()) {
        const bool edits = c->Kind() == ControlKind::Edit || c->Kind() == ControlKind::ComboBox;
        if (edits) {
          policy = c->TabStop() ? Qt::StrongFocus : Qt::ClickFocus;
        } else {
          policy = c->TabStop() ? Qt::TabFocus : Qt::NoFocus;
        }
      }
      w->setFocusPolicy(policy);
    }
  }

  // --- forms

  void RefreshForm(tk::Form& form, Prop prop) {
    QWidget* w = WidgetFor(form);
    if (w == nullptr) return;
    switch (prop) {
      case Prop::Text:
        w->setWindowTitle(Q(form.Caption()));
        break;
      case Prop::Bounds:
        ApplyFormGeometry(form);
        break;
      case Prop::Visible:
        ShowOrHide(form);
        break;
      case Prop::Enabled:
        UpdateFocusPolicies(form);
        break;
      case Prop::Hint:
        w->setToolTip(HintText(form));
        break;
      case Prop::Font:
        w->setFont(QtFont(form.Font()));
        break;
      case Prop::Color: {
        QPalette p = w->palette();
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
          p.setColor(g, QPalette::Window, QtColor(form.Color()));
        }
        w->setPalette(p);
        w->setAutoFillBackground(true);
        break;
      }
      case Prop::Focus:
        SyncFocus(form);
        break;
      case Prop::Active:
        if (app_.ActiveForm() == &form) RequestActivation(form);
        break;
      case Prop::BorderStyle: {
        const bool shown = w->isVisible();
        w->setWindowFlags(WindowFlags(form));
        ApplyFormGeometry(form);
        if (shown) w->show();
        break;
      }
      default:
        break;
    }
  }

  // The toolkit's place is the outer one, frame included. The frame is known once the window
  // system has framed the window, so this runs again when it changes.
  void ApplyFormGeometry(tk::Form& form) {
    QWidget* w = WidgetFor(form);
    const QMargins frame = FrameOf(w);
    frames_[&form] = frame;
    const QSize inner(std::max(1, form.Width() - frame.left() - frame.right()),
                      std::max(1, form.Height() - frame.top() - frame.bottom()));
    if (form.BorderStyle() == tk::BorderStyle::Sizeable) {
      w->setMinimumSize(0, 0);
      w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      w->resize(inner);
    } else {
      w->setFixedSize(inner);
    }
    w->move(form.Left(), form.Top());
  }

  static QMargins FrameOf(const QWidget* w) {
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }

  void ShowOrHide(tk::Form& form) {
    QWidget* w = WidgetFor(form);
    if (form.Visible()) {
      const Qt::WindowModality modality = form.InModal() ? Qt::ApplicationModal : Qt::NonModal;
      if (w->windowModality() != modality) {
        // Qt takes a new modality only on the next show.
        if (w->isVisible()) w->hide();
        w->setWindowModality(modality);
      }
      UpdateFocusPolicies(form);
      if (!w->isVisible()) {
        w->show();
        SyncFocus(form);
      }
      if (app_.ActiveForm() == &form) RequestActivation(form);
    } else {
      if (w->isVisible()) w->hide();
      UpdateFocusPolicies(form);
    }
  }

  // --- focus

  // The widget that holds the keyboard focus for a control.
  QWidget* FocusWidget(const tk::Control& c) const {
    if (c.Kind() == ControlKind::Edit) return LineEditFor(c);
    return WidgetFor(c);
  }

  // Puts Qt's focus where the toolkit has it; nowhere when the toolkit's focused control cannot
  // show it (hidden, disabled, or none at all).
  void SyncFocus(tk::Form& form) {
    if (closing_) return;
    QWidget* window = WidgetFor(form);
    if (window == nullptr) return;
    Refreshing guard(*this);
    const tk::Control* target = form.ActiveControl();
    QWidget* want = target != nullptr ? FocusWidget(*target) : nullptr;
    if (want != nullptr && want->isVisibleTo(window) && want->isEnabled()) {
      if (window->focusWidget() != want || (window->isActiveWindow() && !want->hasFocus())) {
        want->setFocus(Qt::OtherFocusReason);
      }
    } else if (QWidget* has = window->focusWidget()) {
      has->clearFocus();
    }
  }

  void SyncFocusLater(tk::Form& form) {
    QTimer::singleShot(0, filter_.get(), [this, &form] { SyncFocus(form); });
  }

  void OnFocusIn(tk::Control& c, Qt::FocusReason reason) {
    if (Quiet() || c.Kind() == ControlKind::Form) return;
    tk::Form& form = c.OwnerForm();
    switch (reason) {
      case Qt::MouseFocusReason:
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
      case Qt::OtherFocusReason:
        break;
      default:
        // The window came back, or a popup went: Qt restores a focus the user did not choose.
        SyncFocusLater(form);
        return;
    }
    if (form.ActiveControl() == &c && app_.ActiveForm() == &form) return;
    // The widget has not seen its focus-in yet; moving Qt's focus again must wait until it has.
    Input(
        c, [&] { return app_.UserFocus(c); }, /*focusLater=*/true);
  }

  // --- activation

  // Activations the view asked the window system for; the window system reports each later.
  std::vector<QWidget*> requested_;

  void RequestActivation(tk::Form& form) {
    QWidget* w = WidgetFor(form);
    if (w == nullptr || !w->isVisible()) return;
    w->raise();
    if (QApplication::activeWindow() == w && requested_.empty()) return;
    requested_.push_back(w);
    w->activateWindow();
  }

  void OnWindowActivate(tk::Form& form) {
    QWidget* w = WidgetFor(form);
    const auto it = std::find(requested_.begin(), requested_.end(), w);
    const bool ours = it != requested_.end();
    if (ours) requested_.erase(it);
    if (app_.ActiveForm() == &form) return;
    // What arrives while one of ours is still on its way is the window system catching up with
    // an older state, not the user.
    if (ours || !requested_.empty()) {
      if (tk::Form* active = app_.ActiveForm()) RequestActivation(*active);
      return;
    }
    Input(form, [&] { return app_.UserActivate(form); });
  }

  // --- user input

  std::vector<std::function<void()>> listeners_;
  QtView::InputCount count_;
  std::exception_ptr pending_;
  const tk::Control* typing_ = nullptr;

  void Typed(tk::Control& c, const QString& text) {
    if (Quiet()) return;
    typing_ = &c;
    Input(c, [&] { return app_.UserType(c, text.toStdString()); });
  }

  // Hands one input to the toolkit, then brings the control back to what the toolkit made of
  // it: an ignored input leaves the widget as the toolkit has it.
  template <class F>
  void Input(tk::Control& c, F&& hand, bool focusLater = false) {
    bool accepted = false;
    try {
      accepted = hand();
    } catch (...) {
      if (!pending_) pending_ = std::current_exception();
    }
    typing_ = nullptr;
    ++(accepted ? count_.accepted : count_.ignored);
    if (!closing_) {
      {
        Refreshing guard(*this);
        if (c.Kind() == ControlKind::Form) {
          ShowOrHide(static_cast<tk::Form&>(c));
        } else {
          RefreshAll(c);
        }
      }
      tk::Form& form = c.OwnerForm();
      if (focusLater) {
        SyncFocusLater(form);
      } else {
        SyncFocus(form);
      }
      if (!accepted && c.Kind() == ControlKind::Form) {
        if (tk::Form* active = app_.ActiveForm()) RequestActivation(*active);
      }
    }
    for (const auto& listener : listeners_) listener();
  }

  // Input the toolkit would not take anyway stops at the widget: a control inside a disabled
  // container looks usable (as the classic library draws it) but is not.
  bool Blocked(const tk::Control& c) const { return c.Kind() != ControlKind::Form && !c.Usable(); }

  bool Filter(QObject* o, QEvent* e) {
    if (closing_) return false;
    tk::Control* c = ControlFor(o);
    if (c == nullptr) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
        // The user is at the controls: whatever activation was on its way has arrived.
        requested_.clear();
        if (Blocked(*c)) {
          ++count_.ignored;
          return true;
        }
        if (e->type() == QEvent::KeyPress) return OnKey(*c, static_cast<QKeyEvent*>(e));
        return false;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::KeyRelease:
        return Blocked(*c);
      case QEvent::Wheel:
        // The wheel turns the focused control's list only, not whichever the mouse is over.
        if (c->Kind() == ControlKind::ComboBox && !c->Focused()) return true;
        return Blocked(*c);
      case QEvent::FocusIn:
        OnFocusIn(*c, static_cast<QFocusEvent*>(e)->reason());
        return false;
      case QEvent::Close:
        if (c->Kind() != ControlKind::Form) return false;
        // The toolkit decides whether the window goes; its change hides it.
        e->ignore();
        if (!Quiet()) {
          auto& form = static_cast<tk::Form&>(*c);
          Input(form, [&] { return app_.UserClose(form); });
        }
        return true;
      case QEvent::WindowActivate:
        if (c->Kind() == ControlKind::Form && !Quiet()) {
          OnWindowActivate(static_cast<tk::Form&>(*c));
        }
        return false;
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        if (c->Kind() == ControlKind::Form && static_cast<QWidget*>(o)->isWindow()) {
          auto& form = static_cast<tk::Form&>(*c);
          const auto it = frames_.find(&form);
          if (it != frames_.end() && it->second != FrameOf(static_cast<QWidget*>(o))) {
            Refreshing guard(*this);
            ApplyFormGeometry(form);
          }
        }
        return false;
      default:
        return false;
    }
  }

  // Enter presses the form's default button, or the focused button itself; the text fields never
  // see it (an editable combo box would choose a matching item on Enter). The arrow keys in the
  // edit of an up-down step the up-down, as its arrows do.
  bool OnKey(tk::Control& c, QKeyEvent* key) {
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      auto* edit = dynamic_cast<tk::Edit*>(&c);
      tk::UpDown* upDown = edit != nullptr ? edit->Associate() : nullptr;
      if (upDown == nullptr) return false;
      const bool up = key->key() == Qt::Key_Up;
      Input(*upDown, [&] { return up ? app_.UserUp(*upDown) : app_.UserDown(*upDown); });
      return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (c.Kind() == ControlKind::Button || c.Kind() == ControlKind::BitBtn) {
      Input(c, [&] { return app_.UserClick(c); });
    } else {
      tk::Form& form = c.OwnerForm();
      Input(c, [&] { return app_.UserPressEnter(form); });
    }
    return true;
  }

  bool closing_ = false;
  int refreshing_ = 0;
  std::unordered_map<const tk::Control*, Bound> bound_;
  std::unordered_map<const QObject*, tk::Control*> byObject_;
  std::unordered_map<const tk::Form*, QMargins> frames_;
  std::vector<std::unique_ptr<QWidget>> windows_;
  std::unique_ptr<EventFilter> filter_;
};

QtView::QtView(tk::Application& app) : impl_(std::make_unique<Impl>(app)) {}

QtView::~QtView() = default;

tk::Application& QtView::App() const { return impl_->app_; }

QWidget* QtView::WidgetFor(const tk::Control& control) const { return impl_->WidgetFor(control); }

QLineEdit* QtView::LineEditFor(const tk::Control& control) const {
  return impl_->LineEditFor(control);
}

QAbstractButton* QtView::ArrowFor(const tk::Control& upDown, bool up) const {
  auto* w = impl_->As<UpDownWidget>(upDown);
  if (w == nullptr) return nullptr;
  return up ? w->Up() : w->Down();
}

tk::Control* QtView::ControlFor(const QWidget* widget) const { return impl_->ControlFor(widget); }

QtView::InputCount QtView::Inputs() const { return impl_->count_; }

void QtView::AddInputListener(std::function<void()> listener) {
  impl_->listeners_.push_back(std::move(listener));
}

void QtView::ActivateAsUser(tk::Form& form) {
  QWidget* w = impl_->WidgetFor(form);
  if (w == nullptr) return;
  impl_->requested_.clear();
  w->raise();
  w->activateWindow();
}

bool QtView::HasPendingError() const { return static_cast<bool>(impl_->pending_); }

void QtView::RethrowPendingError() {
  if (!impl_->pending_) return;
  std::exception_ptr e = impl_->pending_;
  impl_->pending_ = nullptr;
  std::rethrow_exception(e);
}

}  // namespace zardi::qtview
