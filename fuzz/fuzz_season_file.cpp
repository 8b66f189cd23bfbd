// Any bytes as a season file: the loader takes them or refuses them, never crashes; what it takes
// saves to the same bytes it reads back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/forecast.h"
#include "season/season_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  zardi::Season season;
  zardi::LoadNotifications notify;
  notify.RecordRead = [&season](int i) { zardi::RecalcMatch(season, i); };
  if (zardi::LoadSeasonBytes(season, bytes, notify) != zardi::LoadResult::Loaded) return 0;
  zardi::ApplyConstantAndForecastAll(season);
  const std::string saved = zardi::SeasonFileBytes(season);
  // Trailing bytes beyond the stored matches are not part of the season.
  if (saved != bytes.substr(0, saved.size())) std::abort();
  zardi::Season again;
  if (zardi::LoadSeasonBytes(again, saved) != zardi::LoadResult::Loaded) std::abort();
  if (zardi::SeasonFileBytes(again) != saved) std::abort();
  return 0;
}
