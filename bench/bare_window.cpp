// The yardstick of the start-up benchmark: a Qt window of the main window's size, nothing in it,
// ended as soon as it has been shown. With --label it shows one line of text as well, which is
// what Qt's font system costs before any window of text can appear.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(513, 518);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    auto* label = new QLabel(QString::fromUtf8("Матч №"), &window);
    label->move(8, 8);
  }
  window.show();
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
