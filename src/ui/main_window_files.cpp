// The season's life in the window: start-up, the developer marker, activation (and the team
// setup dialog of a first run), loading, saving and shutdown.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "files/file_io.h"
#include "model/forecast.h"
#include "season/memo.h"
#include "season/season_file.h"
#include "text/convert.h"
#include "text/cp1251.h"
#include "ui/main_window.h"
#include "ui/team_setup_dialog.h"

namespace zardi {
namespace {

constexpr const char* kMarkerFileName = "vm";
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
  const bool loaded = LoadIntoWindow();
  Label45->SetCaption(IntToStr(season.Header.MatchCount));
  UpDown6->SetMax(season.Header.MatchCount);
  if (!loaded) ComboBox1->SetItemIndex(season.Header.Division);
  UpDown6->SetPosition(season.Header.MatchCount);
  // Without a season the initial one's match is shown too: the window never shows a value that
  // the record does not hold.
  Edit19Change(Edit19);
  Edit10Change(Edit10);
  KeepSeason();
  OnCloseQuery = [this] { return MayDropChanges(); };
  // The window is created in manual mode; the program always starts in auto mode.
  Button1Click(Button1);
}

bool TForm1::LoadIntoWindow() {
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
  switch (LoadSeason(season, notify)) {
    case LoadResult::Loaded:
      StampFile(season.SeasonPath, read);
      // With the coefficient panel shown, the team setup dialog comes up after every load.
      SetupShown = Panel1->Visible() ? 0 : 1;
      return true;
    case LoadResult::FormatError:
      // The rejected file changed nothing in memory; only the path goes, so that the memo
      // written at exit names no file.
      App().MessageDlg(kFormatWarning, MsgIcon::Warning, {ModalResult::Ok});
      season.SeasonPath.clear();
      return false;
    case LoadResult::NotOpened:
      break;
  }
  return false;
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
  const TSeasonHeader& h = season.Header;
  ComboBox1->SetItemIndex(h.Division);
  Edit3->SetText(TextOf(h.TeamName));
  CheckBox6->SetChecked(h.SkipIntertoto != 0);
  UpDown4->SetPosition(h.Season);
}

void TForm1::Button3Click(Control*) {
  // Cancelling loads the current file again, dropping unsaved changes (with none, nothing
  // happens); either way the user is asked about them first.
  const bool chosen = OpenDialog1->Execute();
  const std::string path = chosen ? OpenDialog1->FileName() : season.SeasonPath;
  if (path.empty() || !MayDropChanges()) return;
  LoadSeasonFrom(path);
}

// --- loading a named season file: the load button, and the file the program is started with
bool TForm1::LoadSeasonFrom(const std::string& path) {
  season.SeasonPath = path;
  if (!LoadIntoWindow()) return false;
  const int count = season.Header.MatchCount;
  UpDown6->SetMax(count);
  Label45->SetCaption(IntToStr(count));
  ComboBox1->SetItemIndex(season.Header.Division);
  UpDown6->SetPosition(count);
  Edit19Change(Edit19);
  Edit10Change(Edit10);
  // The charts are drawn only for three matches or more; those of the season before go.
  if (count <= 2) BlankCharts();
  KeepSeason();
  return true;
}

void TForm1::OpenSeasonAtStart(const std::string& path) {
  // A file manager names a file it has just seen, so this is rare; the window then goes on with
  // the season it remembered.
  const std::string remembered = season.SeasonPath;
  std::string bytes, reason;
  if (ReadFileWhole(PathFromUtf8(path), bytes, &reason, 1) != ReadResult::Read) {
    App().MessageDlg("Не удалось открыть файл сезона \"" + path + "\": " + reason + ".",
                     MsgIcon::Error, {ModalResult::Ok});
    return;
  }
  if (!LoadSeasonFrom(path)) season.SeasonPath = remembered;
}

void TForm1::Button5Click(Control*) { SaveWithDialog(); }

bool TForm1::SaveWithDialog() {
  if (!SaveDialog1->Execute()) return false;
  std::string path = SaveDialog1->FileName();
  // The open dialog lists season files by their extension; a name typed without one would be
  // saved where it could not be found again.
  if (PathFromUtf8(path).extension().empty()) path += ".kom";
  // A failed save keeps the old file, the season and its path as they were; the user can try
  // another place.
  if (!MayOverwrite(path)) return false;
  std::string reason;
  switch (SaveSeason(season, path, &reason)) {
    case SaveResult::Saved:
      KeepSeason();
      StampFile(path, SeasonFileBytes(season));
      return true;
    case SaveResult::NotCreated:
      App().MessageDlg("Не удалось сохранить сезон в файл \"" + path + "\": " + reason + ".",
                       MsgIcon::Error, {ModalResult::Ok});
      break;
    case SaveResult::Refused:
      // Such a file could not be loaded again; nothing is written.
      App().MessageDlg("Сезон не сохранён в файл \"" + path + "\": " + reason + ".", MsgIcon::Error,
                       {ModalResult::Ok});
      break;
  }
  return false;
}

void TForm1::StampFile(const std::string& path, const std::string& bytes) {
  stampedPath_ = path;
  stamp_ = StampOf(PathFromUtf8(path), bytes);
}

bool TForm1::MayOverwrite(const std::string& path) {
  if (stampedPath_.empty()) return true;
  std::error_code ec;
  const bool same = path == stampedPath_ ||
                    std::filesystem::equivalent(PathFromUtf8(path), PathFromUtf8(stampedPath_), ec);
  if (!same) return true;
  if (CurrentStamp(PathFromUtf8(path), kMaxSeasonFileSize + 1) == stamp_) return true;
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
  const std::string question = season.SeasonPath.empty()
                                   ? std::string("Сохранить изменения в новом сезоне?")
                                   : "Сохранить изменения в сезоне \"" + season.SeasonPath + "\"?";
  switch (App().MessageDlg(question, MsgIcon::Confirmation,
                           {ModalResult::Yes, ModalResult::No, ModalResult::Cancel})) {
    case ModalResult::Yes:
      return SaveWithDialog();
    case ModalResult::No:
      return true;
    default:
      return false;
  }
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
