#include "app/data_folder.h"

#include <QStandardPaths>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "season/file_io.h"

namespace zardi {

QString DataFolderPath() {
  // Not AppDataLocation: that one would nest the folder once more under an organisation's name
  // as soon as the application is given one.
  const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return location.isEmpty() ? QString() : location + QStringLiteral("/zardi-ticket");
}

void EnterDataFolder() {
  const std::string folder = DataFolderPath().toUtf8().toStdString();
  if (folder.empty()) {
    throw std::runtime_error("Не найдена папка данных пользователя");
  }
  const std::filesystem::path path = PathFromUtf8(folder);
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!ec) std::filesystem::current_path(path, ec);
  if (ec) {
    throw std::runtime_error("Не удалось открыть папку данных программы \"" + folder +
                             "\": " + ec.message());
  }
}

}  // namespace zardi
