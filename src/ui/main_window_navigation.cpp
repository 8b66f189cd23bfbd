// Moving between matches and showing one: the selector, adding a match, the skip box and the
// switch between manual and auto input.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "model/forecast.h"
#include "text/convert.h"
#include "ui/main_window.h"

namespace zardi {

// ShowMatch. Filling the controls runs the field handlers of every edit, up-down and check box
// whose shown value changes; they store the shown values back and recompute what they govern.
void TForm1::Edit10Change(Control*) {
  const int i = CurrentMatch();
  // Every match shows what it holds: only "Добавить" fills a match as a new one, so what the user
  // typed into an incomplete match stays when it is shown again.
  ShowStoredMatch(i);
  // The actual income follows the attendance's and the price's changes; a match whose values
  // the controls already showed changed neither, so it is shown here.
  ShowIncome();
  const TCoefficientRow& row = season.Coefficients[static_cast<size_t>(i)];
  for (int k = 1; k <= 21; ++k) CoefficientEdit(k).SetText(RealText(row[static_cast<size_t>(k)]));
  UpdateForecast(i);
  ShowIncomeReadout(i);
  ShowPriceReadout(i);
  FollowInAdviser();
}

std::array<CheckBox*, 5> TForm1::HomeBoxes() const {
  return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
}

std::array<Edit*, 5> TForm1::ScoreEdits() const { return {Edit11, Edit12, Edit13, Edit14, Edit15}; }

void TForm1::ShowScores(const TMatchRecord& m) {
  const auto scores = ScoreEdits();
  for (int j = 0; j < 5; ++j) {
    const TRecentGame& g = m.RecentGames[j];
    scores[j]->SetColor(g.GoalsFor > g.GoalsAgainst   ? clHighlight
                        : g.GoalsFor < g.GoalsAgainst ? clFuchsia
                                                      : clWindow);
    scores[j]->SetText(IntToStr(g.GoalsFor) + ":" + IntToStr(g.GoalsAgainst));
  }
}

void TForm1::ShowStoredMatch(int i) {
  // A value its control cannot show (a price 0, a stadium 0, a place 0 of a record never filled)
  // is stored as the control shows it, so that the record, the forecast and the window agree.
  const bool fitted = FitToControls(season.Matches[static_cast<size_t>(i)]);
  // The handlers that run below write into the same record, so read it afresh each time.
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  Edit3->SetText(TextOf(season.Header.TeamName));
  UpDown1->SetPosition(m.OwnPlace);
  Edit5->SetText(RealText(m.OwnSS14));
  Edit7->SetText(RealText(m.OwnSZ17));
  Edit4->SetText(TextOf(m.OpponentName));
  UpDown2->SetPosition(m.OpponentPlace);
  Edit6->SetText(RealText(m.OpponentSS14));
  Edit8->SetText(RealText(m.OpponentSZ17));
  Edit9->SetText(RealText(m.LeagueSS14));
  ComboBox2->SetItemIndex(m.LastHomeResult);
  ComboBox3->SetItemIndex(m.LastHomePressing);
  ShowScores(m);
  const auto homes = HomeBoxes();
  for (int j = 0; j < 5; ++j) homes[j]->SetChecked(m.RecentGames[j].AtHome != 0);
  ComboBox9->SetItemIndex(m.Weather);
  UpDown5->SetPosition(m.Price);
  ComboBox11->SetItemIndex(m.Tournament);
  ComboBox5->SetItemIndex(m.OpponentSuccess);
  UpDown3->SetPosition(m.Stadium);
  ComboBox4->SetItemIndex(m.LastHomeFormation);
  ComboBox6->SetItemIndex(m.Marketing);
  ComboBox7->SetItemIndex(m.FanClub);
  ComboBox8->SetItemIndex(m.GuestFanClub);
  ComboBox10->SetItemIndex(m.Status);
  Edit45->SetText(IntToStr(m.FairPlayCount));
  Edit42->SetText(IntToStr(m.Attendance));
  CheckBox7->SetChecked(m.Skip != 0);
  if (fitted || season.Header.MatchCount == 1) RecalcMatch(season, i);
}

bool TForm1::FitToControls(TMatchRecord& m) const {
  bool fitted = false;
  const auto fit = [&fitted](const UpDown& control, auto& field) {
    const int lo = std::min(control.Min(), control.Max());
    const int hi = std::max(control.Min(), control.Max());
    const int shown = std::clamp(static_cast<int>(field), lo, hi);
    if (shown != static_cast<int>(field)) {
      field = static_cast<std::remove_reference_t<decltype(field)>>(shown);
      fitted = true;
    }
  };
  fit(*UpDown1, m.OwnPlace);
  fit(*UpDown2, m.OpponentPlace);
  fit(*UpDown5, m.Price);
  fit(*UpDown3, m.Stadium);
  return fitted;
}

void TForm1::Button4Click(Control*) {
  TSeasonHeader& h = season.Header;
  // A press that cannot add says why, so that the user knows what to do.
  if (h.MatchCount >= kMaxMatches) {
    App().MessageDlg(
        "Матч не добавлен: в сезоне может быть не больше " + IntToStr(kMaxMatches) + " матчей.",
        MsgIcon::Information, {ModalResult::Ok});
    return;
  }
  const TMatchRecord& last = season.Matches[static_cast<size_t>(h.MatchCount - 1)];
  if (!IsComplete(last)) {
    std::string missing;
    for (const auto& [value, what] :
         {std::pair{last.OwnSS14, "своей команды"}, std::pair{last.OpponentSS14, "соперника"},
          std::pair{last.LeagueSS14, "всей лиги"}}) {
      if (value == 0.0) missing += (missing.empty() ? "" : ", ") + std::string(what);
    }
    App().MessageDlg("Матч не добавлен: сначала заполните у матча " + IntToStr(h.MatchCount) +
                         " СС-14 " + missing + ".",
                     MsgIcon::Information, {ModalResult::Ok});
    return;
  }
  const auto added = static_cast<size_t>(h.MatchCount);
  season.Matches[added] = MatchAfter(season.Matches[added - 1]);
  ++h.MatchCount;
  RecalcMatch(season, static_cast<int>(added));
  UpDown6->SetMax(h.MatchCount);
  UpDown6->SetPosition(h.MatchCount);
  Label45->SetCaption(IntToStr(h.MatchCount));
}

// A skipped match counts neither for the fitted constant nor for the stadium: the adviser follows.
void TForm1::CheckBox7Click(Control*) {
  CurrentRecord().Skip = CheckBox7->Checked() ? 1 : 0;
  FollowInAdviser();
}

void TForm1::SetInputMode(bool manual) {
  GroupBox1->SetEnabled(manual);
  if (manual) {
    GroupBox1->SetCaption("Ручной");
    Button1->SetCaption("Авто");
    Button1->SetHint("Перейти на АВТОматический режим забора  данных с сайта.");
  } else {
    GroupBox1->SetCaption("АВТО");
    Button1->SetCaption("Ручной");
    Button1->SetHint(
        "Только для опытных пользователей программы!!! Переход на ручной ввод данных!");
  }
  CheckBox6->SetEnabled(!manual);
  Button7->SetEnabled(!manual);
}

// The mode is the group box's enabled state; each press turns it over.
void TForm1::Button1Click(Control*) { SetInputMode(!GroupBox1->Enabled()); }

// "v.1." on the coefficient panel has never done anything.
void TForm1::Button6Click(Control*) {}

}  // namespace zardi
