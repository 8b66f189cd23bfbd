// The "HTML" button: the season report written to "match.htm" and shown in the viewer.
#include <filesystem>
#include <memory>
#include <string>

#include "files/file_io.h"
#include "report/season_report.h"
#include "ui/file_reason_text.h"
#include "ui/main_window.h"
#include "ui/report_page.h"
#include "ui/report_viewer.h"

namespace zardi {
namespace {

constexpr const char* kReportFileName = "match.htm";

}  // namespace

void TForm1::Button2Click(Control*) {
  // The report comes from the season as it is in memory, unsaved edits included; nothing is
  // recalculated for it.
  const std::filesystem::path file = settings.startDir / kReportFileName;
  const std::string path = Utf8FromPath(file);
  ReportRows rows = SeasonReportRows(season, settings.decimalSeparator);
  std::string reason;
  if (!WriteFileWhole(file, SeasonReportHtml(rows), &reason)) {
    // The old report, if any, is left as it was; the window goes on.
    App().MessageDlg(
        "Не удалось записать отчёт в файл \"" + path + "\": " + RussianWriteReason(reason) + ".",
        MsgIcon::Error, {ModalResult::Ok});
    return;
  }
  TForm2* viewer = dialogs_.reportViewer;
  if (viewer == nullptr) return;
  // Every press loads the file anew, and an open viewer comes to the front. A view without a
  // browser draws the same rows the file was written from.
  viewer->ShowReport(path, std::make_shared<ReportPage>(std::move(rows)));
}

}  // namespace zardi
