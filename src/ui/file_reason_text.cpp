#include "ui/file_reason_text.h"

#include <system_error>

namespace zardi {

std::string RussianFileReason(const std::string& reason) {
  // The system's words are those of its error codes, so they are matched through the codes: the
  // same text on every system the program is built for.
  static const struct {
    std::errc code;
    const char* russian;
  } kSystem[] = {
      {std::errc::no_such_file_or_directory, "файл не найден"},
      {std::errc::permission_denied, "нет прав на чтение файла"},
      {std::errc::operation_not_permitted, "нет прав на чтение файла"},
      {std::errc::is_a_directory, "это папка, а не файл"},
      {std::errc::not_a_directory, "одна из папок пути — не папка"},
      {std::errc::filename_too_long, "слишком длинное имя файла"},
      {std::errc::io_error, "ошибка чтения диска"},
      {std::errc::too_many_files_open, "открыто слишком много файлов"},
      {std::errc::too_many_files_open_in_system, "открыто слишком много файлов"},
      {std::errc::device_or_resource_busy, "файл занят другой программой"},
      {std::errc::no_such_device, "устройство недоступно"},
      {std::errc::invalid_argument, "недопустимое имя файла"},
  };
  for (const auto& r : kSystem) {
    if (reason == std::make_error_code(r.code).message()) return r.russian;
  }
  // The reads' own words.
  static const struct {
    const char* english;
    const char* russian;
  } kOwn[] = {
      {"not a regular file", "это не обычный файл"},
      {"the file cannot be opened", "файл не открывается"},
      {"the file cannot be read", "файл не читается"},
  };
  for (const auto& r : kOwn) {
    if (reason == r.english) return r.russian;
  }
  return "файл не читается";
}

}  // namespace zardi
