/*
 * Creates and enters a folder through one shared error code, so a failure of either step ends in
 * the same exception.
 */
#include "app/program_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "files/file_io.h"

namespace zardi {

void EnterProgramFolder(const std::filesystem::path& folder) {
  if (folder.empty()) throw std::runtime_error("Не найдена папка данных пользователя");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Skipped after a failed creation, because this call would overwrite the reason held in ec.
  if (!ec) std::filesystem::current_path(folder, ec);
  if (ec) {
    throw std::runtime_error("Не удалось открыть папку данных программы \"" + Utf8FromPath(folder) +
                             "\": " + ec.message());
  }
}

}  // namespace zardi
