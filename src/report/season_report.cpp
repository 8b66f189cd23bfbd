/*
 * Writes the rows of a season report as one HTML string, appended from left to right into a single
 * buffer. Text takes one of two ways in: fixed words are UTF-8 and are converted by AppendWords,
 * while names and cells already hold Windows-1251 bytes and only have their markup characters
 * replaced by AppendText. Sending either kind the other way would garble its Cyrillic letters. The
 * tags are ASCII, the same in both encodings, and are appended directly.
 */
#include "report/season_report.h"

#include <cstdio>
#include <string_view>

#include "text/cp1251.h"

namespace zardi {
namespace {

constexpr std::string_view kMeta =
    "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
    "content='text/html; charset=windows-1251'> ";

// A value as its bytes; only the characters HTML would read as markup change, and a line break
// is written as a character reference so that the report stays one line.
void AppendText(std::string& out, const std::string& text) {
  // One byte is one character in Windows-1251, so testing byte by byte cannot split a letter.
  // Quotes pass unchanged, as this text stands between tags and not inside an attribute.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
        break;
    }
  }
}

void AppendWords(std::string& out, std::string_view utf8) { out += Utf8ToCp1251(utf8); }

std::string RgbText(uint32_t rgb) {
  // Room for '#', six digits and the terminator; the mask holds the value to six digits, so 0x6400
  // gives "#006400".
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

void AppendTableHead(std::string& out) {
  out += "<br> <br> <table border=1 bordercolor='" + RgbText(kTableBorderRgb) + "'> <tr bgcolor='" +
         RgbText(kHeadingRowRgb) + "'> <td> ";
  AppendWords(out, kReportHeadings[0]);
  out += " </td> <td>";
  AppendWords(out, kReportHeadings[1]);
  out += "</td> ";
  // Begins at 2, after the two headings written out above; changing kReportLeftHeadings alone
  // would repeat or drop a heading.
  for (size_t i = kReportLeftHeadings; i < kReportHeadings.size(); ++i) {
    out += "<td align='center'>";
    AppendWords(out, kReportHeadings[i]);
    out += "</td> ";
  }
  out += "</tr> ";
}

// The font element is not closed; the end of the cell closes it.
void AppendCell(std::string& out, const ReportCell& cell) {
  out += "<td align='center'> ";
  if (cell.underline) out += "<u> ";
  if (cell.mark != RatioMark::None) {
    out += "<b> <font color='" +
           RgbText(cell.mark == RatioMark::High ? kHighRatioRgb : kLowRatioRgb) + "'> ";
  }
  AppendText(out, cell.text);
  if (cell.mark != RatioMark::None) out += "</b> ";
  if (cell.underline) out += "</u> ";
  out += " </td> ";
}

}  // namespace

std::string SeasonReportHtml(const ReportRows& report) {
  std::string out(kMeta);
  AppendWords(out, kReportTeamLabel);
  AppendText(out, report.teamName);
  out += " <br>";
  AppendWords(out, kReportConstantLabel);
  out += report.constant;
  AppendTableHead(out);
  for (const ReportRow& row : report.rows) {
    out += "<tr> ";
    for (const ReportCell& cell : row.cells) AppendCell(out, cell);
    out += "</tr> ";
  }
  out += " </table> <br>";
  AppendWords(out, kReportMeanLabel);
  out += "<b>" + report.mean + "</b>";
  AppendWords(out, kReportCountOpen);
  out += "<b>" + report.counted + "</b>";
  AppendWords(out, kReportCountWords);
  out += "<u>";
  AppendWords(out, kReportUnderlinedWord);
  out += "</u>";
  AppendWords(out, kReportRuleWords);
  return out;
}

std::string BuildSeasonReport(const Season& season, char decimalSeparator) {
  return SeasonReportHtml(SeasonReportRows(season, decimalSeparator));
}

}  // namespace zardi
