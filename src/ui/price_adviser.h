#pragma once

#include <optional>

#include "advice/price_advice.h"
#include "advice/stadium_advice.h"
#include "toolkit/application.h"

namespace zardi {

// Where a window of width x height opens beside `main` (outer places, in the layouts' units):
// to its right or else its left where the screen's work area has room, at the main window's
// height as far as the area allows; else at the corner of the area where it covers the main
// window least.
Bounds PlaceBeside(const Bounds& main, int width, int height, const Bounds& area);

class TForm1;

// "Подбор цены": every ticket price of the shown match with its forecast, the attendance it
// brings (within the stadium) and the income, the income curve with the best price and the
// dearest sell-out price marked, and how well the season's constant fits, with a button that
// applies the fitted one. Below, «Стадион»: the season's income at every stadium size, each
// counted match at its best price, with the current and the best size marked and the size under
// the mouse read out. Modeless; it follows the main window's match and season while it is open.
class TForm6 : public Form {
 public:
  TForm6(Application& app, TForm1& form1);

  TForm1& Form1;

  static constexpr int kBlocks = 5;

  Label* Label1 = nullptr;  // the match: number and opponent
  // The table in five blocks of 18 prices (10..27, 28..45, ..., 82..99), a column label each.
  Label* Prices[kBlocks] = {};
  Label* Forecasts[kBlocks] = {};
  Label* Attendances[kBlocks] = {};
  Label* Incomes[kBlocks] = {};
  Image* Image1 = nullptr;        // the income curve
  Label* Label2 = nullptr;        // the best price
  Label* Label3 = nullptr;        // the sell-out price
  Label* Label4 = nullptr;        // the calibration of the constant
  Button* Button1 = nullptr;      // applies the suggested constant
  GroupBox* GroupBox1 = nullptr;  // «Стадион»
  Image* Image2 = nullptr;        // the season's income against the stadium size
  Label* Label5 = nullptr;        // the size under the mouse and its season income
  Label* Label6 = nullptr;        // what the season is summed over
  Label* Label7 = nullptr;        // the best size beside the current one
  Button* Button2 = nullptr;      // closes the window

  // Fills the window from the main window's current match and season.
  void ShowAdvice();

  virtual void Button1Click(Control* sender);
  virtual void Button2Click(Control* sender);
  virtual void Image2MouseMove(Control* sender, int x, int y);

 private:
  void DrawCurve(const PriceAdvice& advice);
  void DrawStadiums();
  void ShowStadiumReadout();
  int suggested_ = 0;
  StadiumSizer sizer_;
  StadiumAdvice stadiums_;
  // The size the mouse last pointed at; its figures follow the season's edits.
  std::optional<int> readStadium_;
};

}  // namespace zardi
