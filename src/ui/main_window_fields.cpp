// Editing the shown match: every input of the attendance model stores its value into the current
// record, recomputes the coefficients that depend on it and updates the forecast. The change
// handlers of edits and check boxes also run when the program sets those controls (showing a
// match), and then store the same values back; combo-box changes and exits come from the user
// only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/club_factors.h"
#include "model/forecast.h"
#include "model/match_factors.h"
#include "text/convert.h"
#include "text/score.h"
#include "text/utf8.h"
#include "ui/main_window.h"

namespace zardi {

// --- shared by the handlers

int TForm1::CurrentMatch() const { return UpDown6->Position() - 1; }

TMatchRecord& TForm1::CurrentRecord() {
  return season.Matches[static_cast<size_t>(CurrentMatch())];
}

TCoefficientRow& TForm1::CurrentRow() {
  return season.Coefficients[static_cast<size_t>(CurrentMatch())];
}

int TForm1::AttendanceMaximum() const {
  return AttendanceMaximumAt(season.Matches[static_cast<size_t>(CurrentMatch())].Stadium);
}

std::string TForm1::RealText(long double value) const {
  return FloatToStr(value, settings.decimalSeparator);
}

long double TForm1::ReadReal(Edit& edit) const {
  const std::string& text = edit.Text();
  const char separator = settings.decimalSeparator;
  const char other = separator == ',' ? '.' : ',';
  // A point typed under a comma locale (or a comma under a point one) means the same number; the
  // edit keeps what was typed, and a text that is no number either way is told as typed.
  if (text.find(other) != std::string::npos && text.find(separator) == std::string::npos) {
    std::string meant = text;
    std::replace(meant.begin(), meant.end(), other, separator);
    try {
      return StrToFloat(meant, separator);
    } catch (const EConvertError&) {
    }
  }
  return StrToFloat(text, separator);
}

void TForm1::FillIfEmpty(Edit& edit, const char* fallback) {
  if (edit.Text().empty()) edit.SetText(fallback);
}

Edit& TForm1::CoefficientEdit(int k) const {
  Edit* const panel[] = {Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27,
                         Edit28, Edit29, Edit30, Edit31, Edit32, Edit33, Edit34,
                         Edit35, Edit36, Edit37, Edit38, Edit39, Edit40, Edit46};
  return *panel[k - 1];
}

void TForm1::SetCoefficient(int k, long double value) {
  double& slot = CurrentRow()[static_cast<size_t>(k)];
  slot = static_cast<double>(value);
  CoefficientEdit(k).SetText(RealText(slot));
}

// The record's fields are 32-bit; the product wraps as the 32-bit multiplication it always was.
void TForm1::ShowIncome() {
  const TMatchRecord& m = CurrentRecord();
  const auto income = static_cast<int32_t>(static_cast<uint32_t>(m.Attendance) *
                                           static_cast<uint32_t>(static_cast<int32_t>(m.Price)));
  Edit44->SetText(IntToStr(income));
}

void TForm1::UpdateForecast(int i) {
  // The attendance comes from the edit, not the record: a bad text there stops every update.
  const int actual = StrToInt(Edit42->Text());
  const double product = UpdateForecastSlot(season, i);
  Edit41->SetText(RealText(std::floor(static_cast<long double>(product))));
  const std::string& shown = Edit41->Text();
  if (shown.empty() || shown[0] < '1' || shown[0] > '9') return;
  const long double ratio = static_cast<long double>(actual) / product;
  Label44->SetFontColor(ratio > 1.0L ? clGreen : clRed);
  Label44->SetText(RealText(AttendanceRatio(actual, product)));
}

void TForm1::Edit19Change(Control*) {
  // Every key typed changes the text: one on the way to a number ("", "-", "1x" being mended)
  // applies nothing and says nothing; the exit judges what the user left there.
  const std::optional<int> constant = ParseInt(Edit19->Text());
  if (!constant) return;
  season.Header.Constant = *constant;
  for (int i = 0; i < kMatchSlots; ++i) {
    season.Coefficients[static_cast<size_t>(i)][9] = season.Header.Constant;
    UpdateForecast(i);
  }
  Edit29->SetText(RealText(CurrentRow()[9]));
  UpdateForecast(CurrentMatch());
  FollowInAdviser();
}

void TForm1::Edit19Exit(Control*) {
  // "1" runs the change handler, which applies it; a text that is no whole number is told, and
  // the failed exit keeps the focus here for the user to mend it.
  FillIfEmpty(*Edit19, "1");
  StrToInt(Edit19->Text());
}

// --- places

void TForm1::Edit1Change(Control*) {
  const int place = UpDown1->Position();
  const int division = season.Header.Division;
  CurrentRecord().OwnPlace = place;
  SetCoefficient(16, WeakClubFairPlayFactor(place, division));
  SetCoefficient(19, PromotionBonusFactor(place, division));
  SetCoefficient(15, StrongClubFairPlayFactor(place, UpDown2->Position(), division));
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit2Change(Control*) {
  const int place = UpDown2->Position();
  CurrentRecord().OpponentPlace = place;
  SetCoefficient(15, StrongClubFairPlayFactor(UpDown1->Position(), place, season.Header.Division));
  UpdateForecast(CurrentMatch());
}

// --- strength figures. Each formula reads the other edits' texts anew, so a bad text in one of
// them stops the handler after what it stored before.

void TForm1::Edit5Exit(Control*) {
  FillIfEmpty(*Edit5, "0");
  CurrentRecord().OwnSS14 = static_cast<double>(ReadReal(*Edit5));
  SetCoefficient(13, HostStrengthFactor(static_cast<double>(ReadReal(*Edit5)),
                                        static_cast<double>(ReadReal(*Edit6))));
  Edit7Exit(Edit7);
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit6Exit(Control*) {
  FillIfEmpty(*Edit6, "0");
  CurrentRecord().OpponentSS14 = static_cast<double>(ReadReal(*Edit6));
  Edit5Exit(Edit5);
  Edit9Exit(Edit9);
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit7Exit(Control*) {
  FillIfEmpty(*Edit7, "0");
  CurrentRecord().OwnSZ17 = static_cast<double>(ReadReal(*Edit7));
  FillIfEmpty(*Edit8, "0");
  CurrentRecord().OpponentSZ17 = static_cast<double>(ReadReal(*Edit8));
  SetCoefficient(
      18, StarFactor(static_cast<double>(ReadReal(*Edit7)), static_cast<double>(ReadReal(*Edit8)),
                     static_cast<double>(ReadReal(*Edit5)), static_cast<double>(ReadReal(*Edit6))));
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit9Exit(Control*) {
  FillIfEmpty(*Edit9, "0");
  CurrentRecord().LeagueSS14 = static_cast<double>(ReadReal(*Edit9));
  SetCoefficient(14, LeagueStrengthFactor(static_cast<double>(ReadReal(*Edit6)),
                                          static_cast<double>(ReadReal(*Edit9))));
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit4Exit(Control*) {
  FillIfEmpty(*Edit4, "0");
  // The edit admits 49 characters; the program never sets more, but the field must not spill
  // into the record's unused bytes if it ever did.
  StoreText(CurrentRecord().OpponentName, utf8::Prefix(Edit4->Text(), kNameMaxChars));
}

// --- the last five games

void TForm1::CheckBox1Click(Control*) {
  CurrentRecord().RecentGames[0].AtHome = CheckBox1->Checked();
}
void TForm1::CheckBox2Click(Control*) {
  CurrentRecord().RecentGames[1].AtHome = CheckBox2->Checked();
}
void TForm1::CheckBox3Click(Control*) {
  CurrentRecord().RecentGames[2].AtHome = CheckBox3->Checked();
}
void TForm1::CheckBox4Click(Control*) {
  CurrentRecord().RecentGames[3].AtHome = CheckBox4->Checked();
}
void TForm1::CheckBox5Click(Control*) {
  CurrentRecord().RecentGames[4].AtHome = CheckBox5->Checked();
}

void TForm1::Edit11Exit(Control*) {
  // Leaving any of the five rescans all of them; a malformed score keeps what it cannot read.
  const auto scores = ScoreEdits();
  TMatchRecord& m = CurrentRecord();
  for (int j = 0; j < 5; ++j) {
    ScanScore(scores[j]->Text(), m.RecentGames[j].GoalsFor, m.RecentGames[j].GoalsAgainst);
  }
  SetCoefficient(2, RecentResultsFactor(m.RecentGames));
  UpdateForecast(CurrentMatch());
}

// --- the last home match; a combo box's index keeps its low 8 bits in the record

// The common shape of a combo box that governs one coefficient alone: the index read from the
// control (not read back from the record) is both stored and used.
void TForm1::PickedField(const ComboBox& box, int8_t TMatchRecord::*field, int k,
                         long double (*factor)(int)) {
  const int index = box.ItemIndex();
  CurrentRecord().*field = static_cast<int8_t>(index);
  SetCoefficient(k, factor(index));
  UpdateForecast(CurrentMatch());
}

void TForm1::ComboBox2Change(Control*) {
  const int result = ComboBox2->ItemIndex();
  CurrentRecord().LastHomeResult = static_cast<int8_t>(result);
  SetCoefficient(1, LastHomeResultFactor(result));
  // The pressing's effect depends on the result just stored.
  SetCoefficient(20, PressingFactor(ComboBox3->ItemIndex(), CurrentRow()[1]));
  UpdateForecast(CurrentMatch());
}

void TForm1::ComboBox3Change(Control*) {
  const int pressing = ComboBox3->ItemIndex();
  CurrentRecord().LastHomePressing = static_cast<int8_t>(pressing);
  SetCoefficient(20, PressingFactor(pressing, CurrentRow()[1]));
  UpdateForecast(CurrentMatch());
}

void TForm1::ComboBox4Change(Control*) {
  PickedField(*ComboBox4, &TMatchRecord::LastHomeFormation, 10, FormationFactor);
}

// --- stadium, opponent, club levels

void TForm1::Edit16Change(Control*) {
  const int size = UpDown3->Position();
  TMatchRecord& m = CurrentRecord();
  m.Stadium = static_cast<uint8_t>(size);
  SetCoefficient(8, StadiumFactor(size));
  Edit42->SetHint("Max. " + IntToStr(AttendanceMaximum()));
  Edit42->SetText(IntToStr(m.Attendance));
  UpdateForecast(CurrentMatch());
}

void TForm1::ComboBox5Change(Control*) {
  PickedField(*ComboBox5, &TMatchRecord::OpponentSuccess, 7, OpponentSuccessFactor);
}

void TForm1::ComboBox6Change(Control*) {
  PickedField(*ComboBox6, &TMatchRecord::Marketing, 11, MarketingFactor);
}

void TForm1::ComboBox7Change(Control*) {
  const int own = ComboBox7->ItemIndex();
  const int guest = ComboBox8->ItemIndex();
  CurrentRecord().FanClub = static_cast<int8_t>(own);
  CurrentRecord().GuestFanClub = static_cast<int8_t>(guest);
  SetCoefficient(12, FanClubFactor(own, guest));
  UpdateForecast(CurrentMatch());
}

// --- the match itself

void TForm1::ComboBox11Change(Control*) {
  PickedField(*ComboBox11, &TMatchRecord::Tournament, 5, TournamentFactor);
}

void TForm1::ComboBox10Change(Control*) {
  PickedField(*ComboBox10, &TMatchRecord::Status, 17, StatusFactor);
}

void TForm1::Edit45Exit(Control*) {
  FillIfEmpty(*Edit45, "0");
  const int count = StrToInt(Edit45->Text());
  CurrentRecord().FairPlayCount = count;
  SetCoefficient(21, FairPlayPenaltyFactor(count));
  UpdateForecast(CurrentMatch());
}

void TForm1::Edit18Change(Control*) {
  const int price = UpDown5->Position();
  CurrentRecord().Price = static_cast<int8_t>(price);
  SetCoefficient(4, PriceFactor(price));
  ShowIncome();
  UpdateForecast(CurrentMatch());
  if (ExpertMode) FactorBreakdown(CurrentMatch());
}

// --- attendance, forecast and income

void TForm1::Edit42Exit(Control*) {
  FillIfEmpty(*Edit42, "0");
  const int maximum = AttendanceMaximum();
  if (StrToInt(Edit42->Text()) > maximum) Edit42->SetText(IntToStr(maximum));
  CurrentRecord().Attendance = StrToInt(Edit42->Text());
  ShowIncome();
  // The ratio follows the attendance at once.
  UpdateForecast(CurrentMatch());
  if (season.Header.MatchCount > 2) DrawCharts(CurrentMatch());
}

// The stored attendance, not the text being typed: the income follows once the exit stored it.
void TForm1::Edit42Change(Control*) { ShowIncome(); }

void TForm1::Edit41Change(Control*) {
  if (season.Header.MatchCount > 2) DrawCharts(CurrentMatch());
  // The forecast is the demand; the stadium holds at most its maximum, so the income does not
  // count more spectators than that.
  const long double demand = std::floor(static_cast<long double>(CurrentRow()[0]));
  const auto maximum = static_cast<long double>(AttendanceMaximum());
  const long double sold = std::isnan(demand) || demand < maximum ? demand : maximum;
  Edit43->SetText(RealText(sold * CurrentRecord().Price));
  FollowInAdviser();
}

}  // namespace zardi
