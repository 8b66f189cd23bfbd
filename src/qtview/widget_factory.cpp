#include "qtview/widget_factory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QValidator>

#include "qtview/qt_text.h"
#include "qtview/widget_registry.h"
#include "qtview/widgets.h"
#include "toolkit/controls.h"
#include "view/view_core.h"

namespace zardi {

namespace {

// Qt keeps two pixels between an edit's frame and its text on each side, the classic edit
// hardly one; the narrow number fields of the windows are laid out for the latter. The text of
// a combo box starts at its frame, as its arrow is a pixel wider in Qt.
void TightenTextMargins(QLineEdit* e, bool inComboBox) {
  e->setTextMargins(inComboBox ? -2 : -1, 0, -2, 0);
}

// The user types at most MaxLength characters; a longer text the program set may still be
// shortened, but not grown or overwritten.
class MaxLengthValidator : public QValidator {
 public:
  MaxLengthValidator(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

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
  const Edit& edit_;
};

}  // namespace

WidgetFactory::WidgetFactory(ViewCore& core, WidgetRegistry& registry)
    : input_(core), registry_(registry) {}

WidgetFactory::~WidgetFactory() = default;

template <class W>
void WidgetFactory::TakeClicks(W* w, Control& c) {
  w->onClick = [this, &c] { input_.Click(c); };
  w->onDblClick = [this, &c] { input_.DblClick(c); };
}

void WidgetFactory::Create(Control& c, QWidget* parent) {
  QWidget* widget = nullptr;
  QLineEdit* line = nullptr;
  auto typed = [this, &c](const QString& text) { input_.Type(c, text.toStdString()); };
  auto clicked = [this, &c] { input_.Click(c); };
  switch (c.Kind()) {
    case ControlKind::Label: {
      auto* w = new LabelWidget(parent);
      TakeClicks(w, c);
      widget = w;
      break;
    }
    case ControlKind::Edit: {
      auto* w = new QLineEdit(parent);
      w->setValidator(new MaxLengthValidator(static_cast<Edit&>(c), w));
      TightenTextMargins(w, false);
      QObject::connect(w, &QLineEdit::textEdited, w, typed);
      widget = line = w;
      break;
    }
    case ControlKind::ComboBox: {
      auto* w = new QComboBox(parent);
      // Editable by its own line edit: setEditable would also build the list's popup window,
      // which most fields never open, and that for every field at start. A line edit without a
      // completer gets one of its own from the list, with a model and a dozen connections, only
      // to have it dropped again below: each line edit comes with the one placeholder instead,
      // which the list leaves alone and which goes back as the list's completer is dropped.
      if (placeholder_ == nullptr) {
        placeholder_ = std::make_unique<QCompleter>();
        // Inline: dropping a popup completer would build its popup list first.
        placeholder_->setCompletionMode(QCompleter::InlineCompletion);
      }
      auto* edit = new QLineEdit(w);
      edit->setCompleter(placeholder_.get());
      w->setLineEdit(edit);
      w->setInsertPolicy(QComboBox::NoInsert);
      w->setCompleter(nullptr);
      w->setMaxVisibleItems(8);
      w->setDuplicatesEnabled(true);
      TightenTextMargins(w->lineEdit(), true);
      QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, typed);
      QObject::connect(w, qOverload<int>(&QComboBox::activated), w,
                       [this, &c](int index) { input_.Pick(c, index); });
      widget = w;
      line = w->lineEdit();
      break;
    }
    case ControlKind::UpDown: {
      auto* w = new UpDownWidget(parent);
      QObject::connect(w->Up(), &QAbstractButton::clicked, w, [this, &c] { input_.Step(c, true); });
      QObject::connect(w->Down(), &QAbstractButton::clicked, w,
                       [this, &c] { input_.Step(c, false); });
      registry_.Watch(c, w->Up());
      registry_.Watch(c, w->Down());
      widget = w;
      break;
    }
    case ControlKind::CheckBox: {
      auto* w = new QCheckBox(parent);
      QObject::connect(w, &QAbstractButton::clicked, w, clicked);
      widget = w;
      break;
    }
    case ControlKind::Button:
    case ControlKind::BitBtn: {
      auto* w = new QPushButton(parent);
      w->setAutoDefault(false);
      QObject::connect(w, &QAbstractButton::clicked, w, clicked);
      widget = w;
      break;
    }
    case ControlKind::GroupBox:
      widget = new GroupBoxWidget(parent);
      break;
    case ControlKind::Panel:
      widget = new PanelWidget(parent);
      break;
    case ControlKind::Image: {
      auto* w = new ImageWidget(static_cast<Image&>(c), parent);
      TakeClicks(w, c);
      w->onMouseMove = [this, &c](int x, int y) { input_.MouseMove(c, x, y); };
      widget = w;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* w = new QProgressBar(parent);
      w->setTextVisible(false);
      widget = w;
      break;
    }
    case ControlKind::WebView:
      widget = new WebViewWidget(parent);
      break;
    case ControlKind::Form:
      break;
  }
  if (widget == nullptr) return;
  if (line != nullptr) {
    auto selected = [this, &c, line] {
      const QString text = line->text();
      const int caret = line->cursorPosition();
      const bool some = line->hasSelectedText();
      input_.Select(c,
                    std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())),
                    some ? line->selectionStart() : caret, some ? line->selectionEnd() : caret);
    };
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, selected);
    QObject::connect(line, &QLineEdit::selectionChanged, line, selected);
  }
  widget->setObjectName(Q(c.Name()));
  registry_.Bind(c, widget, line);
}

}  // namespace zardi
