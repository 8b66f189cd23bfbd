#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/file_stamp.h"
#include "model/charts.h"
#include "season/season.h"
#include "season/season_file.h"
#include "site/staging.h"
#include "toolkit/application.h"
#include "ui/program.h"

namespace zardi {
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The main window's caption; with a season file or unsaved changes it follows their name.
inline constexpr const char* kMainWindowCaption = "ЗАРДИ - вычисление цены билета.";

// The main window: every match field, the forecast, the charts, the file buttons and the
// collect command. It owns the season and the values that live for the whole run; the other
// windows reach them through it. Controls keep their numbered names.
class TForm1 : public Form {
 public:
  TForm1(Application& app, const ProgramSettings& settings);

  // The windows it opens, created beside it and handed over by whoever created them.
  struct Dialogs {
    TForm2* reportViewer = nullptr;
    TForm3* teamSetup = nullptr;
    TForm4* opponentId = nullptr;
    TForm5* password = nullptr;
    TForm6* adviser = nullptr;
  };
  void SetDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }

  // --- what lives for the whole run
  ProgramSettings settings;
  Season season;
  // 0: the next activation opens the team setup dialog.
  int32_t SetupShown = 0;
  // The season file's bytes when the season was last loaded, saved or shown at the start.
  std::string keptSeason_;
  // The season as it was when the save question before a new season was answered.
  std::string askedSeason_;
  // A season made in the window that has no file yet: the caption says so even unchanged.
  bool newSeason_ = false;
  // The season file as it was when this window last loaded or saved it, so that a save does not
  // overwrite unseen what another program wrote there meanwhile.
  std::string stampedPath_;
  FileStamp stamp_;
  bool ExpertMode = false;
  // What was confirmed in the password dialog, until Label5DblClick checks it.
  std::string TypedPassword;
  // The opponent's club id last typed in the collect dialog; kept for the next collection.
  int32_t OpponentId = 0;
  // 0-based index of the match last shown by a chart readout; a chart click selects it.
  int32_t HoveredMatch = 0;
  // What the charts plotted at their last redraw; the readouts show these values, not the
  // records', until the next redraw.
  TChartPoints ChartPoints{};
  TChartRanges ChartRanges{};

  // --- match header row
  Label* Label11 = nullptr;       // "Матч №"
  Edit* Edit10 = nullptr;         // match selector: the 1-based number of the shown match
  UpDown* UpDown6 = nullptr;      // steps the match selector, 1..MatchCount
  CheckBox* CheckBox7 = nullptr;  // Skip of the shown match
  Label* Label12 = nullptr;
  Label* Label45 = nullptr;   // MatchCount
  Edit* Edit17 = nullptr;     // the season number
  UpDown* UpDown4 = nullptr;  // steps Edit17 (disabled)
  Label* Label13 = nullptr;

  // --- manual input group
  GroupBox* GroupBox1 = nullptr;  // manual input; enabled = manual mode, disabled = auto mode
  ComboBox* ComboBox1 = nullptr;  // Division (disabled; set from the header)
  Edit* Edit9 = nullptr;          // LeagueSS14
  Label* Label5 = nullptr;        // "Место в Ч"; a double click asks for the expert code
  Label* Label6 = nullptr;
  Label* Label7 = nullptr;
  Label* Label8 = nullptr;
  Edit* Edit1 = nullptr;      // OwnPlace, shown by UpDown1
  UpDown* UpDown1 = nullptr;  // steps OwnPlace
  Edit* Edit3 = nullptr;      // TeamName (disabled)
  Edit* Edit5 = nullptr;      // OwnSS14
  Edit* Edit7 = nullptr;      // OwnSZ17
  Edit* Edit2 = nullptr;      // OpponentPlace, shown by UpDown2
  UpDown* UpDown2 = nullptr;  // steps OpponentPlace
  Edit* Edit4 = nullptr;      // OpponentName
  Edit* Edit6 = nullptr;      // OpponentSS14
  Edit* Edit8 = nullptr;      // OpponentSZ17
  Label* Label2 = nullptr;
  CheckBox* CheckBox1 = nullptr;  // AtHome of the last game
  CheckBox* CheckBox2 = nullptr;  // AtHome of the 2nd game before
  CheckBox* CheckBox3 = nullptr;  // AtHome of the 3rd
  CheckBox* CheckBox4 = nullptr;  // AtHome of the 4th
  CheckBox* CheckBox5 = nullptr;  // AtHome of the 5th
  Edit* Edit11 = nullptr;         // score "%d:%d" of the last game
  Edit* Edit12 = nullptr;         // score of the 2nd game before
  Edit* Edit13 = nullptr;         // score of the 3rd
  Edit* Edit14 = nullptr;         // score of the 4th
  Edit* Edit15 = nullptr;         // score of the 5th
  Label* Label1 = nullptr;
  ComboBox* ComboBox2 = nullptr;  // LastHomeResult
  Label* Label3 = nullptr;
  ComboBox* ComboBox3 = nullptr;  // LastHomePressing
  Label* Label4 = nullptr;
  ComboBox* ComboBox4 = nullptr;  // LastHomeFormation
  Label* Label9 = nullptr;
  Edit* Edit16 = nullptr;     // Stadium (thousands), shown by UpDown3
  UpDown* UpDown3 = nullptr;  // steps Stadium
  Label* Label10 = nullptr;
  ComboBox* ComboBox5 = nullptr;  // OpponentSuccess
  Label* Label14 = nullptr;
  ComboBox* ComboBox6 = nullptr;  // Marketing
  Label* Label15 = nullptr;
  ComboBox* ComboBox7 = nullptr;  // FanClub
  Label* Label16 = nullptr;
  ComboBox* ComboBox8 = nullptr;  // GuestFanClub

  // --- match details, forecast and commands
  Label* Label17 = nullptr;
  ComboBox* ComboBox11 = nullptr;  // Tournament
  Label* Label21 = nullptr;
  ComboBox* ComboBox9 = nullptr;  // Weather (disabled)
  Label* Label18 = nullptr;
  ComboBox* ComboBox10 = nullptr;  // Status
  Label* Label43 = nullptr;
  Edit* Edit45 = nullptr;         // FairPlayCount
  CheckBox* CheckBox6 = nullptr;  // skip Intertoto defeats when collecting
  Label* Label20 = nullptr;
  Edit* Edit19 = nullptr;  // the calibration constant (K9 of every match)
  Label* Label50 = nullptr;
  Label* Label44 = nullptr;  // attendance ratio, green above 1
  Label* Label19 = nullptr;
  Edit* Edit18 = nullptr;     // Price, shown by UpDown5
  UpDown* UpDown5 = nullptr;  // steps Price
  Label* Label42 = nullptr;
  Label* Label40 = nullptr;
  Label* Label41 = nullptr;
  Button* Button1 = nullptr;  // switches manual / auto mode
  Edit* Edit41 = nullptr;     // forecast attendance (rounded down)
  Edit* Edit42 = nullptr;     // actual Attendance; its hint names the maximum
  Label* Label38 = nullptr;
  Edit* Edit43 = nullptr;  // forecast income
  Edit* Edit44 = nullptr;  // actual income
  Label* Label39 = nullptr;
  Button* Button7 = nullptr;  // "Собрать данные": collect the match from the site
  ProgressBar* ProgressBar1 = nullptr;  // in Button7's place while collecting
  WebView* CppWebBrowser1 = nullptr;    // loads the site pages of a collection
  Button* Button3 = nullptr;            // "Загрузить"
  Button* Button4 = nullptr;            // "Добавить": a new match
  Button* Button5 = nullptr;            // "Сохранить": into the season's own file
  Button* Button8 = nullptr;  // "…": "Сохранить как…", always through the dialog
  Button* Button2 = nullptr;  // "HTML": the season report
  Button* Button9 = nullptr;  // "+": the next season (Ctrl+Shift+N)

  // --- chart panel
  Panel* Panel2 = nullptr;
  Image* Image1 = nullptr;  // chart 1: income against КФ49, the forecast without K4 and K9
  Label* Label46 = nullptr;
  Label* Label51 = nullptr;  // readout beside "КФ49:"
  Label* Label47 = nullptr;
  Label* Label52 = nullptr;  // readout beside "Доход:"
  Label* Label53 = nullptr;  // readout line of the charts
  Image* Image2 = nullptr;   // chart 2: spectators per КФ49 against price
  Label* Label48 = nullptr;
  Label* Label56 = nullptr;  // readout beside "Цена:"
  Label* Label49 = nullptr;
  Label* Label57 = nullptr;  // readout beside "Зрит/КФ49:"
  Label* Label58 = nullptr;  // shown while the expert mode is on

  // --- coefficient panel: Edit21..Edit40 show K1..K20, Edit46 K21
  Panel* Panel1 = nullptr;  // coefficient panel, shown with the developer marker
  Label* Label22 = nullptr;
  Label* Label23 = nullptr;
  Label* Label24 = nullptr;
  Label* Label25 = nullptr;
  Label* Label26 = nullptr;
  Label* Label27 = nullptr;
  Label* Label28 = nullptr;
  Label* Label29 = nullptr;
  Label* Label30 = nullptr;
  Label* Label31 = nullptr;
  Label* Label32 = nullptr;
  Label* Label33 = nullptr;
  Label* Label34 = nullptr;
  Label* Label35 = nullptr;
  Label* Label36 = nullptr;
  Label* Label37 = nullptr;
  Edit* Edit21 = nullptr;     // K1
  Edit* Edit22 = nullptr;     // K2
  Edit* Edit23 = nullptr;     // K3
  Edit* Edit24 = nullptr;     // K4
  Edit* Edit25 = nullptr;     // K5
  Edit* Edit46 = nullptr;     // K21
  Edit* Edit26 = nullptr;     // K6
  Edit* Edit27 = nullptr;     // K7
  Edit* Edit28 = nullptr;     // K8
  Edit* Edit29 = nullptr;     // K9
  Edit* Edit30 = nullptr;     // K10
  Edit* Edit31 = nullptr;     // K11
  Edit* Edit32 = nullptr;     // K12
  Edit* Edit33 = nullptr;     // K13
  Edit* Edit34 = nullptr;     // K14
  Edit* Edit35 = nullptr;     // K15
  Edit* Edit36 = nullptr;     // K16
  Edit* Edit37 = nullptr;     // K17
  Edit* Edit38 = nullptr;     // K18
  Edit* Edit39 = nullptr;     // K19
  Edit* Edit40 = nullptr;     // K20
  Button* Button6 = nullptr;  // "v.1.", does nothing

  // --- dialogs
  FileDialog* OpenDialog1 = nullptr;
  FileDialog* SaveDialog1 = nullptr;

  // Event handlers. Virtual so that a test can see which one an event runs; several controls
  // share one (the sender tells them apart).
  virtual void FormCreate(Control* sender);
  virtual void FormActivate(Control* sender);
  virtual void FormDestroy(Control* sender);
  virtual void Edit10Change(Control* sender);
  virtual void CheckBox7Click(Control* sender);
  virtual void Edit9Exit(Control* sender);
  virtual void Label5DblClick(Control* sender);
  virtual void Edit1Change(Control* sender);
  virtual void Edit5Exit(Control* sender);
  virtual void Edit7Exit(Control* sender);  // Edit7 and Edit8
  virtual void Edit2Change(Control* sender);
  virtual void Edit4Exit(Control* sender);
  virtual void Edit6Exit(Control* sender);
  virtual void CheckBox1Click(Control* sender);
  virtual void CheckBox2Click(Control* sender);
  virtual void CheckBox3Click(Control* sender);
  virtual void CheckBox4Click(Control* sender);
  virtual void CheckBox5Click(Control* sender);
  virtual void Edit11Exit(Control* sender);  // Edit11..Edit15
  virtual void ComboBox2Change(Control* sender);
  virtual void ComboBox3Change(Control* sender);
  virtual void ComboBox4Change(Control* sender);
  virtual void Edit16Change(Control* sender);
  virtual void ComboBox5Change(Control* sender);
  virtual void ComboBox6Change(Control* sender);
  virtual void ComboBox7Change(Control* sender);  // ComboBox7 and ComboBox8
  virtual void ComboBox11Change(Control* sender);
  virtual void ComboBox10Change(Control* sender);
  virtual void Edit45Exit(Control* sender);
  virtual void Edit19Change(Control* sender);
  virtual void Edit19Exit(Control* sender);
  virtual void Edit18Change(Control* sender);
  virtual void Button1Click(Control* sender);
  virtual void Edit41Change(Control* sender);
  virtual void Edit42Change(Control* sender);
  virtual void Edit42Exit(Control* sender);
  virtual void Button7Click(Control* sender);
  virtual void Button3Click(Control* sender);
  virtual void Button4Click(Control* sender);
  virtual void Button5Click(Control* sender);
  virtual void Button8Click(Control* sender);
  virtual void Button2Click(Control* sender);
  virtual void Button9Click(Control* sender);
  virtual void Image1Click(Control* sender);  // Image1 and Image2
  virtual void Image1MouseMove(Control* sender, int x, int y);
  virtual void Image2MouseMove(Control* sender, int x, int y);
  virtual void Button6Click(Control* sender);
  // A shortcut of a button: its click, when the button takes one.
  void PressIfUsable(Button& button);
  // Opens the price adviser (also F9).
  virtual void Label19DblClick(Control* sender);

  // The forecast of match i (0-based): slot 0 of its row from K1..K21, its floor in Edit41 and,
  // when that is positive, the ratio of Edit42's attendance to it in Label44.
  void UpdateForecast(int i);
  // Loads the season file named by SeasonPath; a bad header is reported and empties the path.
  // *reason says why a file was not opened.
  LoadResult LoadIntoWindow(std::string* reason = nullptr);

  // --- loading a named season file
  // Loads `path` as the load button does once its dialog has named the file; true when a season
  // was loaded. A file that cannot be opened is said in a message box; that one and a rejected
  // one leave the season, its file and the memo's path as they were.
  bool LoadSeasonFrom(const std::string& path);

  // --- nothing lost without asking
  // Whether the season differs from what was last loaded, saved or shown at the start.
  bool SeasonChanged() const;
  // The season as it stands now counts as kept (after a load or a save).
  void KeepSeason();
  // Before something drops the season's unsaved changes: asks whether to save them first. True
  // when the caller may go on (no changes, "Нет", or "Да" and a save that worked).
  bool MayDropChanges();
  // "Сохранить": into the season's own file, or through the dialog for a season without one;
  // true when the season was saved.
  bool Save();
  // "Сохранить как…": the dialog, at the season's own file where it has one.
  bool SaveAs();
  bool SaveTo(const std::string& path);
  // The season's own file: the one it was last loaded from or saved to; empty for a season that
  // has none (the memo may still name a file that did not open).
  const std::string& SeasonFile() const { return stampedPath_; }
  bool IsSeasonFile(const std::string& path) const;
  // Whether `path` may be written: true unless it is the file this window loaded or saved and
  // another program changed it since, and the user says not to overwrite it. `seen` is the file
  // as the check found it, which the save checks again under its lock.
  bool MayOverwrite(const std::string& path, FileStamp& seen);
  // --- from one season to the next
  // The season after this one, with `header` from the team setup dialog: the constant kept, one
  // match, no file yet. False when the user kept the season after all (changes made while the
  // dialog was open, and "Отмена" or a save that failed).
  bool StartSeason(const TSeasonHeader& header);

  // The caption names the season's file and marks unsaved changes.
  void ShowFileState();
  void StampFile(const std::string& path, const std::string& bytes);
  // The season file the program was started with: loaded as by the load button.
  void OpenSeasonAtStart(const std::string& path);

  // The shown match, 0-based: the selector's position minus 1.
  int CurrentMatch() const;
  TMatchRecord& CurrentRecord();
  TCoefficientRow& CurrentRow();
  // The most spectators the shown match can have: AttendanceMaximumAt its stadium.
  int AttendanceMaximum() const;

 private:
  // The chart and expert parts of the window are built separately; these are where the rest of
  // the window calls into them.
  // Both charts white and the summary line empty: a season of fewer than three matches.
  void BlankCharts();
  void DrawCharts(int selected);
  void ShowIncomeReadout(int i);
  void ShowPriceReadout(int i);
  void FactorBreakdown(int i);
  // The price adviser, when it is open, shows the current match anew.
  void FollowInAdviser();
  // Match i's chart point for a readout, made current where no chart made it; also marks the
  // match as the one the readouts show and writes its summary line.
  const TChartPoint& ReadoutOf(int i);
  std::string SummaryLine(int i) const;

  // Number texts in the user's decimal separator.
  std::string RealText(long double value) const;
  long double ReadReal(Edit& edit) const;
  // An empty edit first gets `fallback` (which runs its change handler), as the classic window
  // did before converting.
  void FillIfEmpty(Edit& edit, const char* fallback);
  // The coefficient panel's edit of Kk (k = 1..21).
  Edit& CoefficientEdit(int k) const;
  // Stores Kk of the current row and shows it in the panel.
  void SetCoefficient(int k, long double value);
  void ShowIncome();
  void PickedField(const ComboBox& box, int8_t TMatchRecord::*field, int k,
                   long double (*factor)(int));
  // ShowMatch's two ways of filling the window.
  void ShowStoredMatch(int i);
  // Stores into `m` what the up-downs would show of it; true when anything changed.
  bool FitToControls(TMatchRecord& m) const;
  void ShowScores(const TMatchRecord& m);
  // The five games' controls, the newest first.
  std::array<CheckBox*, 5> HomeBoxes() const;
  std::array<Edit*, 5> ScoreEdits() const;
  void SetInputMode(bool manual);
  // The header's season number and skip-Intertoto flag, which only the header sets.
  void ShowSeasonHeader();

  void BuildHeaderRow();
  void BuildManualInputGroup();
  void BuildDetailsAndCommands();
  void BuildChartPanel();
  void BuildCoefficientPanel();
  void BuildDialogs();

  // --- the collect command (main_window_collect.cpp)
 public:
  // What the site's pages delivered; kept from one collection to the next, so a value a
  // collection does not reach is the one the last collection left.
  TScrapeStaging Staging;

 private:
  Dialogs dialogs_;
  // Asks for the opponent and reads the site's pages into Staging; false when the collection
  // stopped there (the user's cancel, a page that did not come), and the match stays as it was.
  bool CollectPages();
  // Staging into match `target` and its controls, the closing message and the recalculation.
  void ShowCollected(int target);
  class CollectionLock;
  void EndCollection();
};

}  // namespace zardi
