#pragma once

#include <string>

#include "report/report_rows.h"
#include "season/season.h"

namespace zardi {

// The season report: one line of HTML in Windows-1251 (as its meta tag says), no line break, no
// byte-order mark, written from the rows (see report_rows.h). Names are written as stored, with
// the characters HTML reads as markup written as entities.
std::string SeasonReportHtml(const ReportRows& report);

// SeasonReportHtml of SeasonReportRows.
std::string BuildSeasonReport(const Season& season, char decimalSeparator);

}  // namespace zardi
