#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// Widgets need their application before the first test; the offscreen platform lets them run
// anywhere, the test discovery included.
//
// Qt writes what it remembers (the file dialog its history, say) below the user's home and
// configuration folders; a run of the tests gives it folders of its own, which go with the
// run, so that the user's stay as they were.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "no temporary folder for the run: %s\n", qPrintable(home.errorString()));
    return 1;
  }
  const struct {
    const char* variable;
    const char* folder;
  } folders[] = {{"HOME", "home"},
                 {"XDG_CONFIG_HOME", "config"},
                 {"XDG_CACHE_HOME", "cache"},
                 {"XDG_DATA_HOME", "data"},
                 {"XDG_STATE_HOME", "state"}};
  for (const auto& f : folders) {
    const QString path = home.filePath(QString::fromLatin1(f.folder));
    QDir().mkpath(path);
    qputenv(f.variable, QFile::encodeName(path));
  }
  // The runtime folder must be the user's alone; the temporary one is.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
  int status = 0;
  {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
