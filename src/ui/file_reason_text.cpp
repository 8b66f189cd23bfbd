/*
 * Turns the English reason a file operation failed with into a Russian phrase, one function for
 * reading and one for writing. Each looks in its own system errors, the system errors common to
 * both, its own program reasons and the common ones, and the first match in that order wins.
 * Writing then tries a pattern for season values out of range, whose numbers it carries over. A
 * reason that matches nothing gets a general phrase, so the caller has a text to show for any
 * input.
 */
#include "ui/file_reason_text.h"

#include <cstring>
#include <regex>
#include <system_error>

namespace zardi {
namespace {

struct SystemWords {
  std::errc code;
  const char* russian;
};

struct OwnWords {
  const char* english;  // the whole reason, or its start when it ends in a detail
  const char* russian;
};

// The system's words are those of its error codes, so they are matched through the codes: the
// same text on every system the program is built for.
const char* FromSystem(const std::string& reason, const SystemWords* table, std::size_t size) {
  // The reason must equal the whole message: one with a path or other detail around it is not
  // found here. make_error_code takes these codes from the generic category, so a text worded by
  // another category matches only where both agree.
  for (std::size_t i = 0; i < size; ++i) {
    if (reason == std::make_error_code(table[i].code).message()) return table[i].russian;
  }
  // Null means "not in this table" and lets the caller's loop go on to the next result.
  return nullptr;
}

const char* FromOwn(const std::string& reason, const OwnWords* table, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    // rfind from position 0 can match only at the start, so this is a prefix test, and any detail
    // after the prefix is dropped from the answer. The first row that fits wins: a row whose text
    // begins another row's text has to stand after it.
    if (reason.rfind(table[i].english, 0) == 0) return table[i].russian;
  }
  return nullptr;
}

// Consulted after the operation's own table, so a code listed in both places takes the operation's
// phrase.
const SystemWords kBoth[] = {
    {std::errc::is_a_directory, "это папка, а не файл"},
    {std::errc::not_a_directory, "одна из папок пути — не папка"},
    {std::errc::filename_too_long, "слишком длинное имя файла"},
    {std::errc::too_many_files_open, "открыто слишком много файлов"},
    {std::errc::too_many_files_open_in_system, "открыто слишком много файлов"},
    {std::errc::device_or_resource_busy, "файл занят другой программой"},
    {std::errc::no_such_device, "устройство недоступно"},
    {std::errc::invalid_argument, "недопустимое имя файла"},
    {std::errc::too_many_symbolic_link_levels, "слишком длинная цепочка ссылок"},
};

const OwnWords kOwnBoth[] = {
    {"not a regular file", "это не обычный файл"},
    {"the file is locked by another program", "файл занят другой программой"},
};

}  // namespace

std::string RussianFileReason(const std::string& reason) {
  static const SystemWords kRead[] = {
      {std::errc::no_such_file_or_directory, "файл не найден"},
      {std::errc::permission_denied, "нет прав на чтение файла"},
      {std::errc::operation_not_permitted, "нет прав на чтение файла"},
      {std::errc::io_error, "ошибка чтения диска"},
  };
  static const OwnWords kOwn[] = {
      {"the file cannot be opened", "файл не открывается"},
      {"the file cannot be read", "файл не читается"},
  };
  // The four lookups are elements of the list, so all of them run before the loop starts; their
  // order decides which answer wins, not how much is searched.
  for (const char* words :
       {FromSystem(reason, kRead, std::size(kRead)), FromSystem(reason, kBoth, std::size(kBoth)),
        FromOwn(reason, kOwn, std::size(kOwn)), FromOwn(reason, kOwnBoth, std::size(kOwnBoth))}) {
    if (words != nullptr) return words;
  }
  return "файл не читается";
}

std::string RussianWriteReason(const std::string& reason) {
  static const SystemWords kWrite[] = {
      // A write creates the file where it is missing: what is missing is the folder.
      {std::errc::no_such_file_or_directory, "папка файла не найдена"},
      {std::errc::permission_denied, "нет прав на запись в файл или его папку"},
      {std::errc::operation_not_permitted, "нет прав на запись в файл или его папку"},
      {std::errc::no_space_on_device, "на диске нет места"},
      {std::errc::filename_too_long, "слишком длинное имя файла"},
      {std::errc::read_only_file_system, "диск открыт только для чтения"},
      {std::errc::file_too_large, "файл слишком велик для диска"},
      {std::errc::file_exists, "файл с этим именем появился во время записи"},
      {std::errc::io_error, "ошибка записи на диск"},
      {std::errc::cross_device_link, "файл не переносится на другой диск"},
  };
  // Entries such as "the lock file" and "no lock" are only beginnings; FromOwn accepts whatever
  // follows them.
  static const OwnWords kOwn[] = {
      {"the file is read-only", "файл только для чтения"},
      {"the file has other hard links", "у файла есть другие жёсткие ссылки"},
      {"the file has been changed by another program", "файл изменён другой программой"},
      {"the name is a link of another user",
       "это ссылка другого пользователя, по ней программа не пишет"},
      {"the lock file", "файл блокировки не открывается"},
      {"no lock", "файл не блокируется"},
      {"the permissions cannot be", "права доступа к файлу не сохраняются"},
      {"the file cannot be created", "файл не создаётся"},
      {"the file cannot be named", "файлу не удаётся дать имя"},
      {"the file cannot be written", "файл не записывается"},
  };
  for (const char* words :
       {FromSystem(reason, kWrite, std::size(kWrite)), FromSystem(reason, kBoth, std::size(kBoth)),
        FromOwn(reason, kOwn, std::size(kOwn)), FromOwn(reason, kOwnBoth, std::size(kOwnBoth))}) {
    if (words != nullptr) return words;
  }
  // What a season that the program could not load again says of itself.
  static const std::regex kOutOfRange(
      "the (season holds|season number is|team id is) (-?[0-9]+)( matches)?; a season file holds "
      "(-?[0-9]+) to (-?[0-9]+)");
  // Groups 1 and 2 are the kind of value and the value, 4 and 5 the limits; group 3 only lets the
  // optional word " matches" through. The matches point into the reason, which therefore has to
  // outlive them.
  std::smatch m;
  if (std::regex_match(reason, m, kOutOfRange)) {
    // The pattern admits three wordings, so the last branch can only be "team id is". A new
    // wording in the pattern needs its own branch here, or it would be reported as a team id.
    const std::string what = m[1] == "season holds"       ? "матчей в сезоне"
                             : m[1] == "season number is" ? "номер сезона"
                                                          : "id команды";
    // "the season number is 120; a season file holds 1 to 99" becomes "номер сезона 120, а в файле
    // сезона он от 1 до 99".
    return what + " " + m[2].str() + ", а в файле сезона он от " + m[4].str() + " до " + m[5].str();
  }
  return "файл не записывается";
}

}  // namespace zardi
