#include "app/data_folder.h"

#include <QStandardPaths>
#include <string>

#include "app/program_folder.h"
#include "files/file_io.h"

namespace zardi {

QString DataFolderPath() {
  // Not AppDataLocation: that one would nest the folder once more under an organisation's name
  // as soon as the application is given one.
  const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return location.isEmpty() ? QString() : location + QStringLiteral("/zardi-ticket");
}

void EnterDataFolder() {
  const std::string folder = DataFolderPath().toUtf8().toStdString();
  EnterProgramFolder(folder.empty() ? std::filesystem::path() : PathFromUtf8(folder));
}

}  // namespace zardi
