/*
 * Holds the Qt input driver to the behaviour of the headless one: the same steps run on two copies
 * of a test form, and after each step the results, the event logs and the printable state must
 * agree. A ProgramRun owns all that one copy needs, and both drivers are reached through
 * InputDriver, so a step is written once. The last two tests use the Qt run alone, for window
 * activation and for screenshots.
 */
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "fixture.h"
#include "scenario/headless_driver.h"
#include "scenario/qt/qt_input_driver.h"
#include "toolkit/properties.h"

namespace zardi::test {
namespace {

// One program run twice side by side: through the window layer's own entry points and through
// the Qt widgets. Every scenario line must leave both in the same state.
struct ProgramRun {
  // The ports are set before the form is created, and the form is shown before the driver is
  // built, so either driver starts from a running program.
  explicit ProgramRun(bool qt) {
    app.SetPorts(&ports);
    form = &app.CreateForm<TestForm>("Form1", log);
    app.ShowMainForm();
    if (qt) {
      driver = MakeQtDriver(app);
    } else {
      driver = std::make_unique<HeadlessDriver>(app);
    }
  }
  // The driver goes while the form, the application and the log still exist. It is also declared
  // last, so the reverse order of destruction agrees with this.
  ~ProgramRun() { driver.reset(); }

  // What the scenario could print: every property of every control, and where the focus is.
  std::map<std::string, std::string> State() const {
    std::map<std::string, std::string> state;
    for (const Control* c : form->Controls()) {
      for (const std::string& p : PropertyNames(*c)) {
        // A property without a readable value is kept as "?", so its key still takes part in the
        // comparison.
        state[c->Name() + "." + p] = ReadProperty(*c, p).value_or("?");
      }
    }
    state["focus"] = form->ActiveControl() != nullptr ? form->ActiveControl()->Name() : "-";
    state["active"] = app.ActiveForm() != nullptr ? app.ActiveForm()->Name() : "-";
    state["terminated"] = app.Terminated() ? "yes" : "no";
    return state;
  }

  // Typing key by key runs a change handler per key; the scenarios are written for the end
  // state, so repeats in a row count once.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& e : log) {
      // Only neighbours are merged: a, a, b, a becomes a, b, a.
      if (events.empty() || events.back() != e) events.push_back(e);
    }
    return events;
  }

  // The forms write their events here, so it stands before app and outlives it.
  std::vector<std::string> log;
  TestPorts ports;
  Application app;
  TestForm* form = nullptr;
  std::unique_ptr<InputDriver> driver;
};

// Empty when every headless entry has the same value under Qt. A key that Qt lacks is reported
// with "(none)" as its value.
std::vector<std::string> Differences(const std::map<std::string, std::string>& qt,
                                     const std::map<std::string, std::string>& headless) {
  std::vector<std::string> out;
  for (const auto& [key, value] : headless) {
    const auto it = qt.find(key);
    const std::string seen = it == qt.end() ? "(none)" : it->second;
    if (seen != value) out.push_back(key + ": qt " + seen + ", headless " + value);
  }
  return out;
}

TEST(QtInputDriver, EveryVerbLeavesTheProgramAsTheHeadlessDriverDoes) {
  struct Step {
    const char* what;
    std::function<bool(InputDriver&, TestForm&)> act;
  };
  // The order matters, since each step starts from the state the last one left: the read-only,
  // disabled and hidden controls stay so for the later steps, and close comes last because it ends
  // the program.
  const Step steps[] = {
      {"type", [](auto& d, auto& f) { return d.Type(*f.edit1, "gamma"); }},
      {"type too long", [](auto& d, auto& f) { return d.Type(*f.edit1, "omega-long"); }},
      {"leave", [](auto& d, auto& f) { return d.Leave(*f.edit1); }},
      {"type the number", [](auto& d, auto& f) { return d.Type(*f.number, "3"); }},
      {"up", [](auto& d, auto& f) { return d.Arrow(*f.upDown, true); }},
      {"down", [](auto& d, auto& f) { return d.Arrow(*f.upDown, false); }},
      {"pick", [](auto& d, auto& f) { return d.Pick(*f.combo, 2); }},
      {"type an item", [](auto& d, auto& f) { return d.Type(*f.combo, "one"); }},
      {"type no item", [](auto& d, auto& f) { return d.Type(*f.combo, "none"); }},
      // Any script goes through the keys; a control character stays out of a one-line field.
      {"type any script", [](auto& d, auto& f) { return d.Type(*f.edit2, "Зенит №1 é\tx"); }},
      {"type an item and a tab", [](auto& d, auto& f) { return d.Type(*f.combo, "two\t"); }},
      {"type empty", [](auto& d, auto& f) { return d.Type(*f.edit2, ""); }},
      {"click a check box", [](auto& d, auto& f) { return d.Click(*f.check); }},
      {"click a button", [](auto& d, auto& f) { return d.Click(*f.button); }},
      {"double click", [](auto& d, auto& f) { return d.DblClick(*f.label); }},
      {"move", [](auto& d, auto& f) { return d.MouseMove(*f.image, 10, 20); }},
      {"click the image", [](auto& d, auto& f) { return d.Click(*f.image); }},
      {"type a password", [](auto& d, auto& f) { return d.Type(*f.secret, "xy"); }},
      {"type read-only",
       [](auto& d, auto& f) {
         // The property is set directly on the form, not through the driver, so both copies are in
         // the same state before the driver is asked to type.
         f.edit2->SetReadOnly(true);
         return d.Type(*f.edit2, "no");
       }},
      {"click disabled",
       [](auto& d, auto& f) {
         f.check->SetEnabled(false);
         return d.Click(*f.check);
       }},
      {"type in a disabled group",
       [](auto& d, auto& f) {
         f.group->SetEnabled(false);
         return d.Type(*f.inGroup, "no");
       }},
      {"click hidden",
       [](auto& d, auto& f) {
         f.button->Hide();
         return d.Click(*f.button);
       }},
      {"activate", [](auto& d, auto& f) { return d.Activate(f); }},
      {"close", [](auto& d, auto& f) { return d.Close(f); }},
  };
  ProgramRun headless(false);
  ProgramRun qt(true);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const bool headlessDone = step.act(*headless.driver, *headless.form);
    // Both sides settle after the action and before anything is compared, so the two states are
    // read at the same point.
    headless.driver->Settle();
    const bool qtDone = step.act(*qt.driver, *qt.form);
    qt.driver->Settle();
    // Only agreement is asked for: a step that both drivers refuse passes as well as one that both
    // carry out.
    EXPECT_EQ(qtDone, headlessDone);
    EXPECT_EQ(qt.Events(), headless.Events());
    EXPECT_EQ(Differences(qt.State(), headless.State()), std::vector<std::string>{});
  }
  EXPECT_TRUE(qt.app.Terminated());
}

TEST(QtInputDriver, ActivateBringsAnotherWindowsTurnBackToTheForm) {
  ProgramRun qt(true);
  TestForm& second = qt.app.CreateForm<TestForm>("Form2", qt.log);
  second.Show();
  qt.driver->Settle();
  ASSERT_EQ(qt.app.ActiveForm(), &second);
  // Drops the events of the start-up and of showing Form2, which share this log, so that the exact
  // comparison below sees just what Activate causes.
  qt.log.clear();
  EXPECT_TRUE(qt.driver->Activate(*qt.form));
  EXPECT_EQ(qt.app.ActiveForm(), qt.form);
  EXPECT_EQ(qt.log, std::vector<std::string>{"Form1.Activate"});
  // Typing into the other window brings it forward first, as a click into it would.
  EXPECT_TRUE(qt.driver->Type(*second.edit2, "x"));
  EXPECT_EQ(qt.app.ActiveForm(), &second);
}

TEST(QtInputDriver, AShotIsAPictureOfTheWholeWindow) {
  ProgramRun qt(true);
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("shot.png");
  ASSERT_TRUE(qt.driver->Shot(*qt.form, path.toStdString()));
  // A file that does not load leaves a null image of size 0 x 0, which would not match the size of
  // the window.
  const QImage image(path);
  // The cast holds because ProgramRun(true) takes its driver from MakeQtDriver; it is needed to
  // reach View.
  auto& driver = static_cast<QtInputDriver&>(*qt.driver);
  EXPECT_EQ(image.size(), driver.View().WidgetFor(*qt.form)->size());
}

}  // namespace
}  // namespace zardi::test
