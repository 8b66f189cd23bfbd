#include "scenario/qt/qt_driver_factory.h"

#include <QApplication>
#include <QString>
#include <cstdio>

#include "qtview/qt_view.h"
#include "scenario/qt/qt_input_driver.h"

namespace zardi {

namespace {

QtMessageHandler previousHandler = nullptr;

// A scenario's standard error is where its failures go. The offscreen platform reports every
// window feature it lacks, and Qt the missing runtime folder of a bare environment; neither is
// news about the scenario.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// The QApplication a driver needs, when the process has none yet; it goes with the driver, so
// that Qt and the font stack below it are taken down in order before the process ends.
std::unique_ptr<QApplication> MakeQApplication() {
  if (QApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static const bool quiet = [] {
    previousHandler = qInstallMessageHandler(QuietHandler);
    return true;
  }();
  (void)quiet;
  // QApplication keeps argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "zardi-ticket";
  static char* argv[] = {name, nullptr};
  auto qt = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return qt;
}

}  // namespace

std::unique_ptr<InputDriver> MakeQtDriver(Application& app) {
  std::unique_ptr<QApplication> qt = MakeQApplication();
  auto driver = std::make_unique<QtInputDriver>(std::make_unique<QtView>(app), std::move(qt));
  driver->Settle();
  return driver;
}

}  // namespace zardi
