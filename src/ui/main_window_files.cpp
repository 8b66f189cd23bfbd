// The season's life in the window: start-up, the developer marker, activation (and the team
// setup dialog of a first run), loading, saving and shutdown.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "files/file_io.h"
#include "model/forecast.h"
#include "season/memo.h"
#include "season/next_season.h"
#include "season/season_file.h"
#include "text/convert.h"
#include "text/cp1251.h"
#include "ui/file_reason_text.h"
#include "ui/main_window.h"
#include "ui/team_setup_dialog.h"

namespace zardi {
namespace {

constexpr const char* kMarkerFileName = "vm";
// Saves of another program that keep coming between a save's check and its lock: after so many
// the save gives up and says so.
constexpr int kSaveAttempts = 8;
constexpr const char* kFormatWarning = "Внимание!!! Не совпадает формат файла. Загрузка прервана.";

// The marker unlocks the coefficient panel when its first four bytes are the developer code;
// what follows them does not matter.
bool MarkerMatches(const std::filesystem::path& folder, const std::string& code) {
  std::string bytes;
  if (ReadFileWhole(folder / kMarkerFileName, bytes, nullptr, 4) != ReadResult::Read) return false;
  const std::string expected = Utf8ToCp1251(code);
  return expected.size() == 4 && bytes.compare(0, 4, expected) == 0;
}

}  // namespace

void TForm1::FormCreate(Control*) {
  season.ResetCoefficients();
  if (MarkerMatches(settings.startDir, settings.developerCode)) {
    SetWidth(642);
    Panel1->SetVisible(true);
  }
  ReadMemo(season, settings.startDir);
  const std::string startDir = Utf8FromPath(settings.startDir);
  SaveDialog1->SetInitialDir(startDir);
  OpenDialog1->SetInitialDir(startDir);
  const bool loaded = LoadIntoWindow() == LoadResult::Loaded;
  Label45->SetCaption(IntToStr(season.Header.MatchCount));
  UpDown6->SetMax(season.Header.MatchCount);
  if (!loaded) {
    ComboBox1->SetItemIndex(season.Header.Division);
    // The initial season's constant, not the text the window was built with: what is shown is
    // what the forecasts use and what a save stores.
    Edit19->SetText(IntToStr(season.Header.Constant));
  }
  ShowSeasonHeader();
  UpDown6->SetPosition(season.Header.MatchCount);
  // Without a season the initial one's match is shown too: the window never shows a value that
  // the record does not hold.
  Edit19Change(Edit19);
  Edit10Change(Edit10);
  KeepSeason();
  OnCloseQuery = [this] { return MayDropChanges(); };
  // Whatever the user does may change the season; the caption follows after each event.
  App().OnEventHandled = [this] { ShowFileState(); };
  // The window is created in manual mode; the program always starts in auto mode.
  Button1Click(Button1);
  ShowFileState();
}

LoadResult TForm1::LoadIntoWindow(std::string* reason) {
  LoadNotifications notify;
  notify.HeaderAccepted = [this] {
    // Setting the constant runs its handler with the previous season's coefficients; whatever it
    // computes is recomputed after the load. A bad attendance text makes it fail here, and again,
    // visibly, when the load's own recalculation runs, so the load itself is not cut short.
    try {
      Edit19->SetText(IntToStr(season.Header.Constant));
    } catch (const EConvertError&) {
    }
  };
  notify.RecordRead = [this](int i) { RecalcMatch(season, i); };
  std::string read;
  notify.FileRead = [&read](const std::string& bytes) { read = bytes; };
  const LoadResult result = LoadSeason(season, notify, reason);
  switch (result) {
    case LoadResult::Loaded:
      StampFile(season.SeasonPath, read);
      // With the coefficient panel shown, the team setup dialog comes up after every load.
      SetupShown = Panel1->Visible() ? 0 : 1;
      break;
    case LoadResult::FormatError:
      // The rejected file changed nothing in memory; only the path goes, so that the memo
      // written at exit names no file (a load the user chose puts back the path of the season
      // still shown).
      App().MessageDlg(kFormatWarning, MsgIcon::Warning, {ModalResult::Ok});
      season.SeasonPath.clear();
      break;
    case LoadResult::NotOpened:
      break;
  }
  return result;
}

void TForm1::FormActivate(Control*) {
  if (SetupShown == 0) {
    SetupShown = 1;
    if (TForm3* setup = dialogs_.teamSetup) {
      setup->ShowHeader();
      setup->Show();
    }
  }
  // How the team setup dialog's values reach this window: it writes the header, and coming back
  // here copies the header into the controls.
  ComboBox1->SetItemIndex(season.Header.Division);
  Edit3->SetText(TextOf(season.Header.TeamName));
  ShowSeasonHeader();
}

void TForm1::ShowSeasonHeader() {
  CheckBox6->SetChecked(season.Header.SkipIntertoto != 0);
  UpDown4->SetPosition(season.Header.Season);
}

void TForm1::Button3Click(Control*) {
  // The question comes before the dialog, so that a cancelled dialog leaves everything as it was.
  if (!MayDropChanges()) return;
  if (!OpenDialog1->Execute()) return;
  LoadSeasonFrom(OpenDialog1->FileName());
}

// --- loading a named season file: the load button, and the file the program is started with
bool TForm1::LoadSeasonFrom(const std::string& path) {
  // A file that is not loaded leaves the season, its file and so the memo as they were.
  const std::string before = season.SeasonPath;
  season.SeasonPath = path;
  std::string reason;
  switch (LoadIntoWindow(&reason)) {
    case LoadResult::Loaded:
      break;
    case LoadResult::NotOpened:
      App().MessageDlg(
          "Не удалось открыть файл сезона \"" + path + "\": " + RussianFileReason(reason) + ".",
          MsgIcon::Error, {ModalResult::Ok});
      season.SeasonPath = before;
      return false;
    case LoadResult::FormatError:
      season.SeasonPath = before;
      return false;
  }
  const int count = season.Header.MatchCount;
  UpDown6->SetMax(count);
  Label45->SetCaption(IntToStr(count));
  ComboBox1->SetItemIndex(season.Header.Division);
  ShowSeasonHeader();
  UpDown6->SetPosition(count);
  Edit19Change(Edit19);
  Edit10Change(Edit10);
  // The charts are drawn only for three matches or more; those of the season before go.
  if (count <= 2) BlankCharts();
  KeepSeason();
  return true;
}

void TForm1::OpenSeasonAtStart(const std::string& path) {
  // A file manager names a file it has just seen, so a failure is rare; the window then goes on
  // with the season it remembered.
  LoadSeasonFrom(path);
  ShowFileState();
}

void TForm1::Button9Click(Control*) {
  if (!MayDropChanges()) return;
  TForm3* setup = dialogs_.teamSetup;
  if (setup == nullptr) return;
  askedSeason_ = SeasonFileBytes(season);
  // The dialog is open already: the next activation must not fill it with this season again.
  SetupShown = 1;
  setup->ShowNextSeason(NextSeasonHeader(season.Header));
}

bool TForm1::StartSeason(const TSeasonHeader& header) {
  // The window stays usable while the dialog is open; changes made since the question are asked
  // about again.
  if (SeasonFileBytes(season) != askedSeason_ && !MayDropChanges()) return false;
  // The dialog sets the team; the constant is the one the manager tuned, as it stands now.
  TSeasonHeader next = header;
  next.Constant = season.Header.Constant;
  StartNextSeason(season, next);
  RecalcMatch(season, 0);
  Edit19->SetText(IntToStr(season.Header.Constant));
  UpDown6->SetMax(1);
  Label45->SetCaption("1");
  ComboBox1->SetItemIndex(season.Header.Division);
  Edit3->SetText(TextOf(season.Header.TeamName));
  ShowSeasonHeader();
  UpDown6->SetPosition(1);
  Edit19Change(Edit19);
  Edit10Change(Edit10);
  BlankCharts();
  // No file yet: "Сохранить" asks for one. The memo still names the season before until then.
  stampedPath_.clear();
  stamp_ = FileStamp{};
  newSeason_ = true;
  KeepSeason();
  ShowFileState();
  return true;
}

void TForm1::Button5Click(Control*) { Save(); }

void TForm1::Button8Click(Control*) { SaveAs(); }

bool TForm1::Save() {
  if (stampedPath_.empty()) return SaveAs();
  return SaveTo(stampedPath_);
}

bool TForm1::SaveAs() {
  // The dialog starts at the season's own file, so that a save under another name starts from it.
  if (!stampedPath_.empty()) {
    const std::filesystem::path own = PathFromUtf8(stampedPath_);
    SaveDialog1->SetInitialDir(Utf8FromPath(own.parent_path()));
    SaveDialog1->SetFileName(Utf8FromPath(own.filename()));
  } else {
    SaveDialog1->SetInitialDir(Utf8FromPath(settings.startDir));
    SaveDialog1->SetFileName("");
  }
  if (!SaveDialog1->Execute()) return false;
  std::string path = SaveDialog1->FileName();
  // The open dialog lists season files by their extension; a name typed without one would be
  // saved where it could not be found again. The dialog asked about the name as typed, so the
  // file the extension makes is asked about here.
  if (PathFromUtf8(path).extension().empty()) {
    path += ".kom";
    std::error_code ec;
    if (std::filesystem::exists(PathFromUtf8(path), ec) && !IsSeasonFile(path) &&
        App().MessageDlg("Файл \"" + Utf8FromPath(PathFromUtf8(path).filename()) +
                             "\" уже существует. Заменить его?",
                         MsgIcon::Warning,
                         {ModalResult::Yes, ModalResult::No}) != ModalResult::Yes) {
      return false;
    }
  }
  return SaveTo(path);
}

bool TForm1::SaveTo(const std::string& path) {
  // A failed save keeps the old file, the season and its path as they were; the user can try
  // another place. The check is made again under the save's lock: when another program saved the
  // file between the check and the lock, the check (and so the question) comes again.
  std::string reason;
  SaveResult result = SaveResult::Changed;
  for (int attempt = 0; attempt < kSaveAttempts && result == SaveResult::Changed; ++attempt) {
    FileStamp seen;
    if (!MayOverwrite(path, seen)) return false;
    result = SaveSeason(season, path, &reason, [&path, &seen] {
      return CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1) == seen;
    });
  }
  switch (result) {
    case SaveResult::Saved:
      KeepSeason();
      StampFile(path, SeasonFileBytes(season));
      return true;
    case SaveResult::NotCreated:
    case SaveResult::Changed:
      App().MessageDlg(
          "Не удалось сохранить сезон в файл \"" + path + "\": " + RussianWriteReason(reason) + ".",
          MsgIcon::Error, {ModalResult::Ok});
      break;
    case SaveResult::Refused:
      // Such a file could not be loaded again; nothing is written.
      App().MessageDlg(
          "Сезон не сохранён в файл \"" + path + "\": " + RussianWriteReason(reason) + ".",
          MsgIcon::Error, {ModalResult::Ok});
      break;
  }
  return false;
}

void TForm1::StampFile(const std::string& path, const std::string& bytes) {
  stampedPath_ = path;
  stamp_ = StampOf(PathFromUtf8(path), bytes);
}

bool TForm1::IsSeasonFile(const std::string& path) const {
  if (stampedPath_.empty()) return false;
  std::error_code ec;
  return path == stampedPath_ ||
         std::filesystem::equivalent(PathFromUtf8(path), PathFromUtf8(stampedPath_), ec);
}

bool TForm1::MayOverwrite(const std::string& path, FileStamp& seen) {
  seen = CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1);
  if (!IsSeasonFile(path)) return true;
  if (seen == stamp_) return true;
  return App().MessageDlg("Файл \"" + path +
                              "\" изменён другой программой после загрузки. "
                              "Перезаписать?",
                          MsgIcon::Warning,
                          {ModalResult::Yes, ModalResult::No}) == ModalResult::Yes;
}

bool TForm1::SeasonChanged() const { return SeasonFileBytes(season) != keptSeason_; }

void TForm1::KeepSeason() { keptSeason_ = SeasonFileBytes(season); }

bool TForm1::MayDropChanges() {
  if (!SeasonChanged()) return true;
  const std::string question = stampedPath_.empty()
                                   ? std::string("Сохранить изменения в новом сезоне?")
                                   : "Сохранить изменения в сезоне \"" + stampedPath_ + "\"?";
  switch (App().MessageDlg(question, MsgIcon::Confirmation,
                           {ModalResult::Yes, ModalResult::No, ModalResult::Cancel})) {
    case ModalResult::Yes:
      return Save();
    case ModalResult::No:
      return true;
    default:
      return false;
  }
}

void TForm1::ShowFileState() {
  const bool changed = SeasonChanged();
  if (stampedPath_.empty() && !changed && !newSeason_) {
    SetCaption(kMainWindowCaption);
    return;
  }
  const std::string name = stampedPath_.empty()
                               ? std::string("Новый сезон")
                               : Utf8FromPath(PathFromUtf8(stampedPath_).filename());
  SetCaption((changed ? "*" : "") + name + " — " + kMainWindowCaption);
}

void TForm1::FormDestroy(Control*) {
  // The season itself is saved only on the user's command; the memo names it for the next start.
  std::string reason;
  if (!WriteMemo(season, &reason)) {
    std::cerr << "zardi-ticket: cannot write " << season.MemoPath << ": " << reason << '\n';
    App().SetExitCode(1);
  }
}

}  // namespace zardi
