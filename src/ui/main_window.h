#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/charts.h"
#include "season/season.h"
#include "site/staging.h"
#include "toolkit/application.h"
#include "ui/program.h"

namespace zardi::ui {

// The main window: every match field, the forecast, the charts, the file buttons and the
// collect command. It owns the season and the values that live for the whole run; the other
// windows reach them through it. Controls keep their numbered names.
class TForm1 : public tk::Form {
 public:
  TForm1(tk::Application& app, const ProgramSettings& settings);

  // --- what lives for the whole run
  ProgramSettings settings;
  Season season;
  // 0: the next activation opens the team setup dialog.
  int32_t SetupShown = 0;
  bool ExpertMode = false;
  // What was last confirmed in the password dialog.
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
  tk::Label* Label11 = nullptr;       // "Матч №"
  tk::Edit* Edit10 = nullptr;         // match selector: the 1-based number of the shown match
  tk::UpDown* UpDown6 = nullptr;      // steps the match selector, 1..MatchCount
  tk::CheckBox* CheckBox7 = nullptr;  // Skip of the shown match
  tk::Label* Label12 = nullptr;
  tk::Label* Label45 = nullptr;   // MatchCount
  tk::Edit* Edit17 = nullptr;     // the season number
  tk::UpDown* UpDown4 = nullptr;  // steps Edit17 (disabled)
  tk::Label* Label13 = nullptr;

  // --- manual input group
  tk::GroupBox* GroupBox1 = nullptr;  // manual input; enabled = manual mode, disabled = auto mode
  tk::ComboBox* ComboBox1 = nullptr;  // Division (disabled; set from the header)
  tk::Edit* Edit9 = nullptr;          // LeagueSS14
  tk::Label* Label5 = nullptr;        // "Место в Ч"; a double click asks for the expert code
  tk::Label* Label6 = nullptr;
  tk::Label* Label7 = nullptr;
  tk::Label* Label8 = nullptr;
  tk::Edit* Edit1 = nullptr;      // OwnPlace, shown by UpDown1
  tk::UpDown* UpDown1 = nullptr;  // steps OwnPlace
  tk::Edit* Edit3 = nullptr;      // TeamName (disabled)
  tk::Edit* Edit5 = nullptr;      // OwnSS14
  tk::Edit* Edit7 = nullptr;      // OwnSZ17
  tk::Edit* Edit2 = nullptr;      // OpponentPlace, shown by UpDown2
  tk::UpDown* UpDown2 = nullptr;  // steps OpponentPlace
  tk::Edit* Edit4 = nullptr;      // OpponentName
  tk::Edit* Edit6 = nullptr;      // OpponentSS14
  tk::Edit* Edit8 = nullptr;      // OpponentSZ17
  tk::Label* Label2 = nullptr;
  tk::CheckBox* CheckBox1 = nullptr;  // AtHome of the last game
  tk::CheckBox* CheckBox2 = nullptr;  // AtHome of the 2nd game before
  tk::CheckBox* CheckBox3 = nullptr;  // AtHome of the 3rd
  tk::CheckBox* CheckBox4 = nullptr;  // AtHome of the 4th
  tk::CheckBox* CheckBox5 = nullptr;  // AtHome of the 5th
  tk::Edit* Edit11 = nullptr;         // score "%d:%d" of the last game
  tk::Edit* Edit12 = nullptr;         // score of the 2nd game before
  tk::Edit* Edit13 = nullptr;         // score of the 3rd
  tk::Edit* Edit14 = nullptr;         // score of the 4th
  tk::Edit* Edit15 = nullptr;         // score of the 5th
  tk::Label* Label1 = nullptr;
  tk::ComboBox* ComboBox2 = nullptr;  // LastHomeResult
  tk::Label* Label3 = nullptr;
  tk::ComboBox* ComboBox3 = nullptr;  // LastHomePressing
  tk::Label* Label4 = nullptr;
  tk::ComboBox* ComboBox4 = nullptr;  // LastHomeFormation
  tk::Label* Label9 = nullptr;
  tk::Edit* Edit16 = nullptr;     // Stadium (thousands), shown by UpDown3
  tk::UpDown* UpDown3 = nullptr;  // steps Stadium
  tk::Label* Label10 = nullptr;
  tk::ComboBox* ComboBox5 = nullptr;  // OpponentSuccess
  tk::Label* Label14 = nullptr;
  tk::ComboBox* ComboBox6 = nullptr;  // Marketing
  tk::Label* Label15 = nullptr;
  tk::ComboBox* ComboBox7 = nullptr;  // FanClub
  tk::Label* Label16 = nullptr;
  tk::ComboBox* ComboBox8 = nullptr;  // GuestFanClub

  // --- match details, forecast and commands
  tk::Label* Label17 = nullptr;
  tk::ComboBox* ComboBox11 = nullptr;  // Tournament
  tk::Label* Label21 = nullptr;
  tk::ComboBox* ComboBox9 = nullptr;  // Weather (disabled)
  tk::Label* Label18 = nullptr;
  tk::ComboBox* ComboBox10 = nullptr;  // Status
  tk::Label* Label43 = nullptr;
  tk::Edit* Edit45 = nullptr;         // FairPlayCount
  tk::CheckBox* CheckBox6 = nullptr;  // skip Intertoto defeats when collecting
  tk::Label* Label20 = nullptr;
  tk::Edit* Edit19 = nullptr;  // the calibration constant (K9 of every match)
  tk::Label* Label50 = nullptr;
  tk::Label* Label44 = nullptr;  // attendance ratio, green above 1
  tk::Label* Label19 = nullptr;
  tk::Edit* Edit18 = nullptr;     // Price, shown by UpDown5
  tk::UpDown* UpDown5 = nullptr;  // steps Price
  tk::Label* Label42 = nullptr;
  tk::Label* Label40 = nullptr;
  tk::Label* Label41 = nullptr;
  tk::Button* Button1 = nullptr;  // switches manual / auto mode
  tk::Edit* Edit41 = nullptr;     // forecast attendance (rounded down)
  tk::Edit* Edit42 = nullptr;     // actual Attendance; its hint names the maximum
  tk::Label* Label38 = nullptr;
  tk::Edit* Edit43 = nullptr;  // forecast income
  tk::Edit* Edit44 = nullptr;  // actual income
  tk::Label* Label39 = nullptr;
  tk::Button* Button7 = nullptr;  // "Собрать данные": collect the match from the site
  tk::ProgressBar* ProgressBar1 = nullptr;  // in Button7's place while collecting
  tk::WebView* CppWebBrowser1 = nullptr;    // loads the site pages of a collection
  tk::Button* Button3 = nullptr;            // "Загрузить"
  tk::Button* Button4 = nullptr;            // "Добавить": a new match
  tk::Button* Button5 = nullptr;            // "Сохранить"
  tk::Button* Button2 = nullptr;            // "HTML": the season report

  // --- chart panel
  tk::Panel* Panel2 = nullptr;
  tk::Image* Image1 = nullptr;  // chart: attendance without K4 and K9 against price
  tk::Label* Label46 = nullptr;
  tk::Label* Label51 = nullptr;  // readout beside "КФ49:"
  tk::Label* Label47 = nullptr;
  tk::Label* Label52 = nullptr;  // readout beside "Доход:"
  tk::Label* Label53 = nullptr;  // readout line of the charts
  tk::Image* Image2 = nullptr;   // chart: income against price
  tk::Label* Label48 = nullptr;
  tk::Label* Label56 = nullptr;  // readout beside "Цена:"
  tk::Label* Label49 = nullptr;
  tk::Label* Label57 = nullptr;  // readout beside "Зрит/КФ49:"

  // --- coefficient panel: Edit21..Edit40 show K1..K20, Edit46 K21
  tk::Panel* Panel1 = nullptr;  // coefficient panel, shown with the developer marker
  tk::Label* Label22 = nullptr;
  tk::Label* Label23 = nullptr;
  tk::Label* Label24 = nullptr;
  tk::Label* Label25 = nullptr;
  tk::Label* Label26 = nullptr;
  tk::Label* Label27 = nullptr;
  tk::Label* Label28 = nullptr;
  tk::Label* Label29 = nullptr;
  tk::Label* Label30 = nullptr;
  tk::Label* Label31 = nullptr;
  tk::Label* Label32 = nullptr;
  tk::Label* Label33 = nullptr;
  tk::Label* Label34 = nullptr;
  tk::Label* Label35 = nullptr;
  tk::Label* Label36 = nullptr;
  tk::Label* Label37 = nullptr;
  tk::Edit* Edit21 = nullptr;     // K1
  tk::Edit* Edit22 = nullptr;     // K2
  tk::Edit* Edit23 = nullptr;     // K3
  tk::Edit* Edit24 = nullptr;     // K4
  tk::Edit* Edit25 = nullptr;     // K5
  tk::Edit* Edit46 = nullptr;     // K21
  tk::Edit* Edit26 = nullptr;     // K6
  tk::Edit* Edit27 = nullptr;     // K7
  tk::Edit* Edit28 = nullptr;     // K8
  tk::Edit* Edit29 = nullptr;     // K9
  tk::Edit* Edit30 = nullptr;     // K10
  tk::Edit* Edit31 = nullptr;     // K11
  tk::Edit* Edit32 = nullptr;     // K12
  tk::Edit* Edit33 = nullptr;     // K13
  tk::Edit* Edit34 = nullptr;     // K14
  tk::Edit* Edit35 = nullptr;     // K15
  tk::Edit* Edit36 = nullptr;     // K16
  tk::Edit* Edit37 = nullptr;     // K17
  tk::Edit* Edit38 = nullptr;     // K18
  tk::Edit* Edit39 = nullptr;     // K19
  tk::Edit* Edit40 = nullptr;     // K20
  tk::Button* Button6 = nullptr;  // "v.1.", does nothing

  // --- dialogs
  tk::FileDialog* OpenDialog1 = nullptr;
  tk::FileDialog* SaveDialog1 = nullptr;

  // Event handlers. Virtual so that a test can see which one an event runs; several controls
  // share one (the sender tells them apart).
  virtual void FormCreate(tk::Control* sender);
  virtual void FormActivate(tk::Control* sender);
  virtual void FormDestroy(tk::Control* sender);
  virtual void Edit10Change(tk::Control* sender);
  virtual void CheckBox7Click(tk::Control* sender);
  virtual void Edit9Exit(tk::Control* sender);
  virtual void Label5DblClick(tk::Control* sender);
  virtual void Edit1Change(tk::Control* sender);
  virtual void Edit5Exit(tk::Control* sender);
  virtual void Edit7Exit(tk::Control* sender);  // Edit7 and Edit8
  virtual void Edit2Change(tk::Control* sender);
  virtual void Edit4Exit(tk::Control* sender);
  virtual void Edit6Exit(tk::Control* sender);
  virtual void CheckBox1Click(tk::Control* sender);
  virtual void CheckBox2Click(tk::Control* sender);
  virtual void CheckBox3Click(tk::Control* sender);
  virtual void CheckBox4Click(tk::Control* sender);
  virtual void CheckBox5Click(tk::Control* sender);
  virtual void Edit11Exit(tk::Control* sender);  // Edit11..Edit15
  virtual void ComboBox2Change(tk::Control* sender);
  virtual void ComboBox3Change(tk::Control* sender);
  virtual void ComboBox4Change(tk::Control* sender);
  virtual void Edit16Change(tk::Control* sender);
  virtual void ComboBox5Change(tk::Control* sender);
  virtual void ComboBox6Change(tk::Control* sender);
  virtual void ComboBox7Change(tk::Control* sender);  // ComboBox7 and ComboBox8
  virtual void ComboBox11Change(tk::Control* sender);
  virtual void ComboBox10Change(tk::Control* sender);
  virtual void Edit45Exit(tk::Control* sender);
  virtual void Edit19Change(tk::Control* sender);
  virtual void Edit18Change(tk::Control* sender);
  virtual void Button1Click(tk::Control* sender);
  virtual void Edit41Change(tk::Control* sender);
  virtual void Edit42Change(tk::Control* sender);
  virtual void Edit42Exit(tk::Control* sender);
  virtual void Button7Click(tk::Control* sender);
  virtual void Button3Click(tk::Control* sender);
  virtual void Button4Click(tk::Control* sender);
  virtual void Button5Click(tk::Control* sender);
  virtual void Button2Click(tk::Control* sender);
  virtual void Image1Click(tk::Control* sender);  // Image1 and Image2
  virtual void Image1MouseMove(tk::Control* sender, int x, int y);
  virtual void Image2MouseMove(tk::Control* sender, int x, int y);
  virtual void Button6Click(tk::Control* sender);
  // Opens the price adviser (also F9).
  virtual void Label19DblClick(tk::Control* sender);

  // The forecast of match i (0-based): slot 0 of its row from K1..K21, its floor in Edit41 and,
  // when that is positive, the ratio of Edit42's attendance to it in Label44.
  void UpdateForecast(int i);
  // Loads the season file named by SeasonPath; a bad header is reported and empties the path.
  // True when a season was loaded.
  bool LoadIntoWindow();

  // --- loading a named season file
  // Loads `path` as the load button does once its dialog has named the file; true when a season
  // was loaded.
  bool LoadSeasonFrom(const std::string& path);
  // The season file the program was started with: loaded as by the load button, except that a
  // file that cannot be read is said in a message box and, like a rejected one, leaves the
  // season and the path of the memo as they were.
  void OpenSeasonAtStart(const std::string& path);

  // The shown match, 0-based: the selector's position minus 1.
  int CurrentMatch() const;
  TMatchRecord& CurrentRecord();
  TCoefficientRow& CurrentRow();
  // Stadium * 1200: the most spectators the shown match can have.
  int AttendanceMaximum() const;

 private:
  // The chart and expert parts of the window are built separately; these are where the rest of
  // the window calls into them.
  void DrawCharts(int selected);
  void ShowIncomeReadout(int i);
  void ShowPriceReadout(int i);
  void FactorBreakdown(int i);
  // The price adviser, when it is open, shows the current match anew.
  void FollowInAdviser();
  std::string SummaryLine(int i) const;

  // Number texts in the user's decimal separator.
  std::string RealText(long double value) const;
  long double ReadReal(tk::Edit& edit) const;
  // An empty edit first gets `fallback` (which runs its change handler), as the classic window
  // did before converting.
  void FillIfEmpty(tk::Edit& edit, const char* fallback);
  // The coefficient panel's edit of Kk (k = 1..21).
  tk::Edit& CoefficientEdit(int k) const;
  // Stores Kk of the current row and shows it in the panel.
  void SetCoefficient(int k, long double value);
  void ShowIncome();
  void PickedField(const tk::ComboBox& box, int8_t TMatchRecord::*field, int k,
                   long double (*factor)(int));
  // ShowMatch's two ways of filling the window.
  void ShowStoredMatch(int i);
  void FillNewMatch(int i, int source);
  void ShowScores(const TMatchRecord& m);
  // The five games' controls, the newest first.
  std::array<tk::CheckBox*, 5> HomeBoxes() const;
  std::array<tk::Edit*, 5> ScoreEdits() const;
  void SetInputMode(bool manual);
  void AfterSeasonLoaded();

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
  site::TScrapeStaging Staging;

 private:
  // Asks for the opponent and reads the site's pages into Staging; false when the collection
  // stopped there (the user's cancel, a page that did not come), and the match stays as it was.
  bool CollectPages();
  // Staging into match `target` and its controls, the closing message and the recalculation.
  void ShowCollected(int target);
  void EndCollection();
};

}  // namespace zardi::ui
