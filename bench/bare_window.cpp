// The yardstick of the start-up benchmark: a Qt window of the main window's size, nothing in it,
// ended as soon as it has been shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(513, 518);
  window.show();
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
