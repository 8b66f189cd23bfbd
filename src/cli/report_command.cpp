/*
 * Runs the report command as a chain in which a failed load ends with exit code 1 before any
 * output is attempted, and a failed write gives the same code.
 */
#include "cli/report_command.h"

#include <ostream>

#include "cli/output_file.h"
#include "cli/season_loading.h"
#include "report/season_report.h"

namespace zardi {

int RunReportCommand(const std::string& seasonPath, const std::string& output,
                     char decimalSeparator, std::ostream& out, std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(seasonPath, season, err)) return 1;
  return WriteCommandOutput(seasonPath, output, BuildSeasonReport(season, decimalSeparator),
                            "the report", out, err)
             ? 0
             : 1;
}

}  // namespace zardi
