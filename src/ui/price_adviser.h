#pragma once

#include "advice/price_advice.h"
#include "toolkit/application.h"

namespace zardi {

class TForm1;

// "Подбор цены": every ticket price of the shown match with its forecast, the attendance it
// brings (within the stadium) and the income, the income curve with the best price and the
// dearest sell-out price marked, and how well the season's constant fits, with a button that
// applies the fitted one. Modeless; it follows the main window's match while it is open.
class TForm6 : public Form {
 public:
  TForm6(Application& app, TForm1& form1);

  TForm1& Form1;

  Label* Label1 = nullptr;  // the match: number and opponent
  // The table in three blocks of 30 prices (10..39, 40..69, 70..99), a column label each.
  Label* Prices[3] = {};
  Label* Forecasts[3] = {};
  Label* Attendances[3] = {};
  Label* Incomes[3] = {};
  Image* Image1 = nullptr;    // the income curve
  Label* Label2 = nullptr;    // the best price
  Label* Label3 = nullptr;    // the sell-out price
  Label* Label4 = nullptr;    // the calibration of the constant
  Button* Button1 = nullptr;  // applies the suggested constant
  Button* Button2 = nullptr;  // closes the window

  // Fills the window from the main window's current match and season.
  void ShowAdvice();

  virtual void Button1Click(Control* sender);
  virtual void Button2Click(Control* sender);

 private:
  void DrawCurve(const PriceAdvice& advice);
  int suggested_ = 0;
};

}  // namespace zardi
