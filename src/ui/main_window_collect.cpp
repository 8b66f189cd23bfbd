// The collect command: the selected match filled from the game site's pages in one click.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
  std::string text = "Сбор данных прерван: страница «" + failure.page + "» " +
                     (failure.noData ? "не содержит данных" : "не получена") + ".\n";
  if (!failure.url.empty()) text += failure.url + "\n";
  return text + failure.reason + ".\nДанные матча не изменены.";
}

}  // namespace

// While pages load the window handles its messages, but nothing may change which match is shown
// or the season itself: the collection fills the match it started on. The controls get their
// states back however the collection ends.
class TForm1::CollectionLock {
 public:
  explicit CollectionLock(TForm1& form) : form_(form) {
    for (Control* c :
         std::initializer_list<Control*>{form.UpDown6, form.Button3, form.Button4, form.Button5,
                                         form.Button8, form.Button9, form.Button1}) {
      was_.emplace_back(c, c->Enabled());
      c->SetEnabled(false);
    }
    // No second collection can start while this one waits for its pages.
    form.Button7->SetVisible(false);
    form.ProgressBar1->SetVisible(true);
  }
  ~CollectionLock() {
    for (const auto& [control, enabled] : was_) control->SetEnabled(enabled);
    form_.EndCollection();
  }
  CollectionLock(const CollectionLock&) = delete;
  CollectionLock& operator=(const CollectionLock&) = delete;

 private:
  TForm1& form_;
  std::vector<std::pair<Control*, bool>> was_;
};

void TForm1::Button7Click(Control*) {
  const int target = CurrentMatch();
  bool collected = false;
  {
    const CollectionLock lock(*this);
    collected = CollectPages();
  }
  if (collected) ShowCollected(target);
}

bool TForm1::CollectPages() {
  if (!settings.pageSource || settings.siteAddress.empty()) {
    App().MessageDlg(
        "Адрес сайта игры не задан, страницы загружать неоткуда.\n"
        "Задайте его настройкой site/address: zardi-ticket config site/address http://...",
        MsgIcon::Warning);
    return false;
  }
  TForm4* form4 = dialogs_.opponentId;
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
  // A value the record cannot hold would be stored as some other value.
  if (const auto problem = StagingOutOfRange(Staging, ids)) {
    app.MessageDlg("Сбор данных прерван: на странице «" + problem->page + "» " + problem->what +
                       ".\nДанные матча не изменены.",
                   MsgIcon::Error);
    return false;
  }
  return true;
}

// Into the record, then shown as any stored match: setting a control runs its handler, which
// stores the shown value back.
void TForm1::ShowCollected(int target) {
  TMatchRecord& m = season.Matches[static_cast<size_t>(target)];
  StoreStagingInRecord(Staging, m);
  ShowStoredMatch(target);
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
