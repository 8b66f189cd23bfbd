// Expert mode: a double click on "Место в Ч" asks for the access code; while the mode is on, a sign
// below the buttons says so, and its opening and every price change show the additive estimate
// of the attendance, labelled, as the attendance field's hint.
#include "access/access_code.h"
#include "model/factor_breakdown.h"
#include "text/convert.h"
#include "ui/main_window.h"
#include "ui/password_dialog.h"

namespace zardi {

void TForm1::Label5DblClick(Control*) {
  TForm5* dialog = dialogs_.password;
  const bool confirmed = dialog != nullptr && dialog->ShowModal() == ModalResult::Ok;
  // Checked once; the run keeps no copy of what was typed.
  std::string typed;
  typed.swap(TypedPassword);
  if (!confirmed) return;
  const std::string hash =
      settings.currentCodeHash ? settings.currentCodeHash() : settings.expertCodeHash;
  // Without a code set, no typed text opens the mode.
  ExpertMode = AccessCodeMatches(typed, hash);
  Label58->SetVisible(ExpertMode);
  if (ExpertMode) {
    // The estimate at once, not only after the next price change.
    FactorBreakdown(CurrentMatch());
    return;
  }
  Edit42->SetHint("Max. " + IntToStr(AttendanceMaximumAt(UpDown3->Position())));
  std::string why = "Неверный код доступа.";
  if (hash.empty()) {
    why = "Код доступа не задан: его задаёт команда zardi-ticket set-access-code.";
  } else if (!CanCheckAccessCodeHash(hash)) {
    // A code set by another build (Argon2 has no Windows system implementation) is not a
    // wrong code: the user has to set it again here.
    const std::string form = AccessCodeHashForm(hash);
    why = "Код доступа сохранён в форме " +
          (form.empty() ? std::string("без имени") : "«" + form + "»") +
          ", которую эта сборка программы не проверяет: задайте код заново командой "
          "zardi-ticket set-access-code.";
  }
  App().MessageDlg(why, MsgIcon::Error, {ModalResult::Ok});
}

void TForm1::FactorBreakdown(int i) {
  Edit42->SetHint("Аддитивная оценка: " + RealText(FactorBreakdownOf(season, i).Estimate));
}

}  // namespace zardi
