#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"

namespace zardi {

// The season report as rows, before any markup: what the HTML page is written from, and what a
// window that draws the page itself draws. Values are Windows-1251 bytes, as the report file
// holds them (names exactly as stored); the fixed words below are UTF-8.

// The ratio of a match: bold green above 1.1, bold red up to 0.9.
enum class RatioMark { None, High, Low };

// The colours the page gives its marks, its heading row and its borders, as 0xRRGGBB.
constexpr uint32_t kHighRatioRgb = 0x006400;
constexpr uint32_t kLowRatioRgb = 0xFF0000;
constexpr uint32_t kHeadingRowRgb = 0xC0C0C0;
constexpr uint32_t kTableBorderRgb = 0x000000;

constexpr int kReportColumns = 7;

// The words around the values. The Latin letters (the C of the opponent column, the underlined c
// of the last line) are as the reports managers already keep have them.
constexpr std::string_view kReportTeamLabel = "Команда: ";
constexpr std::string_view kReportConstantLabel = "Константа: ";
constexpr std::array<std::string_view, kReportColumns> kReportHeadings = {
    "№", "\x43оперник", "турнир", "Цена", "Прогноз(посещ.)", "Итог(посещ.)", "Коефф."};
// The first two headings stand at the left of their cells, the others in the middle, as every
// cell of the rows does.
constexpr int kReportLeftHeadings = 2;
constexpr std::string_view kReportMeanLabel = "Ср.Коефф.: ";
constexpr std::string_view kReportCountOpen = "  (";
constexpr std::string_view kReportCountWords = " матчей ";
constexpr std::string_view kReportUnderlinedWord = "\x63";
constexpr std::string_view kReportRuleWords = " учетом 120%)";

struct ReportCell {
  std::string text;
  bool underline = false;
  RatioMark mark = RatioMark::None;
};

// One match: its number in the season, opponent, tournament, price, forecast, attendance and
// ratio. Only the ratio is ever marked or underlined (every tournament but the championship).
struct ReportRow {
  std::array<ReportCell, kReportColumns> cells;
};

struct ReportRows {
  std::string teamName;
  std::string constant;
  std::vector<ReportRow> rows;
  // The mean ratio of the matches with an attendance entered, cut to five decimals, and how many
  // they are.
  std::string mean;
  std::string counted;
};

// Every stored match that is not marked to be skipped, numbered by its place in the season.
// Numbers use `decimalSeparator`. A match whose forecast is below 1 (none yet) shows "-" for its
// ratio and is left out of the mean; a tournament index outside the list shows "?".
ReportRows SeasonReportRows(const Season& season, char decimalSeparator);

}  // namespace zardi
