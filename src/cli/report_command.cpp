#include "cli/report_command.h"

#include <ostream>

#include "cli/printable.h"
#include "cli/season_loading.h"
#include "report/season_report.h"
#include "season/file_io.h"

namespace zardi {

int RunReportCommand(const std::string& seasonPath, const std::string& output,
                     char decimalSeparator, std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(seasonPath, season, err)) return 1;
  std::string reason;
  if (!WriteFileWhole(PathFromUtf8(output), BuildSeasonReport(season, decimalSeparator), &reason)) {
    err << "zardi-ticket: cannot write the report '" << Printable(output) << "': " << reason
        << "\n";
    return 1;
  }
  return 0;
}

}  // namespace zardi
