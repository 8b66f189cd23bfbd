#pragma once

#include <string>

#include "report/report_rows.h"
#include "toolkit/controls.h"

namespace zardi {

// The season report drawn by the program, for a view that has no browser to embed: the page
// match.htm is, laid out as a browser lays that page out by default (its serif at 16 pixels, a
// margin of 8, the table's columns as wide as their widest cell, cells of 1-pixel borders 2
// pixels apart), so that the window and the browser show the same thing.
class ReportPage : public DrawnPage {
 public:
  explicit ReportPage(ReportRows report) : report_(std::move(report)) {}

  int Height(int width) const override;
  void Draw(Canvas& canvas, int scrollY) const override;

 private:
  ReportRows report_;
};

// The width in pixels of a UTF-8 text in the page's font, regular or bold.
int ReportTextWidth(const std::string& text, bool bold);

}  // namespace zardi
