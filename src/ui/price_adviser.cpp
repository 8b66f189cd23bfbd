#include "ui/price_adviser.h"

#include <algorithm>
#include <string>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "text/convert.h"
#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {
namespace {

constexpr int kRowsPerBlock = 18;
// The table reads advice.prices by block and row: its blocks hold every price, each once.
static_assert(TForm6::kBlocks * kRowsPerBlock == kHighestPrice - kLowestPrice + 1);
constexpr int kBlockPitch = 196;
constexpr int kTableTop = 30;
constexpr int kRowHeight = 13;
constexpr int kCurveWidth = 604;
constexpr int kCurveHeight = 120;
constexpr Color kBar = Color::FromRgb(0xA0A0A0);
// Light enough for the black legend text.
constexpr Color kBest = Color::FromRgb(0x70C070);
constexpr Color kSellout = Color::FromRgb(0x70A0FF);
constexpr Color kCurrent = kSellout;

// The legend is one line along the top and every bar and tag of both plots ends below it, so that
// whichever price or size is the best, nothing of its bar is hidden behind a legend box.
constexpr int kLegendTop = 4;
// A line of the canvas's default font, with room to spare in either view.
constexpr int kLegendBottom = kLegendTop + 16;

// A bar per price: 6 pixels a price, from the bottom line at kCurveBottom up to the legend.
constexpr int kCurveBottom = 100;
constexpr int kTallestPrice = kCurveBottom - kLegendBottom;
int BarLeft(int price) { return 22 + (price - kLowestPrice) * 6; }

// A bar per stadium size: 3 pixels a thousand seats, from the bottom line at kPlotBottom; the tag
// over a marked bar, with the pixel between them, ends at the legend too.
constexpr int kPlotWidth = 604;
constexpr int kPlotHeight = 110;
constexpr int kPlotBottom = 90;
constexpr int kSizeStep = 3;
constexpr int kTagHeight = 7;
constexpr int kTallestSize = kPlotBottom - kLegendBottom - kTagHeight;
int SizeLeft(int stadium) { return 22 + (stadium - kSmallestStadium) * kSizeStep; }
// The size whose bar, or the gap after it, is under x; left and right of the bars the nearest.
int SizeAt(int x) {
  const int step =
      x >= SizeLeft(kSmallestStadium) ? (x - SizeLeft(kSmallestStadium)) / kSizeStep : 0;
  return std::min(kSmallestStadium + step, kLargestStadium);
}

// Both plots start white in a black frame.
void BlankPlot(Canvas& canvas, int width, int height) {
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(0, 0, width, height);
}

// The legend in the top right corner: the best bar's colour, then the other marked one's; the
// canvas is left with a black pen on white. The second text starts far enough right for the
// first in either view's font, and the longest of them ends well inside the plot.
void DrawLegend(Canvas& canvas, Color other, const std::string& otherText) {
  canvas.SetBrushColor(kBest);
  canvas.TextOut(380, kLegendTop, "больше всего денег");
  canvas.SetBrushColor(other);
  canvas.TextOut(496, kLegendTop, otherText);
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(clBlack);
}

}  // namespace

TForm6::TForm6(Application& app, TForm1& form1) : Form(app, "Form6"), Form1(form1) {
  SetBounds({6, 60, 1012, 664});
  SetCaption("Подбор цены");
  // The table and the curves fit its place; a user with a larger font or frame can make room.
  SetBorderStyle(BorderStyle::Sizeable);
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);
  Label1 = window.Label("Label1", {8, 8, 600, 13}, "");
  Label1->SetFontBold(true);

  const int height = kRowsPerBlock * kRowHeight + kRowHeight;
  for (int b = 0; b < kBlocks; ++b) {
    const int left = 8 + b * kBlockPitch;
    const std::string n = std::to_string(b + 1);
    const auto column = [&](const char* name, int dx, int width) {
      Label* l = window.Label(name + n, {left + dx, kTableTop, width, height}, "");
      l->SetAutoSize(false);
      return l;
    };
    Prices[b] = column("Price", 0, 30);
    Forecasts[b] = column("Forecast", 32, 50);
    Attendances[b] = column("Attendance", 84, 50);
    Incomes[b] = column("Income", 136, 58);
  }

  // The curve, its findings beside it; the constant's fit and its button under both.
  const int below = kTableTop + height + 6;
  Image1 = window.Image("Image1", {8, below, kCurveWidth, kCurveHeight});
  Label2 = window.Label("Label2", {620, below + 4, 376, 13}, "");
  Label2->SetAutoSize(false);
  Label3 = window.Label("Label3", {620, below + 22, 376, 13}, "");
  Label3->SetAutoSize(false);
  const int fit = below + kCurveHeight + 6;
  // The fit's line reaches as far as the findings above it, the button at their right end: the
  // line with every figure at its widest does not fit under the curve alone.
  Label4 = window.Label("Label4", {8, fit + 6, 830, 13}, "");
  Label4->SetAutoSize(false);
  Button1 = window.Button("Button1", {846, fit, 150, 25}, "Применить константу");
  Button1->OnClick = Bind(this, &TForm6::Button1Click);

  const int stadium = fit + 31;
  GroupBox1 = window.GroupBox("GroupBox1", {8, stadium, 988, kPlotHeight + 46}, "Стадион");
  LayoutBuilder group(*this, *GroupBox1);
  Image2 = group.Image("Image2", {8, 18, kPlotWidth, kPlotHeight});
  Image2->OnMouseMove = Bind(this, &TForm6::Image2MouseMove);
  Label5 = group.Label("Label5", {620, 22, 360, 13}, "");
  Label5->SetAutoSize(false);
  Label6 = group.Label("Label6", {620, 40, 360, 13}, "");
  Label6->SetAutoSize(false);
  Label7 = group.Label("Label7", {8, kPlotHeight + 24, 972, 13}, "");
  Label7->SetAutoSize(false);

  Button2 = window.Button("Button2", {916, stadium + kPlotHeight + 52, 80, 25}, "Закрыть");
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

  for (int b = 0; b < kBlocks; ++b) {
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

  stadiums_ = sizer_.Size(season);
  DrawStadiums();
  Label6->SetCaption("По " + MatchesAfterPo(static_cast<long long>(stadiums_.matches.size())) +
                     " в счёт, каждый по своей лучшей цене");
  Label7->SetCaption(BestStadiumText(stadiums_));
  ShowStadiumReadout();
}

void TForm6::DrawStadiums() {
  Canvas& canvas = Image2->Canvas();
  BlankPlot(canvas, kPlotWidth, kPlotHeight);
  long long top = 0;
  for (const StadiumSize& s : stadiums_.sizes) top = std::max(top, s.seasonIncome);
  for (const StadiumSize& s : stadiums_.sizes) {
    const int h = top > 0 ? static_cast<int>(s.seasonIncome * kTallestSize / top) : 0;
    const bool best = s.stadium == stadiums_.bestStadium;
    const bool current = s.stadium == stadiums_.currentStadium;
    const zardi::Color color = best ? kBest : current ? kCurrent : kBar;
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    const int left = SizeLeft(s.stadium);
    if (h > 0) canvas.Rectangle(left, kPlotBottom - h, left + 2, kPlotBottom);
    // A bar two pixels wide is easily lost among its neighbours: the marked ones get a tag.
    if (best || current)
      canvas.Rectangle(left - 2, kPlotBottom - h - kTagHeight, left + 4, kPlotBottom - h - 1);
  }
  canvas.SetBrushColor(clWhite);
  for (int size = 20; size <= kLargestStadium; size += 20) {
    canvas.TextOut(SizeLeft(size) - 8, kPlotBottom + 3, IntToStr(size));
  }
  canvas.TextOut(SizeLeft(kSmallestStadium) - 4, kPlotBottom + 3, "тыс.");
  DrawLegend(canvas, kCurrent, "сейчас");
}

void TForm6::ShowStadiumReadout() {
  if (!readStadium_) {
    Label5->SetCaption("Наведите мышь на график: доход при любом стадионе");
    return;
  }
  const StadiumSize& s = stadiums_.sizes[static_cast<size_t>(*readStadium_ - kSmallestStadium)];
  Label5->SetCaption("Стадион на " + IntToStr(s.stadium) + " тыс.: доход за сезон " +
                     IntToStr(s.seasonIncome));
}

void TForm6::Image2MouseMove(Control*, int x, int) {
  readStadium_ = SizeAt(x);
  ShowStadiumReadout();
}

void TForm6::DrawCurve(const PriceAdvice& advice) {
  Canvas& canvas = Image1->Canvas();
  BlankPlot(canvas, kCurveWidth, kCurveHeight);
  long long top = 0;
  for (const PricePoint& p : advice.prices) top = std::max(top, p.income);
  for (const PricePoint& p : advice.prices) {
    const int h = top > 0 ? static_cast<int>(p.income * kTallestPrice / top) : 0;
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
  DrawLegend(canvas, kSellout, "полный стадион");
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
