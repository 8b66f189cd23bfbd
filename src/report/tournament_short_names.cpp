#include "report/tournament_short_names.h"

namespace zardi {

const std::array<std::string_view, kTournamentCount>& TournamentShortNames() {
  // The second letter of the first two is the Latin C (0x43), not the Cyrillic С.
  static constexpr std::array<std::string_view, kTournamentCount> names = {
      "Ч\x43", "К\x43", "СК",   "ЛК",   "ЛЧ1к", "ЛЧ2к", "ЛЧ3к", "ЛЧгр", "ЛЧ8", "ЛЧ4",
      "ЛЧ2",   "ЛЧ-Ф",  "КВ1к", "КВ2к", "КВ3к", "КВгр", "КВ16", "КВ8",  "КВ4", "КВ2",
      "КВ-Ф",  "КК64",  "КК32", "КК16", "КК8",  "КК4",  "КК2",  "КК-Ф"};
  return names;
}

}  // namespace zardi
