// The yardstick of the start-up benchmark: a Qt window of the main window's size, nothing in it,
// ended as soon as it has been shown. Two more for comparison, not for the goal: --label shows one
// line of text, which is what Qt's fonts cost before any window of text can appear; --widgets
// shows as many plain Qt widgets of each kind as the main window shows at start (labels, edits,
// editable drop-down lists, arrows, check boxes, buttons, a group and a panel), what the same
// window costs in Qt alone.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstring>

namespace {

// The main window's controls shown at start, kind by kind.
constexpr int kLabels = 39;
constexpr int kEdits = 24;
constexpr int kLists = 11;
constexpr int kArrows = 6;
constexpr int kChecks = 7;
constexpr int kButtons = 6;

void AddWidgets(QWidget& window) {
  auto place = [](QWidget* w, int i, int row) {
    w->setGeometry(8 + (i % 5) * 100, row + (i / 5) * 22, 90, 21);
  };
  for (int i = 0; i < kLabels; ++i) {
    auto* l = new QLabel(QString::fromUtf8("Посещаемость %1").arg(i), &window);
    l->move(8 + (i % 5) * 100, 8 + (i / 5) * 18);
  }
  for (int i = 0; i < kEdits; ++i) place(new QLineEdit(QString::number(1000 + i), &window), i, 160);
  for (int i = 0; i < kLists; ++i) {
    auto* c = new QComboBox(&window);
    c->setEditable(true);
    c->addItems(
        {QString::fromUtf8("Победа"), QString::fromUtf8("Ничья"), QString::fromUtf8("Поражение")});
    place(c, i, 280);
  }
  for (int i = 0; i < kArrows; ++i) {
    auto* up = new QToolButton(&window);
    up->setArrowType(Qt::UpArrow);
    up->setGeometry(8 + i * 30, 350, 16, 10);
    auto* down = new QToolButton(&window);
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(8 + i * 30, 360, 16, 10);
  }
  for (int i = 0; i < kChecks; ++i)
    place(new QCheckBox(QString::fromUtf8("Дома"), &window), i, 380);
  for (int i = 0; i < kButtons; ++i)
    place(new QPushButton(QString::fromUtf8("Сохранить"), &window), i, 430);
  (new QGroupBox(QString::fromUtf8("АВТО"), &window))->setGeometry(300, 350, 200, 60);
  auto* panel = new QFrame(&window);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(300, 420, 200, 40);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(513, 518);
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "--label") == 0) {
    auto* label = new QLabel(QString::fromUtf8("Матч №"), &window);
    label->move(8, 8);
  } else if (std::strcmp(mode, "--widgets") == 0) {
    AddWidgets(window);
  }
  window.show();
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
