// Loaded into a Qt program with LD_PRELOAD by the start-up benchmark: when the program's event
// loop ends it writes how many widgets of each Qt class exist, one "COUNT CLASS" line a class,
// sorted by class, then "total COUNT", to the file named by ZARDI_WIDGET_CENSUS. The yardstick
// and the program are counted alike, so that the benchmark can tell whether they built the same
// widgets. A class of the program's own that declares no meta-object counts as the Qt class it
// derives from.
#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QWidget>
#include <map>

namespace {

void WriteCensus() {
  const QByteArray path = qgetenv("ZARDI_WIDGET_CENSUS");
  if (path.isEmpty()) return;
  std::map<QByteArray, int> counts;
  const QWidgetList widgets = QApplication::allWidgets();
  for (const QWidget* w : widgets) ++counts[w->metaObject()->className()];
  QFile out(QString::fromLocal8Bit(path));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (const auto& [name, count] : counts) out.write(QByteArray::number(count) + ' ' + name + '\n');
  out.write("total " + QByteArray::number(widgets.size()) + '\n');
}

// Run by QCoreApplication's constructor: the library is loaded before the application exists.
void Attach() { QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &WriteCensus); }

struct Registration {
  Registration() { qAddPreRoutine(&Attach); }
} registration;

}  // namespace
