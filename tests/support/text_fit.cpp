/*
 * Checks that the texts of the program's forms fit their controls, using the places and text
 * widths that a ShownTexts view reports. TextMisfits shows each form in turn and FormMisfits goes
 * through its containers, handing every placed control to ControlMisfits, which adds one line to a
 * shared list for each text that does not fit. TextMisfitsAtWidest repeats this with the captions
 * of WidestCaptions put in one by one. State changed for a measurement must be followed by Settle
 * before the view is asked again. ProgramWithSeason supplies filled forms to measure, and
 * TooNarrowForm supplies known misfits to test the rule itself.
 */
#include "support/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "advice/stadium_advice.h"
#include "season/season.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "ui/layout_builder.h"
#include "ui/main_window.h"
#include "ui/price_adviser.h"
#include "ui/program.h"

namespace zardi::testing {
namespace {

// Gives names such as "Form1.Label44", the form WidestCaption::control uses. A misfit starts with
// this name and a space, and ExpectTooNarrowFormMisfits matches on exactly that.
std::string Where(const Control& c) { return c.OwnerForm().Name() + "." + c.Name(); }

// Splits at line feeds. An empty text gives no lines at all, and a final line feed adds no empty
// line after it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Measures line by line because Advance takes a single line. The result is 0 for an empty text,
// which LabelMisfits takes as nothing to check.
int WidestLine(ShownTexts& view, const Control& c, const std::string& text) {
  int widest = 0;
  for (const std::string& line : Lines(text)) widest = std::max(widest, view.Advance(c, line));
  return widest;
}

// Boxes that only touch do not overlap: one from 0 to 10 and one starting at 10 fail the strict
// comparison. Empty boxes are ruled out first, since one lying inside another would pass the four
// edge tests.
bool Overlap(const ShownBox& a, const ShownBox& b) {
  return a.width > 0 && b.width > 0 && a.height > 0 && b.height > 0 && a.left < b.left + b.width &&
         b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Keeps a misfit to one line: a text of several lines is cut to its first and marked with an
// ellipsis.
std::string Short(const std::string& text) {
  const std::string line = Lines(text).empty() ? std::string() : Lines(text).front();
  return Lines(text).size() > 1 ? line + "…" : line;
}

// A text exactly as wide as its room fits. Needing 50 where there are 30 adds "Form1.X «text» is
// cut: 50 px for 30".
void NeedRoom(std::vector<std::string>& misfits, const Control& c, const std::string& text,
              int needed, int room, const char* what) {
  if (needed <= room) return;
  misfits.push_back(Where(c) + " «" + Short(text) + "» " + what + ": " + std::to_string(needed) +
                    " px for " + std::to_string(room));
}

// The pixels between a label's text and the control beside it.
constexpr int kClearance = 1;

// The controls of one container that show, with their places.
struct Shown {
  // Tells a label apart from its neighbours by address, so the pointer must be the one the
  // container's Children gave.
  const Control* control;
  ShownBox box;
};

// Up to three kinds of misfit can come from one label: cut by its own box, past the container's
// edge, and into a neighbour, the last once per neighbour hit.
void LabelMisfits(std::vector<std::string>& misfits, ShownTexts& view, const Label& label,
                  const ShownBox& box, const std::vector<Shown>& siblings, const ShownBox& client) {
  const std::string& text = label.Caption();
  const int width = WidestLine(view, label, text);
  // An empty label has to stop here: with the clearance added it would count as one pixel wide and
  // could be reported as running into a neighbour.
  if (width == 0) return;
  // A label sized to its text is as wide as the view measures it; one of a fixed size must hold
  // its text itself.
  if (!label.AutoSize()) NeedRoom(misfits, label, text, width, box.width, "is cut");
  // Both sides are in the container's coordinates, which start at 0. A label at 380 with a text of
  // 60 needs 440, so it does not fit a client area 420 wide.
  NeedRoom(misfits, label, text, box.left + width, client.width, "runs out of its container");
  // A text that touches the control after it reads as run into it: a pixel must lie between.
  const ShownBox drawn{box.left, box.top, width + kClearance, box.height};
  // The drawn box takes the text's width, not the label's, so the blank part of a wide fixed label
  // may lie over a neighbour. A text ending at 50 is taken to end at 51: a control starting at 50
  // is hit, one starting at 51 is not. The clearance is added on the right only.
  for (const Shown& other : siblings) {
    // Without this skip each label would be found to run into itself.
    if (other.control == &label) continue;
    if (Overlap(drawn, other.box)) {
      misfits.push_back(Where(label) + " «" + Short(text) + "» runs into " + Where(*other.control));
    }
  }
}

// The casts below rely on Kind matching the control's real class, so a new kind needs its own case
// with the right type.
void ControlMisfits(std::vector<std::string>& misfits, ShownTexts& view, const Control& c,
                    const ShownBox& box, const std::vector<Shown>& siblings,
                    const ShownBox& client) {
  switch (c.Kind()) {
    case ControlKind::Label:
      LabelMisfits(misfits, view, static_cast<const Label&>(c), box, siblings, client);
      break;
    case ControlKind::CheckBox: {
      // A box laid out as narrow as its box alone shows no caption: the home/away boxes, whose
      // column heading names them.
      const int room = box.width - view.Chrome(c);
      if (room <= 0 || c.Caption().empty()) break;
      NeedRoom(misfits, c, c.Caption(), view.Advance(c, c.Caption()), room, "is cut");
      break;
    }
    case ControlKind::Button:
    case ControlKind::BitBtn:
      NeedRoom(misfits, c, c.Caption(), view.Advance(c, c.Caption()), box.width - view.Chrome(c),
               "is cut");
      break;
    case ControlKind::ComboBox: {
      // The room is the same for all items, but each is measured on its own, so a combo box can
      // add several misfits.
      const int room = box.width - view.Chrome(c);
      for (const std::string& item : static_cast<const ComboBox&>(c).Items()) {
        NeedRoom(misfits, c, item, view.Advance(c, item), room, "is cut");
      }
      break;
    }
    // Other kinds, edits among them, are not measured themselves, yet they still count as
    // neighbours that a label may run into.
    default:
      break;
  }
}

// The texts of one form as it shows now; only those of `only` when it is given.
void FormMisfits(std::vector<std::string>& misfits, ShownTexts& view, Form& form,
                 const Control* only) {
  // The form comes first, then its group boxes and panels, because places are relative to a
  // container and controls are compared only with others in the same one.
  std::vector<Control*> containers{&form};
  for (Control* c : form.Controls()) {
    if (c->Kind() == ControlKind::GroupBox || c->Kind() == ControlKind::Panel) {
      containers.push_back(c);
    }
  }
  for (Control* container : containers) {
    // A hidden container is skipped together with its children. The form is exempt, as Place
    // answers for controls inside a container.
    if (container != &form && !view.Place(*container)) continue;
    std::vector<Shown> siblings;
    // The whole list is gathered before anything is checked, because a label is compared with
    // siblings both before and after it. Controls without a place are left out, so a hidden
    // control blocks nothing.
    for (Control* c : container->Children()) {
      if (auto box = view.Place(*c)) siblings.push_back({c, *box});
    }
    const ShownBox client = view.Client(*container);
    for (const Shown& s : siblings) {
      // The filter limits whose text is checked, not what it is checked against: the chosen
      // control is still held against all its shown siblings.
      if (only != nullptr && s.control != only) continue;
      ControlMisfits(misfits, view, *s.control, s.box, siblings, client);
    }
  }
}

// Builds a heading and 18 equal rows, 19 lines in all. The repeated rows do not change the widest
// line; they matter for how far down the label reaches, and so for which neighbours it can hit.
std::string Column(const char* heading, const std::string& widest) {
  std::string column = heading;
  for (int row = 0; row < 18; ++row) column += "\n" + widest;
  return column;
}

}  // namespace

std::vector<std::string> TextMisfits(Application& app, ShownTexts& view) {
  std::vector<std::string> misfits;
  for (Form* form : app.Forms()) {
    // Remembered so that a form the caller had open stays open and a hidden one is hidden again.
    const bool wasVisible = form->Visible();
    form->SetVisible(true);
    // The view may lag behind the program, so it has to catch up before any place is read, and
    // again after the form is put back.
    view.Settle();
    FormMisfits(misfits, view, *form, nullptr);
    form->SetVisible(wasVisible);
    view.Settle();
  }
  return misfits;
}

// The list is built once, on the first call, and later calls return the same one. Each control
// name must be one that Application::Find knows, or TextMisfitsAtWidest reports a failure for it.
const std::vector<WidestCaption>& WidestCaptions() {
  static const std::vector<WidestCaption> captions = [] {
    // The largest of everything a match can have: the dearest ticket, the largest stadium full.
    const long long attendance = kLargestStadium * 1000LL;
    // Stadium sizes are in thousands, so a size of 120 gives 120000 spectators. The LL factor
    // makes the products 64 bits wide, which the season income, multiplied again by the number of
    // matches, also relies on.
    const long long income = attendance * kHighestPrice;
    PriceAdvice price;
    price.bestPrice = kHighestPrice;
    price.bestIncome = income;
    price.selloutPrice = kHighestPrice;
    StadiumAdvice stadium;
    stadium.bestStadium = stadium.currentStadium = kLargestStadium;
    stadium.bestSeasonIncome = stadium.currentSeasonIncome = income * kMaxMatches;
    Calibration calibration;
    calibration.usedMatches = kMaxMatches;
    calibration.meanRatio = calibration.spread = 1234.567;
    calibration.constant = 99999;
    const std::string matches = std::to_string(kMaxMatches);
    // A control may appear more than once: Form6.Label3 and Form6.Label4 each get two wordings,
    // because which is wider depends on the view's font.
    std::vector<WidestCaption> c = {
        {"Form1.Label44", "1234,567", "КФ of four digits"},
        {"Form1.Label45", matches, "the most matches a season stores"},
        {"Form1.Button1", "Ручной", "the button in the automatic mode"},
        {"Form1.Label58", "Экспертный режим включён", "the sign of the expert mode"},
        {"Form1.Label51", "1234,56", "КФ49 at its widest"},
        {"Form1.Label52", std::to_string(income),
         "the income of a full stadium at the dearest price"},
        {"Form1.Label56", std::to_string(kHighestPrice), "the dearest price"},
        {"Form1.Label57", "200000,00", "spectators per КФ49 at their widest"},
        {"Form1.Label53",
         matches + ".Спартак-Зарди " + std::to_string(kHighestPrice) + "$ - 100% (" +
             std::to_string(attendance) + ")",
         "the summary line of the last match"},
        {"Form6.Label1",
         "Матч " + matches + ": Спартак-Зарди, стадион на " + std::to_string(attendance) +
             " зрителей",
         "the adviser's heading"},
        {"Form6.Label2", BestPriceText(price), "the best price"},
        {"Form6.Label3", SelloutText(price), "the sellout price"},
        {"Form6.Label3", SelloutText(PriceAdvice{}), "no sellout"},
        {"Form6.Label4", CalibrationText(calibration, 99999, ','), "the constant's fit"},
        {"Form6.Label4", CalibrationText(Calibration{}, 99999, ','), "too few matches to fit"},
        {"Form6.Label5",
         "Стадион на " + std::to_string(kLargestStadium) + " тыс.: доход за сезон " +
             std::to_string(income * kMaxMatches),
         "the stadium readout"},
        {"Form6.Label6",
         "По " + MatchesAfterPo(kMaxMatches) + " в счёт, каждый по своей лучшей цене",
         "the matches counted"},
        {"Form6.Label7", BestStadiumText(stadium), "the best stadium"},
    };
    // Each block of the adviser's table: the dearest price, a full largest stadium, its income.
    for (int b = 1; b <= TForm6::kBlocks; ++b) {
      // Blocks count from 1, so the first pass names Form6.Price1, Form6.Forecast1,
      // Form6.Attendance1 and Form6.Income1.
      const std::string n = std::to_string(b);
      c.push_back({"Form6.Price" + n, Column("Цена", std::to_string(kHighestPrice) + "$"),
                   "the adviser's prices"});
      c.push_back({"Form6.Forecast" + n, Column("Прогноз", std::to_string(attendance)),
                   "the adviser's forecasts"});
      c.push_back({"Form6.Attendance" + n, Column("Зрители", std::to_string(attendance)),
                   "the adviser's spectators"});
      c.push_back(
          {"Form6.Income" + n, Column("Доход", std::to_string(income)), "the adviser's incomes"});
    }
    return c;
  }();
  return captions;
}

// The first pass takes the forms as they stand. Misfits from the later passes carry their case in
// brackets after the text, so the same control can be listed again for a wider caption.
std::vector<std::string> TextMisfitsAtWidest(Application& app, ShownTexts& view) {
  std::vector<std::string> misfits = TextMisfits(app, view);
  for (const WidestCaption& widest : WidestCaptions()) {
    Control* c = app.Find(widest.control);
    if (c == nullptr) {
      // A missing control fails the test but does not end it, so the remaining captions are still
      // tried.
      ADD_FAILURE() << "no control " << widest.control;
      continue;
    }
    Form& form = c->OwnerForm();
    const bool formWasVisible = form.Visible();
    const bool wasVisible = c->Visible();
    // Has to be a copy, since SetCaption below replaces the text it is taken from.
    const std::string caption = c->Caption();
    form.SetVisible(true);
    c->SetCaption(widest.caption);
    c->SetVisible(true);
    view.Settle();
    std::vector<std::string> found;
    // Only the changed control is checked; the rest of the form was measured by the first pass.
    FormMisfits(found, view, form, c);
    for (const std::string& misfit : found) misfits.push_back(misfit + " (" + widest.what + ")");
    // Put back before the next caption is tried, so that each one is measured among otherwise
    // unchanged neighbours.
    c->SetCaption(caption);
    c->SetVisible(wasVisible);
    form.SetVisible(formWasVisible);
    view.Settle();
  }
  // The coefficient strip beside the charts, as the developer's marker file shows it: the main
  // window as wide as the marker makes it.
  Form* main = app.MainForm();
  Control* strip = app.Find("Form1.Panel1");
  if (main == nullptr || strip == nullptr) {
    ADD_FAILURE() << "no main window with its coefficient strip";
    return misfits;
  }
  const int width = main->Width();
  // Widened before the strip is shown and measured, since its labels are held against the client
  // area of their container.
  main->SetWidth(642);
  strip->SetVisible(true);
  view.Settle();
  std::vector<std::string> found;
  FormMisfits(found, view, *main, nullptr);
  for (const std::string& misfit : found) {
    // The whole main window is measured again, so misfits the first pass already found are
    // dropped. The match is on the full text, pixel counts included: the same label with a
    // different count is listed anew.
    if (std::find(misfits.begin(), misfits.end(), misfit) == misfits.end()) {
      misfits.push_back(misfit + " (the developer's coefficient strip shown)");
    }
  }
  strip->SetVisible(false);
  main->SetWidth(width);
  view.Settle();
  return misfits;
}

ProgramWithSeason::ProgramWithSeason(const std::string& dataFolder) : dataFolder_(dataFolder) {
  ProgramSettings settings;
  settings.startDir = dir.path();
  // The ports go in before the forms are created, so a request made during creation already
  // reaches the fakes. The member order matters too: app is declared after ports and so is
  // destroyed first, while the ports it points to still exist.
  app.SetPorts(&ports);
  CreateProgramForms(app, settings);
}

void ProgramWithSeason::Open() {
  auto* form1 = static_cast<TForm1*>(app.MainForm());
  // Queued before the click, because FakePorts treats a file dialog without a waiting answer as an
  // error.
  ports.fileAnswers.push_back(dataFolder_ + "/season12.kom");
  form1->Button3->Click();
  EXPECT_EQ(form1->Label45->Caption(), "12") << "the season did not load";
  // The report viewer with its page, then the adviser on the current match.
  form1->Button2->Click();
  // Runs after the season is loaded, as the adviser opens on the current match.
  form1->Label19DblClick(form1->Label19);
  EXPECT_TRUE(app.FindForm("Form6")->Visible()) << "the adviser did not open";
}

// Takes the name Form1 because the lists in Misfits and Fits spell their controls with that
// prefix.
TooNarrowForm::TooNarrowForm(Application& app) : Form(app, "Form1") {
  SetBounds({40, 40, 420, 200});
  SetCaption("Узко");
  // The font the program's windows are designed in.
  SetFont(WindowFont());
  const auto label = [this](const char* name, const Bounds& place, const char* caption) {
    Label* l = Add<Label>(name, place);
    l->SetCaption(caption);
    return l;
  };
  // A label sized to its text that reaches the edit after it; one well clear of its edit.
  label("IntoEdit", {8, 12, 0, 0}, "Дивизион команды");
  // The label starts at 8 and this edit at 40, so with the clearance pixel a text of 31 pixels
  // still fits and one of 32 runs into it.
  Add<Edit>("Edit1", {40, 8, 60, 21});
  label("Clear", {8, 40, 0, 0}, "Дом");
  // Here the edit starts at 120, which leaves the text up to 111 pixels.
  Add<Edit>("Edit2", {120, 36, 60, 21});
  // A label of a fixed size narrower than its text, and one as wide as it needs.
  Label* cut = label("CutLabel", {200, 12, 20, 13}, "Посещаемость");
  cut->SetAutoSize(false);
  Label* whole = label("WholeLabel", {200, 40, 200, 13}, "Доход");
  whole->SetAutoSize(false);
  // A label that runs out of its window.
  label("OutOfWindow", {380, 70, 0, 0}, "Посещаемость");
  // Buttons, check boxes and combo boxes: one too narrow, one with room.
  Add<Button>("NarrowButton", {8, 70, 30, 25})->SetCaption("Сохранить");
  Add<Button>("WideButton", {50, 70, 100, 25})->SetCaption("Сохранить");
  Add<CheckBox>("NarrowBox", {8, 100, 40, 17})->SetCaption("Пропуск Интертото");
  Add<CheckBox>("WideBox", {60, 100, 200, 17})->SetCaption("Пропуск Интертото");
  Add<ComboBox>("NarrowCombo", {8, 130, 50, 21})->SetItems({"1й", "Чемпионаты стран"});
  // Both combo boxes hold the same items, so only the width differs. The narrow one must give a
  // single misfit, from its long item.
  Add<ComboBox>("WideCombo", {80, 130, 200, 21})->SetItems({"1й", "Чемпионаты стран"});
}

const std::vector<std::string>& TooNarrowForm::Misfits() {
  // Each control here must break one rule once. One that was both cut and ran into a neighbour
  // would add two misfits and upset the count in ExpectTooNarrowFormMisfits.
  static const std::vector<std::string> names = {"Form1.IntoEdit",    "Form1.CutLabel",
                                                 "Form1.OutOfWindow", "Form1.NarrowButton",
                                                 "Form1.NarrowBox",   "Form1.NarrowCombo"};
  return names;
}

const std::vector<std::string>& TooNarrowForm::Fits() {
  static const std::vector<std::string> names = {
      "Form1.Clear", "Form1.WholeLabel", "Form1.WideButton", "Form1.WideBox", "Form1.WideCombo"};
  return names;
}

// Checks both lists by name and then the total, which also catches a misfit reported for a control
// in neither list, such as Edit1.
void ExpectTooNarrowFormMisfits(const std::vector<std::string>& found) {
  const auto names = [&found](const std::string& name) {
    return std::any_of(found.begin(), found.end(), [&name](const std::string& misfit) {
      // The space after the name is part of the match, so a control whose name merely begins the
      // same, such as Form1.Clear2 for Form1.Clear, does not count.
      return misfit.compare(0, name.size() + 1, name + " ") == 0;
    });
  };
  for (const std::string& name : TooNarrowForm::Misfits()) {
    EXPECT_TRUE(names(name)) << name << " does not fit, and was not found";
  }
  for (const std::string& name : TooNarrowForm::Fits()) {
    EXPECT_FALSE(names(name)) << name << " fits, and was found";
  }
  // Each misfit once, at the one control it is about.
  EXPECT_EQ(found.size(), TooNarrowForm::Misfits().size()) << ::testing::PrintToString(found);
}

}  // namespace zardi::testing
