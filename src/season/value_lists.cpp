/*
 * Supplies the fixed text lists behind the numeric choices of a season. Each function builds its
 * list once, in a function-local static on the first call, and returns a const reference that
 * stays valid until the program's statics are destroyed. Because a text's position is the number
 * that gets stored, inserting, removing or reordering entries would change the meaning of existing
 * season files.
 */
#include "season/value_lists.h"

namespace zardi {

const std::vector<std::string>& TournamentNames() {
  // Indexes 0 to 3 are the general competitions, 4 to 11 the "ЛЧ" rounds, 12 to 20 "КВ" and 21 to
  // 27 "КК".
  static const std::vector<std::string> names = {
      "Чемпионаты стран", "Кубки стран ", "Суперкубки стран", "Летний Кубок", "ЛЧ - 1 квал.",
      "ЛЧ - 2 квал.",     "ЛЧ - 3 квал.", "ЛЧ - Группа",      "ЛЧ - 1/8",     "ЛЧ - 1/4",
      "ЛЧ - 1/2",         "ЛЧ - Финал",   "КВ - 1 квал.",     "КВ - 2 квал.", "КВ - 3 квал.",
      "КВ - Группа",      "КВ - 1/16",    "КВ - 1/8",         "КВ - 1/4",     "КВ - 1/2",
      "КВ - Финал",       "КК - 1/64",    "КК - 1/32",        "КК - 1/16",    "КК - 1/8",
      "КК - 1/4",         "КК - 1/2",     "КК - Финал"};
  return names;
}

const std::vector<std::string>& FormationNames() {
  static const std::vector<std::string> names = {"3-2-5", "3-3-4", "3-4-3", "4-2-4", "4-3-3",
                                                 "3-5-2", "4-4-2", "5-2-3", "3-6-1", "4-5-1",
                                                 "6-2-2", "5-3-2", "5-4-1", "6-3-1", "7-2-1"};
  return names;
}

const std::vector<std::string>& OpponentSuccessNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    // The place runs fastest, so the index is (d - 1) * 16 + (p - 1): "Д2-3м" is 16 + 2 = 18.
    for (int d = 1; d <= 3; ++d) {
      for (int p = 1; p <= 16; ++p)
        v.push_back("Д" + std::to_string(d) + "-" + std::to_string(p) + "м");
    }
    return v;
  }();
  return names;
}

const std::vector<std::string>& LevelNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    // Starts at 0 so that the index equals the level shown.
    for (int level = 0; level <= 10; ++level) v.push_back(std::to_string(level));
    return v;
  }();
  return names;
}

const std::vector<std::string>& ResultNames() {
  static const std::vector<std::string> names = {"В", "Н", "П"};
  return names;
}

const std::vector<std::string>& PressingNames() {
  static const std::vector<std::string> names = {"Ж", "П", "Н", "Б", "Ч"};
  return names;
}

const std::vector<std::string>& StatusNames() {
  static const std::vector<std::string> names = {"Повышение", "Неизменился", "Понижение"};
  return names;
}

const std::vector<std::string>& WeatherNames() {
  // With a single entry, 0 is the one valid index, the value NewMatchFrom puts in Weather.
  static const std::vector<std::string> names = {"Ясно"};
  return names;
}

const std::vector<std::string>& DivisionNames() {
  // "Дививзион" is how the game's own list spells the third entry.
  static const std::vector<std::string> names = {"1й Дивизион", "2й Дивизион", "3й Дививзион"};
  return names;
}

const std::vector<std::string>& ShortDivisionNames() {
  // Same order as DivisionNames, so one index picks matching texts from both lists.
  static const std::vector<std::string> names = {"1й", "2й", "3й"};
  return names;
}

}  // namespace zardi
