#include "ui/price_adviser.h"

#include <algorithm>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "text/convert.h"
#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {
namespace {

constexpr int kRowsPerBlock = 30;
constexpr int kBlockLeft[3] = {8, 212, 416};
constexpr int kTableTop = 30;
constexpr int kRowHeight = 13;
constexpr int kCurveWidth = 604;
constexpr int kCurveHeight = 120;
constexpr Color kBar = Color::FromRgb(0xA0A0A0);
// Light enough for the black legend text.
constexpr Color kBest = Color::FromRgb(0x70C070);
constexpr Color kSellout = Color::FromRgb(0x70A0FF);

// A bar per price: 6 pixels a price, from the bottom line at kCurveBottom.
constexpr int kCurveBottom = 100;
int BarLeft(int price) { return 22 + (price - kLowestPrice) * 6; }

}  // namespace

TForm6::TForm6(Application& app, TForm1& form1) : Form(app, "Form6"), Form1(form1) {
  SetBounds({220, 90, 628, 640});
  SetCaption("Подбор цены");
  // The table and the curve fit its place; a user with a larger font or frame can make room.
  SetBorderStyle(BorderStyle::Sizeable);
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);
  Label1 = window.Label("Label1", {8, 8, 600, 13}, "");
  Label1->SetFontBold(true);

  const int height = kRowsPerBlock * kRowHeight + kRowHeight;
  for (int b = 0; b < 3; ++b) {
    const int left = kBlockLeft[b];
    const std::string n = std::to_string(b + 1);
    const auto column = [&](const char* name, int dx, int width) {
      Label* l = window.Label(name + n, {left + dx, kTableTop, width, height}, "");
      l->SetAutoSize(false);
      return l;
    };
    Prices[b] = column("Price", 0, 30);
    Forecasts[b] = column("Forecast", 32, 52);
    Attendances[b] = column("Attendance", 86, 50);
    Incomes[b] = column("Income", 138, 58);
  }

  const int below = kTableTop + height + 6;
  Image1 = window.Image("Image1", {8, below, kCurveWidth, kCurveHeight});
  Label2 = window.Label("Label2", {8, below + kCurveHeight + 6, 300, 13}, "");
  Label2->SetAutoSize(false);
  Label3 = window.Label("Label3", {312, below + kCurveHeight + 6, 300, 13}, "");
  Label3->SetAutoSize(false);
  Label4 = window.Label("Label4", {8, below + kCurveHeight + 24, 604, 13}, "");
  Label4->SetAutoSize(false);
  Button1 =
      window.Button("Button1", {8, below + kCurveHeight + 42, 150, 25}, "Применить константу");
  Button1->OnClick = Bind(this, &TForm6::Button1Click);
  Button2 = window.Button("Button2", {532, below + kCurveHeight + 42, 80, 25}, "Закрыть");
  Button2->SetCancel(true);
  Button2->OnClick = Bind(this, &TForm6::Button2Click);
}

void TForm6::ShowAdvice() {
  const Season& season = Form1.season;
  const int i = Form1.CurrentMatch();
  const PriceAdvice advice = AdvisePrice(season, i);
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  Label1->SetCaption("Матч " + IntToStr(i + 1) + ": " + TextOf(m.OpponentName) + ", стадион на " +
                     IntToStr(advice.maximum) + " зрителей");

  for (int b = 0; b < 3; ++b) {
    std::string prices = "Цена", forecasts = "Прогноз", attendances = "Зрители", incomes = "Доход";
    for (int r = 0; r < kRowsPerBlock; ++r) {
      const PricePoint& p = advice.prices[static_cast<size_t>(b * kRowsPerBlock + r)];
      prices += "\n" + IntToStr(p.price) + "$";
      forecasts += "\n" + IntToStr(p.shown);
      attendances += "\n" + IntToStr(p.attendance);
      incomes += "\n" + IntToStr(p.income);
    }
    Prices[b]->SetCaption(prices);
    Forecasts[b]->SetCaption(forecasts);
    Attendances[b]->SetCaption(attendances);
    Incomes[b]->SetCaption(incomes);
  }
  DrawCurve(advice);

  Label2->SetCaption(BestPriceText(advice));
  Label3->SetCaption(SelloutText(advice));
  const Calibration c = CalibrateConstant(season);
  const int constant = season.Header.Constant;
  Label4->SetCaption(CalibrationText(c, constant, Form1.settings.decimalSeparator));
  suggested_ = c.constant.value_or(constant);
  Button1->SetEnabled(c.constant.has_value() && *c.constant != constant);
}

void TForm6::DrawCurve(const PriceAdvice& advice) {
  Canvas& canvas = Image1->Canvas();
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(0, 0, kCurveWidth, kCurveHeight);
  long long top = 0;
  for (const PricePoint& p : advice.prices) top = std::max(top, p.income);
  for (const PricePoint& p : advice.prices) {
    const int h = top > 0 ? static_cast<int>(p.income * (kCurveBottom - 8) / top) : 0;
    zardi::Color color = kBar;
    if (advice.selloutPrice && p.price == *advice.selloutPrice) color = kSellout;
    if (p.price == advice.bestPrice) color = kBest;
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    if (h > 0)
      canvas.Rectangle(BarLeft(p.price), kCurveBottom - h, BarLeft(p.price) + 5, kCurveBottom);
  }
  canvas.SetBrushColor(clWhite);
  for (int price = kLowestPrice; price <= kHighestPrice; price += 10) {
    canvas.TextOut(BarLeft(price) - 4, kCurveBottom + 3, IntToStr(price) + "$");
  }
  canvas.SetBrushColor(kBest);
  canvas.TextOut(450, 4, "больше всего денег");
  canvas.SetBrushColor(kSellout);
  canvas.TextOut(450, 20, "полный стадион");
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(clBlack);
}

// The constant changes every forecast of the season: only with the user's OK.
void TForm6::Button1Click(Control*) {
  const int constant = suggested_;
  if (App().MessageDlg("Поставить константу " + IntToStr(constant) + " вместо " +
                           IntToStr(Form1.season.Header.Constant) + "?",
                       MsgIcon::Confirmation,
                       {ModalResult::Ok, ModalResult::Cancel}) != ModalResult::Ok) {
    return;
  }
  Form1.Edit19->SetText(IntToStr(constant));
  ShowAdvice();
}

void TForm6::Button2Click(Control*) { Close(); }

}  // namespace zardi
