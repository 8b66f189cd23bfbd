#pragma once

#include <cstdint>
#include <string>

#include "season/season.h"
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

  // --- match header row
  tk::Label* Label11 = nullptr;
  tk::Edit* Edit10 = nullptr;
  tk::UpDown* UpDown6 = nullptr;
  tk::CheckBox* CheckBox7 = nullptr;
  tk::Label* Label12 = nullptr;
  tk::Label* Label45 = nullptr;
  tk::Edit* Edit17 = nullptr;
  tk::UpDown* UpDown4 = nullptr;
  tk::Label* Label13 = nullptr;

  // --- manual input group
  tk::GroupBox* GroupBox1 = nullptr;
  tk::ComboBox* ComboBox1 = nullptr;
  tk::Edit* Edit9 = nullptr;
  tk::Label* Label5 = nullptr;
  tk::Label* Label6 = nullptr;
  tk::Label* Label7 = nullptr;
  tk::Label* Label8 = nullptr;
  tk::Edit* Edit1 = nullptr;
  tk::UpDown* UpDown1 = nullptr;
  tk::Edit* Edit3 = nullptr;
  tk::Edit* Edit5 = nullptr;
  tk::Edit* Edit7 = nullptr;
  tk::Edit* Edit2 = nullptr;
  tk::UpDown* UpDown2 = nullptr;
  tk::Edit* Edit4 = nullptr;
  tk::Edit* Edit6 = nullptr;
  tk::Edit* Edit8 = nullptr;
  tk::Label* Label2 = nullptr;
  tk::CheckBox* CheckBox1 = nullptr;
  tk::CheckBox* CheckBox2 = nullptr;
  tk::CheckBox* CheckBox3 = nullptr;
  tk::CheckBox* CheckBox4 = nullptr;
  tk::CheckBox* CheckBox5 = nullptr;
  tk::Edit* Edit11 = nullptr;
  tk::Edit* Edit12 = nullptr;
  tk::Edit* Edit13 = nullptr;
  tk::Edit* Edit14 = nullptr;
  tk::Edit* Edit15 = nullptr;
  tk::Label* Label1 = nullptr;
  tk::ComboBox* ComboBox2 = nullptr;
  tk::Label* Label3 = nullptr;
  tk::ComboBox* ComboBox3 = nullptr;
  tk::Label* Label4 = nullptr;
  tk::ComboBox* ComboBox4 = nullptr;
  tk::Label* Label9 = nullptr;
  tk::Edit* Edit16 = nullptr;
  tk::UpDown* UpDown3 = nullptr;
  tk::Label* Label10 = nullptr;
  tk::ComboBox* ComboBox5 = nullptr;
  tk::Label* Label14 = nullptr;
  tk::ComboBox* ComboBox6 = nullptr;
  tk::Label* Label15 = nullptr;
  tk::ComboBox* ComboBox7 = nullptr;
  tk::Label* Label16 = nullptr;
  tk::ComboBox* ComboBox8 = nullptr;

  // --- match details, forecast and commands
  tk::Label* Label17 = nullptr;
  tk::ComboBox* ComboBox11 = nullptr;
  tk::Label* Label21 = nullptr;
  tk::ComboBox* ComboBox9 = nullptr;
  tk::Label* Label18 = nullptr;
  tk::ComboBox* ComboBox10 = nullptr;
  tk::Label* Label43 = nullptr;
  tk::Edit* Edit45 = nullptr;
  tk::CheckBox* CheckBox6 = nullptr;
  tk::Label* Label20 = nullptr;
  tk::Edit* Edit19 = nullptr;
  tk::Label* Label50 = nullptr;
  tk::Label* Label44 = nullptr;
  tk::Label* Label19 = nullptr;
  tk::Edit* Edit18 = nullptr;
  tk::UpDown* UpDown5 = nullptr;
  tk::Label* Label42 = nullptr;
  tk::Label* Label40 = nullptr;
  tk::Label* Label41 = nullptr;
  tk::Button* Button1 = nullptr;
  tk::Edit* Edit41 = nullptr;
  tk::Edit* Edit42 = nullptr;
  tk::Label* Label38 = nullptr;
  tk::Edit* Edit43 = nullptr;
  tk::Edit* Edit44 = nullptr;
  tk::Label* Label39 = nullptr;
  tk::Button* Button7 = nullptr;
  tk::ProgressBar* ProgressBar1 = nullptr;
  tk::WebView* CppWebBrowser1 = nullptr;
  tk::Button* Button3 = nullptr;
  tk::Button* Button4 = nullptr;
  tk::Button* Button5 = nullptr;
  tk::Button* Button2 = nullptr;

  // --- chart panel
  tk::Panel* Panel2 = nullptr;
  tk::Image* Image1 = nullptr;
  tk::Label* Label46 = nullptr;
  tk::Label* Label51 = nullptr;
  tk::Label* Label47 = nullptr;
  tk::Label* Label52 = nullptr;
  tk::Label* Label53 = nullptr;
  tk::Image* Image2 = nullptr;
  tk::Label* Label48 = nullptr;
  tk::Label* Label56 = nullptr;
  tk::Label* Label49 = nullptr;
  tk::Label* Label57 = nullptr;

  // --- coefficient panel: Edit21..Edit40 show K1..K20, Edit46 K21
  tk::Panel* Panel1 = nullptr;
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
  tk::Edit* Edit21 = nullptr;
  tk::Edit* Edit22 = nullptr;
  tk::Edit* Edit23 = nullptr;
  tk::Edit* Edit24 = nullptr;
  tk::Edit* Edit25 = nullptr;
  tk::Edit* Edit46 = nullptr;
  tk::Edit* Edit26 = nullptr;
  tk::Edit* Edit27 = nullptr;
  tk::Edit* Edit28 = nullptr;
  tk::Edit* Edit29 = nullptr;
  tk::Edit* Edit30 = nullptr;
  tk::Edit* Edit31 = nullptr;
  tk::Edit* Edit32 = nullptr;
  tk::Edit* Edit33 = nullptr;
  tk::Edit* Edit34 = nullptr;
  tk::Edit* Edit35 = nullptr;
  tk::Edit* Edit36 = nullptr;
  tk::Edit* Edit37 = nullptr;
  tk::Edit* Edit38 = nullptr;
  tk::Edit* Edit39 = nullptr;
  tk::Edit* Edit40 = nullptr;
  tk::Button* Button6 = nullptr;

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

 private:
  void BuildHeaderRow();
  void BuildManualInputGroup();
  void BuildDetailsAndCommands();
  void BuildChartPanel();
  void BuildCoefficientPanel();
  void BuildDialogs();
};

}  // namespace zardi::ui
