#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "toolkit/form.h"

namespace zardi::testing {

// A place as a view shows it, in the screen's pixels, inside its container's client area.
struct ShownBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What the text-fit rule needs of a view: where it shows a control and how wide a text is in the
// font it gives that control. Each view answers from its own windows and fonts, so the one rule
// below holds each view's real metrics.
class ShownTexts {
 public:
  virtual ~ShownTexts() = default;
  // Lets the view catch up with what the program changed (a message loop to run, say).
  virtual void Settle() {}
  // Where the control shows inside its container; nothing when it does not show.
  virtual std::optional<ShownBox> Place(const Control& control) = 0;
  // The client area of a form or of a container control, at 0, 0.
  virtual ShownBox Client(const Control& container) = 0;
  // The width of one line of text in the font the view shows the control's text in.
  virtual int Advance(const Control& control, const std::string& line) = 0;
  // What of the control's width is no room for its text: a check box's box and the gap after
  // it, a button's frame (and a bit button's glyph), a combo box's arrow and the margins of its
  // field.
  virtual int Chrome(const Control& control) = 0;
};

// Every text of the application's forms held against its control, each form shown in turn:
// a button's, a check box's caption and every item of a combo box within the room its control
// has for it; a label's text a pixel clear of the other controls of its container and inside that
// container, and within its own width where it is not sized to its text. One line per text
// that does not fit, naming the control, the text and by how many pixels; empty when all fit.
std::vector<std::string> TextMisfits(Application& app, ShownTexts& view);

// A caption a label or button can come to show, at its widest.
struct WidestCaption {
  std::string control;  // "Form1.Label44"
  std::string caption;
  const char* what;
};

// The captions of the program's windows that grow with their values, each at the widest it
// can be: КФ of four digits, 48 matches, the chart readouts at the largest stadium, income and
// price, the adviser's lines for a season of 48 matches.
const std::vector<WidestCaption>& WidestCaptions();

// TextMisfits for the program's forms, then with every caption of WidestCaptions tried in turn
// (each put back after), then with the developer's coefficient strip shown.
std::vector<std::string> TextMisfitsAtWidest(Application& app, ShownTexts& view);

// A form of one too-narrow control of each kind the rule measures, each beside one that fits:
// what TextMisfits must find in any view, and what it must not.
class TooNarrowForm : public Form {
 public:
  explicit TooNarrowForm(Application& app);
  // The controls TextMisfits must name, and those it must leave alone.
  static const std::vector<std::string>& Misfits();
  static const std::vector<std::string>& Fits();
};

// Whether the misfits found name exactly TooNarrowForm's misfits; the failures say which not.
void ExpectTooNarrowFormMisfits(const std::vector<std::string>& found);

// The program's forms in a folder of their own, the twelve-match season of tests/data loaded
// through «Загрузить» and the price adviser open on its current match: every window with the
// texts a user sees. The view is made by the caller, after, over `app`.
class ProgramWithSeason {
 public:
  explicit ProgramWithSeason(const std::string& dataFolder);
  ProgramWithSeason(const ProgramWithSeason&) = delete;
  ProgramWithSeason& operator=(const ProgramWithSeason&) = delete;

  // Loads the season and opens the adviser; call once the view is over the application.
  void Open();

  TempDir dir;
  FakePorts ports;
  Application app;

 private:
  std::string dataFolder_;
};

}  // namespace zardi::testing
