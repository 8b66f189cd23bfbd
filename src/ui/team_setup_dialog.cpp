#include "ui/team_setup_dialog.h"

#include "season/season_file.h"
#include "season/value_lists.h"
#include "text/convert.h"
#include "text/utf8.h"
#include "ui/layout_builder.h"
#include "ui/main_window.h"

namespace zardi {

TForm3::TForm3(Application& app, TForm1& form1) : Form(app, "Form3"), Form1(form1) {
  // Fixed, as its fields are; a view widens a dialog to its whole title in the title bar's font.
  SetBounds({324, 137, 160, 212});
  SetCaption("Заполните данные...");
  SetBorderStyle(BorderStyle::Dialog);
  // No close box: the dialog is left with its "Ok" button.
  SetSystemMenu(false);
  SetFont(WindowFont());

  LayoutBuilder window(*this, *this);

  Label1 = window.Label("Label1", {8, 8, 99, 13}, "Название команды");
  Edit1 = window.Edit("Edit1", {8, 24, 129, 21}, "", 49);
  Edit1->OnExit = Bind(this, &TForm3::Edit1Exit);

  Label2 = window.Label("Label2", {16, 52, 57, 13}, "id команды");
  Edit2 = window.Edit("Edit2", {80, 48, 41, 21}, "", 4);
  Edit2->OnExit = Bind(this, &TForm3::Edit2Exit);

  Label3 = window.Label("Label3", {16, 76, 51, 13}, "Дивизион");
  ComboBox1 = window.ComboBox("ComboBox1", {80, 72, 41, 21}, ShortDivisionNames(), 0);
  ComboBox1->OnChange = Bind(this, &TForm3::ComboBox1Change);

  Label4 = window.Label("Label4", {16, 100, 45, 13}, "Сезон №");
  Edit3 = window.Edit("Edit3", {72, 96, 33, 21}, "23", 3);
  Edit3->OnChange = Bind(this, &TForm3::Edit3Change);
  UpDown1 = window.UpDown("UpDown1", {105, 96, 16, 21}, *Edit3, 23, 100, 23);
  UpDown1->SetWrap(false);

  CheckBox1 = window.CheckBox("CheckBox1", {8, 122, 129, 17}, "Пропуск Интертото", true);
  CheckBox1->OnClick = Bind(this, &TForm3::CheckBox1Click);

  Button1 = window.Button("Button1", {32, 144, 75, 25}, "Ok");
  SetShownHint(*Button1, "Заполните необходимые данные и нажките 'OK'");
  Button1->OnClick = Bind(this, &TForm3::Button1Click);

  OnCreate = Bind(this, &TForm3::FormCreate);
}

void TForm3::FormCreate(Control*) { ShowHeader(); }

void TForm3::ShowHeader() {
  nextSeason_ = false;
  Fill(Form1.season.Header);
}

void TForm3::ShowNextSeason(const TSeasonHeader& next) {
  // The mode first: filling the controls runs their handlers, which must write into this header.
  next_ = next;
  nextSeason_ = true;
  Fill(next_);
  Show();
}

TSeasonHeader& TForm3::Header() { return nextSeason_ ? next_ : Form1.season.Header; }

void TForm3::Fill(const TSeasonHeader& from) {
  const TSeasonHeader header = from;
  ComboBox1->SetItemIndex(header.Division);
  Edit1->SetText(TextOf(header.TeamName));
  Edit2->SetText(IntToStr(header.TeamId));
  UpDown1->SetPosition(header.Season);
  CheckBox1->SetChecked(header.SkipIntertoto != 0);
}

void TForm3::Edit1Exit(Control*) {
  StoreText(Header().TeamName, utf8::Prefix(Edit1->Text(), kNameMaxChars));
}

void TForm3::Edit2Exit(Control*) {
  if (Edit2->Text().empty()) Edit2->SetText("1");
  TSeasonHeader& header = Header();
  const int id = StrToInt(Edit2->Text());
  // A season file holds no other id: one outside the range would make the saved season
  // unreadable.
  if (id < kTeamIdMin || id > kTeamIdMax) {
    Edit2->SetText(IntToStr(header.TeamId));
    App().MessageDlg("id команды должен быть от " + IntToStr(kTeamIdMin) + " до " +
                         IntToStr(kTeamIdMax) + "; оставлен прежний: " + IntToStr(header.TeamId) +
                         ".",
                     MsgIcon::Warning, {ModalResult::Ok});
    return;
  }
  header.TeamId = id;
}

void TForm3::ComboBox1Change(Control*) { Header().Division = ComboBox1->ItemIndex(); }

void TForm3::Edit3Change(Control*) { Header().Season = UpDown1->Position(); }

void TForm3::CheckBox1Click(Control*) { Header().SkipIntertoto = CheckBox1->Checked() ? 1 : 0; }

void TForm3::Button1Click(Control*) {
  if (nextSeason_) {
    // What is typed counts even where the focus has not left it yet.
    Edit1Exit(Edit1);
    Edit2Exit(Edit2);
    if (!Form1.StartSeason(next_)) return;
    nextSeason_ = false;
  }
  Close();
}

}  // namespace zardi
