// The collect command: the selected match filled from the game site's pages in one click.
#include <cstring>
#include <stdexcept>
#include <string>

#include "model/forecast.h"
#include "site/collect.h"
#include "text/convert.h"
#include "ui/main_window.h"
#include "ui/opponent_dialog.h"

namespace zardi {

namespace {

// Each line as it has always been, the third with its blank before the break.
constexpr const char* kCollected =
    "Закачка завершена!\n"
    "Проверьте закаченные данные.\n"
    "Внесите необходимые изменения, а также не забудьте \n"
    "сохранить в файл полученные значения для последующей работы.";

std::string FailureText(const PageFailure& failure) {
  std::string text = "Сбор данных прерван: страница «" + failure.page + "» не получена.\n";
  if (!failure.url.empty()) text += failure.url + "\n";
  return text + failure.reason + ".\nДанные матча не изменены.";
}

}  // namespace

void TForm1::Button7Click(Control*) {
  const int target = CurrentMatch();
  // No second collection can start while this one waits for its pages.
  Button7->SetVisible(false);
  ProgressBar1->SetVisible(true);
  try {
    if (CollectPages()) ShowCollected(target);
  } catch (...) {
    // A handler that failed on the way (a bad text in an edit, say) must not leave the
    // button hidden for good.
    EndCollection();
    throw;
  }
  EndCollection();
}

bool TForm1::CollectPages() {
  if (!settings.pageSource || settings.siteAddress.empty()) {
    App().MessageDlg(
        "Адрес сайта игры не задан, страницы загружать неоткуда.\n"
        "Задайте его настройкой site/address: zardi-ticket config site/address http://...",
        MsgIcon::Warning);
    return false;
  }
  auto* form4 = dynamic_cast<TForm4*>(App().FindForm("Form4"));
  if (form4 == nullptr) throw std::logic_error("the opponent id dialog has not been created");
  form4->SetActiveControl(form4->Edit1);
  form4->IdConfirmed = false;
  // A text that is not an id has been shown as the conversion error already; collecting for
  // the opponent of the last collection instead would fill the match with the wrong club.
  if (form4->ShowModal() != ModalResult::Ok || !form4->IdConfirmed) return false;

  SiteContext context;
  context.source = settings.pageSource.get();
  context.address = settings.siteAddress;
  context.timeoutSeconds = settings.siteTimeoutSeconds;
  Application& app = App();
  // The window stays usable while a page loads; closing it gives the collection up.
  context.whileLoading = [&app] {
    app.ProcessOneMessage();
    return !app.Terminated();
  };
  context.skipIntertotoDefeats = [this] { return CheckBox6->Checked(); };
  const CollectIds ids{season.Header.TeamId, OpponentId, season.Header.Season};
  const CollectOutcome outcome = CollectSitePages(
      context, ids, Staging, [this](int position) { ProgressBar1->SetPosition(position); });
  if (app.Terminated()) return false;
  if (!outcome.ok()) {
    app.MessageDlg(FailureText(*outcome.failure), MsgIcon::Error);
    return false;
  }
  return true;
}

// Into the record and its controls, in the order the controls' own handlers expect: setting an
// up-down or a check box runs its handler, which stores the shown value into the current record.
void TForm1::ShowCollected(int target) {
  TMatchRecord& m = season.Matches[static_cast<size_t>(target)];
  TMatchRecord collected = m;
  StoreStagingInRecord(Staging, collected);

  m.OwnPlace = collected.OwnPlace;
  UpDown1->SetPosition(m.OwnPlace);
  m.OpponentPlace = collected.OpponentPlace;
  UpDown2->SetPosition(m.OpponentPlace);
  std::memcpy(m.OpponentName, collected.OpponentName, sizeof m.OpponentName);
  Edit4->SetText(TextOf(m.OpponentName));
  m.OwnSS14 = collected.OwnSS14;
  Edit5->SetText(RealText(m.OwnSS14));
  m.OpponentSS14 = collected.OpponentSS14;
  Edit6->SetText(RealText(m.OpponentSS14));
  m.OwnSZ17 = collected.OwnSZ17;
  Edit7->SetText(RealText(m.OwnSZ17));
  m.OpponentSZ17 = collected.OpponentSZ17;
  Edit8->SetText(RealText(m.OpponentSZ17));
  m.LeagueSS14 = collected.LeagueSS14;
  Edit9->SetText(RealText(m.LeagueSS14));
  m.LastHomeResult = collected.LastHomeResult;
  m.LastHomePressing = collected.LastHomePressing;
  m.LastHomeFormation = collected.LastHomeFormation;
  ComboBox2->SetItemIndex(m.LastHomeResult);
  ComboBox3->SetItemIndex(m.LastHomePressing);
  ComboBox4->SetItemIndex(m.LastHomeFormation);

  for (int k = 0; k < 5; ++k) {
    m.RecentGames[k].AtHome = 0;
    m.RecentGames[k].GoalsFor = collected.RecentGames[k].GoalsFor;
    m.RecentGames[k].GoalsAgainst = collected.RecentGames[k].GoalsAgainst;
  }
  const auto homes = HomeBoxes();
  for (int k = 0; k < 5; ++k) {
    const bool home = collected.RecentGames[k].AtHome != 0;
    homes[k]->SetChecked(home);
    if (home) m.RecentGames[k].AtHome = 1;
  }
  const auto scores = ScoreEdits();
  for (int k = 0; k < 5; ++k) {
    scores[k]->SetText(IntToStr(m.RecentGames[k].GoalsFor) + ":" +
                       IntToStr(m.RecentGames[k].GoalsAgainst));
  }

  m.OpponentSuccess = collected.OpponentSuccess;
  ComboBox5->SetItemIndex(m.OpponentSuccess);
  m.Stadium = collected.Stadium;
  UpDown3->SetPosition(m.Stadium);
  m.Marketing = collected.Marketing;
  m.FanClub = collected.FanClub;
  m.GuestFanClub = collected.GuestFanClub;
  ComboBox6->SetItemIndex(m.Marketing);
  ComboBox7->SetItemIndex(m.FanClub);
  ComboBox8->SetItemIndex(m.GuestFanClub);

  App().MessageDlg(kCollected, MsgIcon::Information);
  RecalcMatch(season, target);
  Edit19Change(Edit19);
  Edit10Change(Edit10);
}

void TForm1::EndCollection() {
  ProgressBar1->SetVisible(false);
  Button7->SetVisible(true);
  SetActiveControl(Edit18);
}

}  // namespace zardi
