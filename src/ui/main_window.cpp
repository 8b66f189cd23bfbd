/*
 * Creates the main window's controls with their places, starting texts and hints, and binds their
 * events to TForm1's handlers. The constructor sets up the window itself, runs one build method
 * per area, then registers the shortcuts and the window's own events. A build method makes a
 * LayoutBuilder for its container and keeps the returned pointers in the form's members, through
 * which the rest of the class reaches the controls. Runs of like controls come from local tables
 * of pointers to members. The season is not read here, so the figures are only what the fields
 * hold until the program fills them.
 */
#include "ui/main_window.h"

#include <utility>

#include "season/value_lists.h"
#include "ui/layout_builder.h"

namespace zardi {

// The settings are copied into the window's own member, so a later change to the caller's object
// does not reach it. The pointers in dialogs_ stay null until SetDialogs hands the other windows
// over.
TForm1::TForm1(Application& app, const ProgramSettings& programSettings)
    : Form(app, "Form1"), settings(programSettings) {
  SetBounds({192, 122, 513, 518});
  SetCaption(kMainWindowCaption);
  // The charts and the coefficient panel are laid out for exactly this size.
  SetBorderStyle(BorderStyle::Single);
  SetColor(clBtnFace);
  // Controls take their font from the window, so the build methods set only what differs: bold,
  // italic, underline, height or colour.
  SetFont(WindowFont());

  // The control members are null until these calls fill them. None of the six reads a control that
  // another one made, but their order is the order in which the form receives its controls.
  BuildHeaderRow();
  BuildManualInputGroup();
  BuildDetailsAndCommands();
  BuildChartPanel();
  BuildCoefficientPanel();
  BuildDialogs();

  // F9 runs the label's double-click handler directly. There is no button behind it, so unlike the
  // file shortcuts below it has no Usable check on the way.
  SetShortcut("F9", Bind(this, &TForm1::Label19DblClick));
  // The keys a desktop program has for its files: they act as the buttons do, and not while a
  // button is locked (during a collection, say).
  SetShortcut("Ctrl+O", [this](Control*) { PressIfUsable(*Button3); });
  SetShortcut("Ctrl+S", [this](Control*) { PressIfUsable(*Button5); });
  SetShortcut("Ctrl+Shift+S", [this](Control*) { PressIfUsable(*Button8); });
  SetShortcut("Ctrl+N", [this](Control*) { PressIfUsable(*Button4); });
  SetShortcut("Ctrl+Shift+N", [this](Control*) { PressIfUsable(*Button9); });
  // Bound after the build methods, so these handlers find the control pointers set. The handlers
  // are virtual, and a pointer to a virtual member calls the override, so a derived class needs no
  // binding of its own.
  OnCreate = Bind(this, &TForm1::FormCreate);
  OnActivate = Bind(this, &TForm1::FormActivate);
  OnDestroy = Bind(this, &TForm1::FormDestroy);
}

// The shortcuts read the button's member when the key is pressed, not when they are registered.
// Going through Click keeps one path for mouse and keyboard: what locks the button also silences
// its key.
void TForm1::PressIfUsable(Button& button) {
  if (button.Usable()) button.Click();
}

void TForm1::BuildHeaderRow() {
  // The form is both owner and container here, so places count from the window's own corner.
  LayoutBuilder window(*this, *this);

  Label11 = window.Label("Label11", {8, 12, 39, 13}, "Матч №");
  Label11->SetFontUnderline(true);

  // The match selector: only its arrows choose a match.
  Edit10 = window.Edit("Edit10", {53, 8, 25, 21}, "1");
  Edit10->SetReadOnly(true);
  Edit10->OnChange = Bind(this, &TForm1::Edit10Change);
  // An up-down starts where its edit ends, 53 + 25 = 78 here, with the same top and height; move
  // or resize one and the other must follow. The edit's text and the starting position agree as
  // well. Position 1 stands for match index 0, and 48, the most matches a season holds, for index
  // 47.
  UpDown6 = window.UpDown("UpDown6", {78, 8, 16, 21}, *Edit10, 1, 48, 1);

  CheckBox7 = window.CheckBox("CheckBox7", {98, 11, 17, 17}, "", false);
  CheckBox7->SetTabStop(false);
  SetShownHint(*CheckBox7, "Пропустить ЭТОТ матч при расчете...");
  CheckBox7->OnClick = Bind(this, &TForm1::CheckBox7Click);

  Label12 = window.Label("Label12", {120, 12, 30, 13}, "Всего");
  Label12->SetFontUnderline(true);

  Label45 = window.Label("Label45", {152, 12, 15, 13}, "45");
  Label45->SetFontBold(true);
  SetShownHint(*Label45, "48 - максимальное  количество хранимых матчей!");

  // Right before the season number it moves on.
  Button9 = window.Button("Button9", {168, 8, 15, 21}, "+");
  SetShownHint(*Button9,
               "Новый сезон: та же команда и константа, матч после последнего (Ctrl+Shift+N).");
  // Set here because the loop that does this for the command buttons, in BuildDetailsAndCommands,
  // does not include this one.
  Button9->SetTabStop(false);
  Button9->OnClick = Bind(this, &TForm1::Button9Click);

  Edit17 = window.Edit("Edit17", {184, 8, 20, 21}, "23");
  Edit17->SetReadOnly(true);
  // The season number comes from the season's header alone, so both the field and its arrows are
  // closed to the user.
  Edit17->SetEnabled(false);
  Edit17->SetTabStop(false);
  UpDown4 = window.UpDown("UpDown4", {204, 8, 16, 21}, *Edit17, 23, 100, 23);
  UpDown4->SetEnabled(false);

  Label13 = window.Label("Label13", {223, 12, 41, 13}, "Сезон.");
  Label13->SetFontBold(true);
}

void TForm1::BuildManualInputGroup() {
  LayoutBuilder window(*this, *this);
  GroupBox1 = window.GroupBox("GroupBox1", {8, 32, 257, 257}, "Ручной");
  GroupBox1->SetColor(clGradientActiveCaption);

  // Places given to this builder count from the group box: ComboBox1 at 64, 24 stands at 72, 56 in
  // the window. What it creates belongs to GroupBox1, whose enabled state tells manual mode from
  // auto mode.
  LayoutBuilder group(*this, *GroupBox1);

  ComboBox1 = group.ComboBox("ComboBox1", {64, 24, 97, 21}, DivisionNames(), 0);
  ComboBox1->SetEnabled(false);

  // The limit of six characters counts the decimal comma: "88,476" fills it exactly, and so does
  // "107,93" below.
  Edit9 = group.Edit("Edit9", {168, 24, 41, 21}, "88,476", 6);
  SetShownHint(*Edit9, "СС-14 всей лиги!!!");
  // Real numbers are handled when the field is left, so the handler does not run on a half-typed
  // "88,".
  Edit9->OnExit = Bind(this, &TForm1::Edit9Exit);

  Label5 = group.Label("Label5", {5, 32, 52, 13}, "Место в Ч");
  Label5->SetFontUnderline(true);
  Label5->OnDblClick = Bind(this, &TForm1::Label5DblClick);

  Label6 = group.Label("Label6", {7, 48, 47, 13}, "по СС-14:");
  Label6->SetFontUnderline(true);
  Label7 = group.Label("Label7", {168, 48, 35, 13}, "СС-14");
  Label7->SetFontBold(true);
  Label7->SetFontUnderline(true);
  Label8 = group.Label("Label8", {216, 48, 35, 13}, "СЗ-17");
  Label8->SetFontBold(true);
  Label8->SetFontUnderline(true);

  // Own club: place, name, СС-14, СЗ-17.
  Edit1 = group.Edit("Edit1", {8, 64, 20, 21}, "1", 2);
  // Fields with an up-down use the change event instead: an arrow alters the text without the user
  // leaving the field, and an exit handler would miss that until later.
  Edit1->OnChange = Bind(this, &TForm1::Edit1Change);
  UpDown1 = group.UpDown("UpDown1", {28, 64, 16, 21}, *Edit1, 1, 48, 1);

  Edit3 = group.Edit("Edit3", {56, 64, 105, 21}, "Команда1", 49);
  Edit3->SetEnabled(false);

  Edit5 = group.Edit("Edit5", {168, 64, 41, 21}, "93,57", 6);
  Edit5->OnExit = Bind(this, &TForm1::Edit5Exit);

  Edit7 = group.Edit("Edit7", {216, 64, 33, 21}, "16,24", 6);
  Edit7->OnExit = Bind(this, &TForm1::Edit7Exit);

  // Opponent: place, name, СС-14, СЗ-17.
  Edit2 = group.Edit("Edit2", {8, 88, 20, 21}, "1", 2);
  Edit2->OnChange = Bind(this, &TForm1::Edit2Change);
  UpDown2 = group.UpDown("UpDown2", {28, 88, 16, 21}, *Edit2, 1, 48, 1);

  Edit4 = group.Edit("Edit4", {56, 88, 105, 21}, "Команда2", 49);
  Edit4->OnExit = Bind(this, &TForm1::Edit4Exit);

  Edit6 = group.Edit("Edit6", {168, 88, 41, 21}, "107,93", 6);
  Edit6->OnExit = Bind(this, &TForm1::Edit6Exit);

  Edit8 = group.Edit("Edit8", {216, 88, 33, 21}, "32,65", 6);
  Edit8->OnExit = Bind(this, &TForm1::Edit7Exit);

  // The last five games: a home/away box and the score of each, the newest first. The boxes
  // are too narrow to show their captions.
  Label2 = group.Label("Label2", {24, 110, 194, 16}, "Последние 5 матчей команды");
  Label2->SetFontUnderline(true);
  Label2->SetFontHeight(-13);

  // One row describes a game's pair of controls. The pointers to members say which fields of the
  // form receive them, so a single loop can fill ten separately named members.
  struct RecentGameColumn {
    CheckBox* TForm1::*box;
    const char* boxName;
    int boxLeft;
    void (TForm1::*click)(Control*);
    Edit* TForm1::*score;
    const char* scoreName;
    int scoreLeft;
    const char* scoreText;
    const char* scoreHint;
  };
  // Each score begins where its box ends, the box being 15 wide: 4 + 15 = 19 for the first, 203 +
  // 15 = 218 for the last. A change to the box width in the loop needs new score places here.
  const RecentGameColumn columns[] = {
      {&TForm1::CheckBox1, "CheckBox1", 4, &TForm1::CheckBox1Click, &TForm1::Edit11, "Edit11", 19,
       "0:1", "Последний сыграный матч."},
      {&TForm1::CheckBox2, "CheckBox2", 54, &TForm1::CheckBox2Click, &TForm1::Edit12, "Edit12", 69,
       "0:0", "2й"},
      {&TForm1::CheckBox3, "CheckBox3", 104, &TForm1::CheckBox3Click, &TForm1::Edit13, "Edit13",
       119, "0:1", "3й"},
      {&TForm1::CheckBox4, "CheckBox4", 154, &TForm1::CheckBox4Click, &TForm1::Edit14, "Edit14",
       169, "0:1", "4й"},
      {&TForm1::CheckBox5, "CheckBox5", 203, &TForm1::CheckBox5Click, &TForm1::Edit15, "Edit15",
       218, "0:1", "5й"},
  };
  for (const RecentGameColumn& c : columns) {
    CheckBox* box = group.CheckBox(c.boxName, {c.boxLeft, 128, 15, 17}, c.boxName, false);
    SetShownHint(*box, "в Гостях/Дома ");
    box->OnClick = Bind(this, c.click);
    // Writes the member named by the row; the first pass sets CheckBox1, the fifth CheckBox5.
    this->*c.box = box;

    // Five characters leave room for two digits on either side of the colon, as in "10:12".
    Edit* score = group.Edit(c.scoreName, {c.scoreLeft, 128, 33, 21}, c.scoreText, 5);
    SetShownHint(*score, c.scoreHint);
    // The boxes bring a click handler each, but the five scores share this one, which can tell
    // them apart only by its sender.
    score->OnExit = Bind(this, &TForm1::Edit11Exit);
    this->*c.score = score;
  }

  // The last home match.
  Label1 = group.Label("Label1", {32, 150, 177, 16}, "Последний домашний матч");
  Label1->SetFontUnderline(true);
  Label1->SetFontHeight(-13);

  // The last argument is the 0-based index of the item chosen at the start, so the lists must stay
  // long enough for it: FormationNames needs at least seven entries for index 6 below, and
  // LevelNames six for index 5.
  ComboBox2 = group.ComboBox("ComboBox2", {16, 168, 33, 21}, ResultNames(), 1);
  ComboBox2->OnChange = Bind(this, &TForm1::ComboBox2Change);

  Label3 = group.Label("Label3", {51, 171, 52, 13}, "Прессинг:");
  ComboBox3 = group.ComboBox("ComboBox3", {104, 168, 41, 21}, PressingNames(), 0);
  ComboBox3->OnChange = Bind(this, &TForm1::ComboBox3Change);

  Label4 = group.Label("Label4", {160, 171, 35, 13}, "Схема:");
  // Wide enough for a whole formation in the Win32 field, whose arrow is wider than Qt's.
  ComboBox4 = group.ComboBox("ComboBox4", {197, 168, 52, 21}, FormationNames(), 6);
  SetShownHint(*ComboBox4,
               "СЗ: 721, 631   --   З: 541, 532, 622   --   Н: 451, 361, 523, 442, 352   --   А: "
               "433, 424, 343   --   СА: 334, 325");
  ComboBox4->OnChange = Bind(this, &TForm1::ComboBox4Change);

  Label9 = group.Label("Label9", {8, 204, 45, 13}, "Стадион:");
  Edit16 = group.Edit("Edit16", {56, 200, 25, 21}, "10", 3);
  Edit16->OnChange = Bind(this, &TForm1::Edit16Change);
  // The stadium is counted in thousands, so the range is 10,000 to 200,000, and the edit's three
  // characters are just enough for "200".
  UpDown3 = group.UpDown("UpDown3", {81, 200, 16, 21}, *Edit16, 10, 200, 10);

  Label10 = group.Label("Label10", {112, 204, 71, 13}, "Успехи гостя:");
  ComboBox5 = group.ComboBox("ComboBox5", {184, 200, 65, 21}, OpponentSuccessNames(), 4);
  ComboBox5->OnChange = Bind(this, &TForm1::ComboBox5Change);

  Label14 = group.Label("Label14", {8, 235, 41, 13}, "Маркет:");
  // Clear of «Маркет:» in the Win32 fonts too.
  ComboBox6 = group.ComboBox("ComboBox6", {52, 232, 41, 21}, LevelNames(), 5);
  ComboBox6->OnChange = Bind(this, &TForm1::ComboBox6Change);

  Label15 = group.Label("Label15", {96, 235, 24, 13}, "Ф-К:");
  ComboBox7 = group.ComboBox("ComboBox7", {122, 232, 41, 21}, LevelNames(), 5);
  ComboBox7->OnChange = Bind(this, &TForm1::ComboBox7Change);

  Label16 = group.Label("Label16", {171, 235, 35, 13}, "Ф-К(г):");
  ComboBox8 = group.ComboBox("ComboBox8", {208, 232, 41, 21}, LevelNames(), 3);
  // Both fan clubs go through ComboBox7's handler; there is no separate one for ComboBox8. A
  // change to that handler affects the home and the guest club alike.
  ComboBox8->OnChange = Bind(this, &TForm1::ComboBox7Change);
}

void TForm1::BuildDetailsAndCommands() {
  LayoutBuilder window(*this, *this);

  Label17 = window.Label("Label17", {8, 304, 39, 13}, "Турнир:");
  // «Чемпионаты стран» whole, with a pixel to spare before the arrow in either view.
  ComboBox11 = window.ComboBox("ComboBox11", {48, 300, 123, 21}, TournamentNames(), 0);
  ComboBox11->SetTabStop(false);
  ComboBox11->OnChange = Bind(this, &TForm1::ComboBox11Change);

  // Clear of its field in the Win32 fonts too.
  Label21 = window.Label("Label21", {174, 304, 40, 13}, "Погода:");
  ComboBox9 = window.ComboBox("ComboBox9", {216, 300, 49, 21}, WeatherNames(), 0);
  ComboBox9->SetEnabled(false);
  ComboBox9->SetTabStop(false);

  Label18 = window.Label("Label18", {8, 328, 37, 13}, "Статус:");
  // Under the tournament's field, clear of «Статус:» in the Win32 fonts too.
  ComboBox10 = window.ComboBox("ComboBox10", {48, 325, 97, 21}, StatusNames(), 1);
  ComboBox10->SetTabStop(false);
  ComboBox10->OnChange = Bind(this, &TForm1::ComboBox10Change);

  Label43 = window.Label("Label43", {152, 328, 22, 13}, "ФП:");
  Edit45 = window.Edit("Edit45", {176, 325, 25, 21}, "0", 3);
  Edit45->SetTabStop(false);
  SetShownHint(*Edit45,
               "Суммарное число КОЛИЧЕСТВЕННЫХ  коэффициентов (FPкол)  за последние 25 матчей .");
  Edit45->OnExit = Bind(this, &TForm1::Edit45Exit);

  // Read by the collect command; it has no handler of its own.
  CheckBox6 = window.CheckBox("CheckBox6", {216, 326, 41, 17}, "КИ", true);
  // Ticked and disabled: the flag belongs to the season's header, so the user sees it here but
  // cannot change it.
  CheckBox6->SetEnabled(false);
  CheckBox6->SetTabStop(false);
  SetShownHint(*CheckBox6, "Пропуск Поражений в Кубке Интертото.");

  Label20 = window.Label("Label20", {8, 355, 67, 13}, "Константа:");
  Label20->SetFontBold(true);
  Edit19 = window.Edit("Edit19", {76, 352, 40, 21}, "10", 5);
  Edit19->SetTabStop(false);
  // Both events are bound: the change handler also sees texts on the way, such as "1" before "10",
  // while the exit handler runs once the field is left.
  Edit19->OnChange = Bind(this, &TForm1::Edit19Change);
  Edit19->OnExit = Bind(this, &TForm1::Edit19Exit);

  // КФ's figure has the room of four digits and three decimals before «Цена:».
  Label50 = window.Label("Label50", {120, 350, 25, 13}, "КФ:");
  Label50->SetFontBold(true);
  Label50->SetFontUnderline(true);
  SetShownHint(*Label50, "Отношение реально пришедших на матч зрителей к прогнозу.");
  // UpdateForecast puts the ratio here: 9,000 spectators against a forecast of 12,000 give 0.75.
  // It does so only for a positive forecast, which keeps zero out of the division.
  Label44 = window.Label("Label44", {147, 350, 12, 13}, "44");

  Label19 = window.Label("Label19", {193, 350, 35, 13}, "Цена:");
  Label19->SetFontBold(true);
  Label19->SetFontUnderline(true);
  // Underlined like a link: it opens the price adviser.
  SetShownHint(*Label19, "Подбор цены: двойной щелчок или F9.");
  Label19->OnDblClick = Bind(this, &TForm1::Label19DblClick);
  Edit18 = window.Edit("Edit18", {229, 345, 20, 21}, "10", 2);
  Edit18->OnChange = Bind(this, &TForm1::Edit18Change);
  UpDown5 = window.UpDown("UpDown5", {249, 345, 16, 21}, *Edit18, 10, 99, 10);

  Label42 = window.Label("Label42", {168, 368, 74, 13}, "от 10.01.1013");
  Label42->SetFontItalic(true);

  // Forecast and actual figures: attendance in the first row, income in the second.
  Label40 = window.Label("Label40", {8, 376, 41, 13}, "прогноз");
  Label40->SetFontUnderline(true);
  Label41 = window.Label("Label41", {64, 376, 42, 13}, "реально");
  Label41->SetFontUnderline(true);

  Button1 = window.Button("Button1", {208, 382, 57, 25}, "Авто");
  SetShownHint(*Button1, "Перейти на АВТОматический режим забора  данных с сайта.");
  Button1->OnClick = Bind(this, &TForm1::Button1Click);

  Edit41 = window.Edit("Edit41", {8, 392, 49, 21}, "0");
  Edit41->SetReadOnly(true);
  Edit41->SetEnabled(false);
  Edit41->SetTabStop(false);
  SetShownHint(*Edit41, " ");
  // The user cannot type in this field, so the handler serves the forecasts that the program
  // itself writes into it.
  Edit41->OnChange = Bind(this, &TForm1::Edit41Change);

  Edit42 = window.Edit("Edit42", {64, 392, 57, 21}, "0", 6);
  Edit42->SetTabStop(false);
  // The maximum follows from the shown match's stadium, so this text suits only the starting state
  // and has to be set again when the stadium or the match changes.
  SetShownHint(*Edit42, "Max. 12000");
  Edit42->OnChange = Bind(this, &TForm1::Edit42Change);
  Edit42->OnExit = Bind(this, &TForm1::Edit42Exit);

  Label38 = window.Label("Label38", {125, 395, 78, 13}, "Посещаемость");
  Label38->SetFontUnderline(true);

  Edit43 = window.Edit("Edit43", {8, 416, 49, 21}, "Edit43");
  Edit43->SetEnabled(false);
  Edit43->SetTabStop(false);
  Edit44 = window.Edit("Edit44", {64, 416, 57, 21}, "Edit44");
  Edit44->SetEnabled(false);
  Edit44->SetTabStop(false);

  Label39 = window.Label("Label39", {125, 419, 32, 13}, "Доход");
  Label39->SetFontUnderline(true);

  // A pixel clear of its frame on either side of its caption, as the buttons below.
  Button7 = window.Button("Button7", {172, 414, 93, 25}, "Собрать данные");
  Button7->OnClick = Bind(this, &TForm1::Button7Click);
  // Takes Button7's place while a collection runs.
  ProgressBar1 = window.ProgressBar("ProgressBar1", {187, 418, 62, 17}, 0, 60);
  // The bar's 62 by 17 pixels lie wholly inside Button7's 93 by 25, so the two must not be visible
  // together.
  ProgressBar1->SetVisible(false);

  // The classic program loaded the site's pages in it. Pages come by HTTP now, and drawn, the
  // tiny frame beside "КИ" looks like a broken check box.
  CppWebBrowser1 = window.WebView("CppWebBrowser1", {258, 329, 7, 8});
  CppWebBrowser1->SetTabStop(false);
  CppWebBrowser1->SetVisible(false);

  // Each caption a pixel clear of its button's frame in either view's font.
  Button3 = window.Button("Button3", {8, 448, 60, 25}, "Загрузить");
  SetShownHint(*Button3, "Загрузить сезон из файла (Ctrl+O).");
  Button3->OnClick = Bind(this, &TForm1::Button3Click);
  // Closer together than they were, so that "Сохранить как…" sits right beside "Сохранить".
  Button4 = window.Button("Button4", {72, 448, 57, 25}, "Добавить");
  SetShownHint(*Button4, "Добавляет 'пустой' матч в базу для ввода новых данных.");
  Button4->OnClick = Bind(this, &TForm1::Button4Click);
  Button5 = window.Button("Button5", {133, 448, 62, 25}, "Сохранить");
  SetShownHint(*Button5, "Сохранить сезон в файл (Ctrl+S).");
  Button5->OnClick = Bind(this, &TForm1::Button5Click);
  Button8 = window.Button("Button8", {197, 448, 21, 25}, "…");
  SetShownHint(*Button8, "Сохранить как…: сезон в другой файл (Ctrl+Shift+S).");
  Button8->OnClick = Bind(this, &TForm1::Button8Click);
  Button2 = window.Button("Button2", {224, 448, 41, 25}, "HTML");
  SetShownHint(*Button2, "Все внесенные домашние матчи в базу.");
  Button2->OnClick = Bind(this, &TForm1::Button2Click);

  // The expert mode is hidden until opened, but once open the user sees that it is.
  Label58 = window.Label("Label58", {8, 480, 160, 13}, "Экспертный режим включён");
  Label58->SetFontBold(true);
  SetShownHint(*Label58, "Аддитивная оценка посещаемости — в подсказке поля «реально».");
  Label58->SetFontColor(clRed);
  Label58->SetVisible(false);

  // The keyboard walks the fields only; every command is a mouse click.
  for (Button* button : {Button1, Button7, Button3, Button4, Button5, Button8, Button2}) {
    // The list reads members filled earlier in this method, so the loop has to stay after the last
    // of these buttons is created. A new command button must be added to the list to be left out
    // of the tab order.
    button->SetTabStop(false);
  }
}

void TForm1::BuildChartPanel() {
  LayoutBuilder window(*this, *this);
  Panel2 = window.Panel("Panel2", {272, 6, 217, 467});

  LayoutBuilder panel(*this, *Panel2);

  // Chart 1: income against КФ49, with its readouts below.
  Image1 = panel.Image("Image1", {5, 3, 204, 204});
  // A click on either chart selects HoveredMatch, the match last shown by a readout, rather than
  // working from the click's own place. The mouse-move handlers therefore prepare the click.
  Image1->OnClick = Bind(this, &TForm1::Image1Click);
  // The charts share the click handler but not this one, since their axes differ: КФ49 and income
  // here, price and spectators per КФ49 on the second.
  Image1->OnMouseMove = Bind(this, &TForm1::Image1MouseMove);
  Label46 = panel.Label("Label46", {8, 211, 33, 13}, "КФ49:");
  SetShownHint(*Label46, "Посещаемость без учета К4(ЦЕНА) и К9(КОНСТАНТА).");
  // The readouts start empty and without a size; the renderer fits them to whatever text a chart
  // point gives.
  Label51 = panel.Label("Label51", {43, 211, 0, 0}, "");
  Label47 = panel.Label("Label47", {94, 211, 35, 13}, "Доход:");
  Label52 = panel.Label("Label52", {131, 211, 0, 0}, "");
  // This line lies between the charts, the first ending at 207 and the second beginning at 243.
  Label53 = panel.Label("Label53", {8, 227, 0, 0}, "");

  // Chart 2: spectators per КФ49 against price, with its readouts below.
  Image2 = panel.Image("Image2", {5, 243, 204, 204});
  Image2->OnClick = Bind(this, &TForm1::Image1Click);
  Image2->OnMouseMove = Bind(this, &TForm1::Image2MouseMove);
  Label48 = panel.Label("Label48", {4, 450, 29, 13}, "Цена:");
  Label56 = panel.Label("Label56", {35, 450, 0, 0}, "");
  Label49 = panel.Label("Label49", {83, 450, 62, 13}, "Зрит/КФ49:");
  Label57 = panel.Label("Label57", {147, 450, 0, 0}, "");
}

void TForm1::BuildCoefficientPanel() {
  LayoutBuilder window(*this, *this);
  // Outside the window unless the developer marker widens it.
  Panel1 = window.Panel("Panel1", {496, 6, 121, 393});
  // The panel runs from 496 to 617 in a window 513 wide, so its place alone could leave a strip of
  // it in view; hiding it prevents that.
  Panel1->SetVisible(false);

  LayoutBuilder panel(*this, *Panel1);

  // Latin K: the labels name the model's coefficients, not Russian words.
  struct CoefficientLabel {
    Label* TForm1::*label;
    const char* name;
    int top;
    const char* caption;
  };
  // Rows are 24 pixels apart, and a label sits 8 below the top of its edit: 16 against 8 for K1,
  // 376 against 368 for K19. K14, K16, K18, K20 and K21 have no label, because their edits stand
  // in the right-hand column beside K13, K15, K17, K19 and K5.
  const CoefficientLabel labels[] = {
      {&TForm1::Label22, "Label22", 16, "K1"},   {&TForm1::Label23, "Label23", 40, "K2"},
      {&TForm1::Label24, "Label24", 64, "K3"},   {&TForm1::Label25, "Label25", 88, "K4"},
      {&TForm1::Label26, "Label26", 112, "K5"},  {&TForm1::Label27, "Label27", 136, "K6"},
      {&TForm1::Label28, "Label28", 160, "K7"},  {&TForm1::Label29, "Label29", 184, "K8"},
      {&TForm1::Label30, "Label30", 208, "K9"},  {&TForm1::Label31, "Label31", 232, "K10"},
      {&TForm1::Label32, "Label32", 256, "K11"}, {&TForm1::Label33, "Label33", 280, "K12"},
      {&TForm1::Label34, "Label34", 304, "K13"}, {&TForm1::Label35, "Label35", 328, "K15"},
      {&TForm1::Label36, "Label36", 352, "K17"}, {&TForm1::Label37, "Label37", 376, "K19"},
  };
  for (const CoefficientLabel& l : labels) {
    this->*l.label = panel.Label(l.name, {8, l.top, 0, 0}, l.caption);
  }

  // Editable but without handlers: what is typed here changes nothing.
  struct CoefficientEdit {
    Edit* TForm1::*edit;
    const char* name;
    int left;
    int top;
    const char* text;
    const char* hint;
  };
  // For K1 to K20 the edit's number is 20 + k, so K4 is Edit24; K21 breaks the pattern with
  // Edit46. The two columns start at 32 and 75, which leaves 2 pixels between edits 41 wide.
  const CoefficientEdit edits[] = {
      {&TForm1::Edit21, "Edit21", 32, 8, "Edit21", "Как сыгран последний домашний матч (0,8-1,2)."},
      {&TForm1::Edit22, "Edit22", 32, 32, "Edit22", "Результаты последних 5-ти игр (1,26-4,41)."},
      {&TForm1::Edit23, "Edit23", 32, 56, "1,32", "Погода, когда ясно и тепло (сейчас) -1,32."},
      {&TForm1::Edit24, "Edit24", 32, 80, "Edit24",
       "Зависимость от цены билета (2,4 при 10$, 0,375 при 40$)."},
      {&TForm1::Edit25, "Edit25", 32, 104, "Edit25",
       "Интерес к турниру (для чемпионатов - 1, для еврокубков больше)."},
      {&TForm1::Edit46, "Edit46", 75, 104, "Edit46",
       "К21 - Штраф Fair-Play, отток зрителей в матче на -0.5% за каждую единицу."},
      {&TForm1::Edit26, "Edit26", 32, 128, "1", "Рандом (0,75-1,25)."},
      {&TForm1::Edit27, "Edit27", 32, 152, "Edit27",
       "Зависимость от выступлений соперника (0,56-1,2)."},
      {&TForm1::Edit28, "Edit28", 32, 176, "Edit28",
       "Зависимость от размера стадиона (для 10тыс. - 1,2, для 100тыс. - 0,75)."},
      {&TForm1::Edit29, "Edit29", 32, 200, "Edit29", "Поправочный коэффициент-КОНСТАНТА!!!"},
      {&TForm1::Edit30, "Edit30", 32, 224, "Edit30",
       "Зависимость от установки на игру в последнем домашнем матче (0,9-1,1)."},
      {&TForm1::Edit31, "Edit31", 32, 248, "Edit31", "Зависимость от уровня Маркетинг-центра."},
      {&TForm1::Edit32, "Edit32", 32, 272, "Edit32", "Зависимость от уровня Фан-клуба."},
      {&TForm1::Edit33, "Edit33", 32, 296, "Edit33",
       "Коэффициент интереса к силе соперника по сравнению с силой хозяина поля."},
      {&TForm1::Edit34, "Edit34", 75, 296, "Edit34",
       "Коэффициент интереса к силе соперника по сравнению со средней силой команд лиги."},
      {&TForm1::Edit35, "Edit35", 32, 320, "Edit35",
       "Коэффициент FairPlay (для сильных клубов в слабых дивизионах)."},
      {&TForm1::Edit36, "Edit36", 75, 320, "Edit36",
       "Коэффициент Fair-Play (для слабых клубов в сильных дивизионах)."},
      {&TForm1::Edit37, "Edit37", 32, 344, "Edit37", "Статус команды(Повышение/Понижение)."},
      {&TForm1::Edit38, "Edit38", 75, 344, "Edit38",
       "К-18 Дополнительная посещаемость за счет ЗВЕЗДНОСТи."},
      {&TForm1::Edit39, "Edit39", 32, 368, "Edit39",
       "К-19 (с 13го сезона) Бонус для слабых команд вышедших в дивизион выше "},
      {&TForm1::Edit40, "Edit40", 75, 368, "Edit40", "K20 (с 15го сезона) ПРЕССИНГ!"},
  };
  for (const CoefficientEdit& e : edits) {
    Edit* edit = panel.Edit(e.name, {e.left, e.top, 41, 21}, e.text);
    edit->SetTabStop(false);
    SetShownHint(*edit, e.hint);
    this->*e.edit = edit;
  }

  Button6 = panel.Button("Button6", {75, 248, 41, 25}, "v.1.");
  Button6->SetTabStop(false);
  Button6->OnClick = Bind(this, &TForm1::Button6Click);
}

// Both dialogs are created once and kept for the whole run. A filter is a description and a
// pattern parted by a bar; the two share one pattern, so a file saved as *.kom is listed when
// loading.
void TForm1::BuildDialogs() {
  OpenDialog1 = AddFileDialog("OpenDialog1", FileDialog::Kind::Open);
  OpenDialog1->SetFilter("Старый формат|*.kom");
  SaveDialog1 = AddFileDialog("SaveDialog1", FileDialog::Kind::Save);
  SaveDialog1->SetFilter("Старый формат|*.kom");
}

}  // namespace zardi
