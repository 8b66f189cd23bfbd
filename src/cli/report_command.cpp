#include "cli/report_command.h"

#include <ostream>

#include "cli/printable.h"
#include "model/forecast.h"
#include "report/season_report.h"
#include "season/file_io.h"
#include "season/season_file.h"

namespace zardi {

int RunReportCommand(const std::string& seasonPath, const std::string& output,
                     char decimalSeparator, std::ostream& err) {
  Season season;
  season.SeasonPath = seasonPath;
  LoadNotifications notify;
  notify.RecordRead = [&season](int i) { RecalcMatch(season, i); };
  std::string reason;
  switch (LoadSeason(season, notify, &reason)) {
    case LoadResult::NotOpened:
      err << "zardi-ticket: cannot open season file '" << Printable(seasonPath) << "': " << reason
          << "\n";
      return 1;
    case LoadResult::FormatError:
      err << "zardi-ticket: '" << Printable(seasonPath) << "' is not a season file: " << reason
          << "\n";
      return 1;
    case LoadResult::Loaded:
      break;
  }
  ApplyConstantAndForecastAll(season);
  if (!WriteFileWhole(PathFromUtf8(output), BuildSeasonReport(season, decimalSeparator), &reason)) {
    err << "zardi-ticket: cannot write the report '" << Printable(output) << "': " << reason
        << "\n";
    return 1;
  }
  return 0;
}

}  // namespace zardi
