// The yardsticks of the start-up benchmark, each a Qt window of the main window's size ended as
// soon as it has been shown:
//
//   (none)     nothing in it: the bare window, the yardstick of goal startup;
//   --label    one line of text: what Qt's fonts cost before any window of text can appear;
//   --widgets  the yardstick of goal startup-widgets: the main window's shown controls built
//              in plain Qt the way the program builds them: the same widget classes in the
//              same numbers (the editable lists on a line edit of their own that comes with a
//              shared placeholder completer, so with neither popup nor completer of their
//              own), the same places, texts, item lists and fonts (one family at 11 pixels,
//              bold, italic and underlined captions, two 13-pixel headings), the same style and
//              colours (each field's, and each label's in the coloured group, set as the
//              program sets them), each label measured by one layout of its text, the same
//              signal hookups. What the program adds on top of it is its own machinery: the
//              forms, the season, the forecasts, the charts.
//
// The benchmark counts the widgets this and the program build and refuses to compare them when
// the counts differ, so a change to the main window shows here first.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// --- the look: the classic style, its colours and the one font family

QFont WindowFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

const QColor kFace(0xF0, 0xF0, 0xF0);
const QColor kGradientCaption(0xB9, 0xD1, 0xEA);
const QColor kHighlight(0x33, 0x99, 0xFF);

// A colour in every state, as the program gives its fields theirs (a locked field keeps its
// white) and the labels and boxes in the coloured group their own face.
void SetColor(QWidget& w, QPalette::ColorRole role, const QColor& color) {
  QPalette p = w.palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, role, color);
  }
  w.setPalette(p);
}

void InstallLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QPalette p;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Window, kFace);
    p.setColor(g, QPalette::Button, kFace);
    p.setColor(g, QPalette::Base, g == QPalette::Disabled ? kFace : QColor(Qt::white));
    p.setColor(g, QPalette::WindowText, QColor(Qt::black));
    p.setColor(g, QPalette::Text, QColor(Qt::black));
    p.setColor(g, QPalette::ButtonText, QColor(Qt::black));
  }
  QApplication::setPalette(p);
  QApplication::setFont(WindowFont());
}

// --- the controls, as the main window shows them with a season loaded

enum class Kind { Label, Edit, List, Arrows, Check, Button };

enum Style : unsigned {
  kPlain = 0,
  kBold = 1,
  kItalic = 2,
  kUnderline = 4,
  kHeading = 8,  // 13 pixels
  kDisabled = 16,
  kReadOnly = 32,
};

struct Place {
  int left, top, width, height;
};

struct ControlSpec {
  Kind kind;
  int parent;  // 0 the window, 1 the group box, 2 the chart panel
  Place place;
  const char* text;  // a list's items: how many, see Items()
  unsigned style = kPlain;
  int items = 0;
  int itemIndex = 0;
};

// Header row, the group box of manual fields, the details below it, the chart panel's readouts.
const ControlSpec kControls[] = {
    {Kind::Label, 0, {8, 12, 39, 13}, "Матч №", kUnderline},
    {Kind::Edit, 0, {53, 8, 25, 21}, "48", kReadOnly},
    {Kind::Arrows, 0, {78, 8, 16, 21}, ""},
    {Kind::Check, 0, {98, 11, 17, 17}, ""},
    {Kind::Label, 0, {120, 12, 30, 13}, "Всего", kUnderline},
    {Kind::Label, 0, {152, 12, 15, 13}, "48", kBold},
    {Kind::Button, 0, {168, 8, 15, 21}, "+"},
    {Kind::Edit, 0, {184, 8, 20, 21}, "23", kReadOnly | kDisabled},
    {Kind::Arrows, 0, {204, 8, 16, 21}, "", kDisabled},
    {Kind::Label, 0, {223, 12, 41, 13}, "Сезон.", kBold},

    {Kind::List, 1, {64, 24, 97, 21}, "1й Дивизион", kDisabled, 3, 0},
    {Kind::Edit, 1, {168, 24, 41, 21}, "88,476"},
    {Kind::Label, 1, {5, 32, 52, 13}, "Место в Ч", kUnderline},
    {Kind::Label, 1, {7, 48, 47, 13}, "по СС-14:", kUnderline},
    {Kind::Label, 1, {168, 48, 35, 13}, "СС-14", kBold | kUnderline},
    {Kind::Label, 1, {216, 48, 35, 13}, "СЗ-17", kBold | kUnderline},
    {Kind::Edit, 1, {8, 64, 20, 21}, "3", kReadOnly},
    {Kind::Arrows, 1, {28, 64, 16, 21}, ""},
    {Kind::Edit, 1, {56, 64, 105, 21}, "Команда1", kDisabled},
    {Kind::Edit, 1, {168, 64, 41, 21}, "93,57"},
    {Kind::Edit, 1, {216, 64, 33, 21}, "16,24"},
    {Kind::Edit, 1, {8, 88, 20, 21}, "11", kReadOnly},
    {Kind::Arrows, 1, {28, 88, 16, 21}, ""},
    {Kind::Edit, 1, {56, 88, 105, 21}, "Соперник 48"},
    {Kind::Edit, 1, {168, 88, 41, 21}, "107,93"},
    {Kind::Edit, 1, {216, 88, 33, 21}, "32,65"},
    {Kind::Label, 1, {24, 110, 194, 16}, "Последние 5 матчей команды", kUnderline | kHeading},
    {Kind::Check, 1, {4, 128, 15, 17}, "CheckBox1"},
    {Kind::Edit, 1, {19, 128, 33, 21}, "2:1"},
    {Kind::Check, 1, {54, 128, 15, 17}, "CheckBox2"},
    {Kind::Edit, 1, {69, 128, 33, 21}, "0:0"},
    {Kind::Check, 1, {104, 128, 15, 17}, "CheckBox3"},
    {Kind::Edit, 1, {119, 128, 33, 21}, "0:1"},
    {Kind::Check, 1, {154, 128, 15, 17}, "CheckBox4"},
    {Kind::Edit, 1, {169, 128, 33, 21}, "3:1"},
    {Kind::Check, 1, {203, 128, 15, 17}, "CheckBox5"},
    {Kind::Edit, 1, {218, 128, 33, 21}, "1:1"},
    {Kind::Label, 1, {32, 150, 177, 16}, "Последний домашний матч", kUnderline | kHeading},
    {Kind::List, 1, {16, 168, 33, 21}, "Н", kPlain, 3, 1},
    {Kind::Label, 1, {51, 171, 52, 13}, "Прессинг:"},
    {Kind::List, 1, {104, 168, 41, 21}, "Ж", kPlain, 5, 0},
    {Kind::Label, 1, {160, 171, 35, 13}, "Схема:"},
    {Kind::List, 1, {200, 168, 49, 21}, "4-4-2", kPlain, 15, 6},
    {Kind::Label, 1, {8, 204, 45, 13}, "Стадион:"},
    {Kind::Edit, 1, {56, 200, 25, 21}, "40"},
    {Kind::Arrows, 1, {81, 200, 16, 21}, ""},
    {Kind::Label, 1, {112, 204, 71, 13}, "Успехи гостя:"},
    {Kind::List, 1, {184, 200, 65, 21}, "Д1-5м", kPlain, 48, 4},
    {Kind::Label, 1, {8, 235, 41, 13}, "Маркет:"},
    {Kind::List, 1, {50, 232, 41, 21}, "5", kPlain, 11, 5},
    {Kind::Label, 1, {96, 235, 24, 13}, "Ф-К:"},
    {Kind::List, 1, {122, 232, 41, 21}, "5", kPlain, 11, 5},
    {Kind::Label, 1, {171, 235, 35, 13}, "Ф-К(г):"},
    {Kind::List, 1, {208, 232, 41, 21}, "3", kPlain, 11, 3},

    {Kind::Label, 0, {8, 304, 39, 13}, "Турнир:"},
    {Kind::List, 0, {48, 300, 121, 21}, "Чемпионаты стран", kPlain, 28, 0},
    {Kind::Label, 0, {176, 304, 40, 13}, "Погода:"},
    {Kind::List, 0, {216, 300, 49, 21}, "Ясно", kDisabled, 1, 0},
    {Kind::Label, 0, {8, 328, 37, 13}, "Статус:"},
    {Kind::List, 0, {45, 325, 97, 21}, "Неизменился", kPlain, 3, 1},
    {Kind::Label, 0, {152, 328, 22, 13}, "ФП:"},
    {Kind::Edit, 0, {176, 325, 25, 21}, "2"},
    {Kind::Check, 0, {216, 326, 41, 17}, "КИ"},
    {Kind::Label, 0, {8, 355, 67, 13}, "Константа:", kBold},
    {Kind::Edit, 0, {76, 352, 40, 21}, "10"},
    {Kind::Label, 0, {128, 350, 25, 13}, "КФ:", kBold | kUnderline},
    {Kind::Label, 0, {156, 350, 12, 13}, "0,93"},
    {Kind::Label, 0, {193, 350, 35, 13}, "Цена:", kBold | kUnderline},
    {Kind::Edit, 0, {229, 345, 20, 21}, "25", kReadOnly},
    {Kind::Arrows, 0, {249, 345, 16, 21}, ""},
    {Kind::Label, 0, {168, 368, 74, 13}, "от 10.01.1013", kItalic},
    {Kind::Label, 0, {8, 376, 41, 13}, "прогноз", kUnderline},
    {Kind::Label, 0, {64, 376, 42, 13}, "реально", kUnderline},
    {Kind::Button, 0, {208, 382, 57, 25}, "Ручной"},
    {Kind::Edit, 0, {8, 392, 49, 21}, "12653", kReadOnly | kDisabled},
    {Kind::Edit, 0, {64, 392, 57, 21}, "11800"},
    {Kind::Label, 0, {125, 395, 78, 13}, "Посещаемость", kUnderline},
    {Kind::Edit, 0, {8, 416, 49, 21}, "316325", kDisabled},
    {Kind::Edit, 0, {64, 416, 57, 21}, "295000", kDisabled},
    {Kind::Label, 0, {125, 419, 32, 13}, "Доход", kUnderline},
    {Kind::Button, 0, {176, 414, 89, 25}, "Собрать данные"},
    {Kind::Button, 0, {8, 448, 57, 25}, "Загрузить"},
    {Kind::Button, 0, {72, 448, 57, 25}, "Добавить"},
    {Kind::Button, 0, {136, 448, 59, 25}, "Сохранить"},
    {Kind::Button, 0, {197, 448, 21, 25}, "…"},
    {Kind::Button, 0, {224, 448, 41, 25}, "HTML"},

    {Kind::Label, 2, {8, 211, 33, 13}, "КФ49:"},
    {Kind::Label, 2, {43, 211, 0, 0}, "0,81"},
    {Kind::Label, 2, {94, 211, 35, 13}, "Доход:"},
    {Kind::Label, 2, {131, 211, 0, 0}, "295000"},
    {Kind::Label, 2, {8, 227, 0, 0}, "48.Соперник 48 25$ - 98% (11800)"},
    {Kind::Label, 2, {4, 450, 29, 13}, "Цена:"},
    {Kind::Label, 2, {35, 450, 0, 0}, "25"},
    {Kind::Label, 2, {83, 450, 62, 13}, "Зрит/КФ49:"},
    {Kind::Label, 2, {147, 450, 0, 0}, "14567,9"},
};

QStringList Items(const ControlSpec& spec) {
  QStringList items;
  for (int i = 0; i < spec.items; ++i) {
    items << (i == spec.itemIndex ? QString::fromUtf8(spec.text) : QStringLiteral("Д%1").arg(i));
  }
  return items;
}

// The edits' limit on what the user types, as the program's fields keep one.
class MaxLength : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return input.size() <= 6 ? Acceptable : Invalid;
  }
};

// The program's own label, image and arrow widgets are these Qt classes with a few settings.
QLabel* MakeLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setMargin(0);
  l->setIndent(0);
  l->setWordWrap(false);
  return l;
}

QLineEdit* MakeLine(QWidget* parent, bool inList) {
  auto* e = new QLineEdit(parent);
  e->setTextMargins(inList ? -2 : -1, 0, -2, 0);
  QObject::connect(e, &QLineEdit::textEdited, e, [](const QString&) {});
  QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [] {});
  QObject::connect(e, &QLineEdit::selectionChanged, e, [] {});
  return e;
}

QWidget* MakeArrows(QWidget* parent, const Place& p) {
  auto* w = new QWidget(parent);
  const int half = p.height / 2;
  for (int i = 0; i < 2; ++i) {
    auto* b = new QToolButton(w);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setGeometry(0, i * half, p.width, i == 0 ? half : p.height - half);
    QObject::connect(b, &QAbstractButton::clicked, w, [] {});
  }
  return w;
}

// A label's size as QLabel's hint has it, from one layout of the text.
QSize TextSize(const QLabel& l) {
  return QFontMetrics(l.font())
      .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs,
                    l.text())
      .size();
}

QFont FontOf(unsigned style) {
  QFont f = WindowFont();
  if (style & kHeading) f.setPixelSize(13);
  f.setBold((style & kBold) != 0);
  f.setItalic((style & kItalic) != 0);
  f.setUnderline((style & kUnderline) != 0);
  return f;
}

QWidget* Make(const ControlSpec& spec, QWidget* parent, std::vector<QWidget*>& tabs) {
  const QString text = QString::fromUtf8(spec.text);
  const Place& p = spec.place;
  QWidget* w = nullptr;
  switch (spec.kind) {
    case Kind::Label: {
      QLabel* l = MakeLabel(parent);
      if (spec.parent == 1) SetColor(*l, QPalette::Window, kFace);
      QFont font = FontOf(spec.style);
      if (font != l->font()) l->setFont(font);
      l->setText(text);
      QSize size = TextSize(*l);
      // Where the font runs wider than the place the label was laid out for, the letters close
      // up by at most half a pixel each, looked at again until they fit.
      qreal squeeze = 0;
      for (int round = 0; round < 3 && p.width > 0 && size.width() > p.width && squeeze < 0.5;
           ++round) {
        squeeze = std::min<qreal>(0.5, squeeze + qreal(size.width() - p.width) / text.size());
        font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
        l->setFont(font);
        size = TextSize(*l);
      }
      l->setGeometry(p.left, p.top, size.width(), size.height());
      w = l;
      break;
    }
    case Kind::Edit: {
      QLineEdit* e = MakeLine(parent, false);
      // The scores of the last games: won, drawn, lost.
      const QString score = text.contains(u':') ? text : QString();
      const QStringList goals = score.split(u':');
      const int diff = goals.size() == 2 ? goals[0].toInt() - goals[1].toInt() : 0;
      SetColor(*e, QPalette::Base,
               diff > 0   ? kHighlight
               : diff < 0 ? QColor(Qt::magenta)
                          : QColor(Qt::white));
      e->setValidator(new MaxLength(e));
      e->setText(text);
      e->setCursorPosition(0);
      e->setReadOnly((spec.style & kReadOnly) != 0);
      e->setFocusPolicy(Qt::StrongFocus);
      w = e;
      break;
    }
    case Kind::List: {
      auto* c = new QComboBox(parent);
      SetColor(*c, QPalette::Base, QColor(Qt::white));
      // The program's way: the line edit comes with a shared placeholder completer, so that
      // the list does not make one of its own that is dropped again at once.
      static QCompleter* placeholder = [] {
        auto* p = new QCompleter(qApp);
        p->setCompletionMode(QCompleter::InlineCompletion);
        return p;
      }();
      QLineEdit* line = MakeLine(c, true);
      line->setCompleter(placeholder);
      c->setLineEdit(line);
      c->setInsertPolicy(QComboBox::NoInsert);
      c->setCompleter(nullptr);
      c->setMaxVisibleItems(8);
      c->setDuplicatesEnabled(true);
      QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [](int) {});
      c->addItems(Items(spec));
      c->setCurrentIndex(spec.itemIndex);
      c->setFocusPolicy(Qt::StrongFocus);
      w = c;
      break;
    }
    case Kind::Arrows:
      w = MakeArrows(parent, p);
      break;
    case Kind::Check: {
      auto* b = new QCheckBox(text, parent);
      if (spec.parent == 1) SetColor(*b, QPalette::Window, kFace);
      b->setFocusPolicy(Qt::TabFocus);
      QObject::connect(b, &QAbstractButton::clicked, b, [] {});
      w = b;
      break;
    }
    case Kind::Button: {
      auto* b = new QPushButton(text, parent);
      b->setAutoDefault(false);
      b->setFocusPolicy(Qt::NoFocus);
      QObject::connect(b, &QAbstractButton::clicked, b, [] {});
      w = b;
      break;
    }
  }
  if (spec.kind != Kind::Label) w->setGeometry(p.left, p.top, p.width, p.height);
  if (spec.style & kDisabled) w->setEnabled(false);
  if (w->focusPolicy() != Qt::NoFocus) tabs.push_back(w);
  return w;
}

void AddWidgets(QWidget& window) {
  auto* group = new QGroupBox(QStringLiteral("АВТО"), &window);
  group->setGeometry(8, 32, 257, 257);
  QPalette gp = group->palette();
  gp.setColor(QPalette::Window, kGradientCaption);
  group->setPalette(gp);
  group->setAutoFillBackground(true);

  auto* panel = new QFrame(&window);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(272, 6, 217, 467);
  // The two charts: plain widgets that paint their drawing when shown.
  for (int top : {3, 243}) {
    auto* chart = new QWidget(panel);
    chart->setMouseTracking(true);
    chart->setGeometry(5, top, 204, 204);
  }

  QWidget* parents[] = {&window, group, panel};
  std::vector<QWidget*> tabs;
  for (const ControlSpec& spec : kControls) Make(spec, parents[spec.parent], tabs);
  // The program starts in its automatic mode: the group of manual fields locked, with all in it.
  group->setEnabled(false);
  for (std::size_t i = 1; i < tabs.size(); ++i) QWidget::setTabOrder(tabs[i - 1], tabs[i]);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "";
  const bool widgets = std::strcmp(mode, "--widgets") == 0;
  if (widgets) InstallLook();
  QWidget window;
  window.resize(513, 518);
  if (std::strcmp(mode, "--label") == 0) {
    auto* label = new QLabel(QString::fromUtf8("Матч №"), &window);
    label->move(8, 8);
  } else if (widgets) {
    window.setWindowTitle(QString::fromUtf8("ЗАРДИ - вычисление цены билета."));
    window.setAutoFillBackground(true);
    AddWidgets(window);
  }
  window.show();
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
