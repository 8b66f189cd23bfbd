/*
 * Checks reading control properties by name. ReadProperty turns a value into text: booleans become
 * "true" or "false", the colours used here give their constant names, list items are joined with a
 * bar, and a name the control does not have gives nullopt. PropertyNames lists the readable names
 * of one control, and the second test holds the two functions to each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "toolkit/properties.h"

namespace zardi::test {
namespace {

class PropertiesTest : public ToolkitTest {};

TEST_F(PropertiesTest, ReadsWhatEachKindHasAsText) {
  auto* box = main->Add<GroupBox>("GroupBox1", {8, 0, 257, 297});
  box->SetCaption("АВТО");
  box->SetEnabled(false);
  auto* edit = main->Add<Edit>("Edit42", *box, {64, 392, 57, 21});
  edit->SetText("0");
  edit->SetHint("Max. 12000");
  edit->SetMaxLength(6);
  edit->SetTabStop(false);
  edit->SetColor(clHighlight);
  auto* combo = main->Add<ComboBox>("ComboBox10");
  combo->SetItems({"Повышение", "Неизменился", "Понижение"});
  // The index counts from zero, so 1 picks the middle entry, which the table below then expects as
  // the combo box's Text as well.
  combo->SetItemIndex(1);
  auto* upDown = main->Add<UpDown>("UpDown6");
  upDown->SetMin(1);
  upDown->SetMax(48);
  upDown->SetPosition(7);
  auto* label = main->Add<Label>("Label44");
  label->SetFontColor(clRed);
  label->SetFontBold(true);
  auto* check = main->Add<CheckBox>("CheckBox6");
  check->SetChecked(true);
  auto* bar = main->Add<ProgressBar>("ProgressBar1");
  bar->SetMax(60);

  struct Case {
    Control* control;
    std::string name;
    // nullopt means the control has no such property, which is different from an empty text.
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {box, "Caption", "АВТО"},
      {box, "Enabled", "false"},
      {edit, "Text", "0"},
      {edit, "Caption", "0"},
      {edit, "Hint", "Max. 12000"},
      {edit, "MaxLength", "6"},
      {edit, "ReadOnly", "false"},
      {edit, "TabStop", "false"},
      {edit, "Enabled", "true"},  // its own flag, whatever its group box says
      {edit, "Color", "clHighlight"},
      {edit, "FontColor", "clWindowText"},
      {edit, "Left", "64"},
      {edit, "Top", "392"},
      {edit, "Width", "57"},
      {edit, "Height", "21"},
      {combo, "Items", "Повышение|Неизменился|Понижение"},
      {combo, "ItemIndex", "1"},
      {combo, "Text", "Неизменился"},
      {upDown, "Position", "7"},
      {upDown, "Min", "1"},
      {upDown, "Max", "48"},
      {upDown, "Text", std::nullopt},
      {label, "FontColor", "clRed"},
      {label, "FontBold", "true"},
      {label, "Color", "clBtnFace"},
      {check, "Checked", "true"},
      {bar, "Max", "60"},
      {bar, "Position", "0"},
      {main, "Width", "300"},
      {main, "Visible", "true"},
      {label, "Checked", std::nullopt},
      {edit, "Items", std::nullopt},
      {edit, "Nonsense", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadProperty(*c.control, c.name), c.value) << c.control->Name() << "." << c.name;
  }
}

TEST_F(PropertiesTest, ListsExactlyTheNamesItCanRead) {
  auto* upDown = main->Add<UpDown>("UpDown1");
  const std::vector<std::string> names = PropertyNames(*upDown);
  // Only presence counts here: ReadProperty returns an optional, so a value of "false" or "0"
  // still passes.
  for (const std::string& n : names) EXPECT_TRUE(ReadProperty(*upDown, n)) << n;
  // The loop above would pass on an empty list, so these counts also pin names that must be left
  // out and one that must appear exactly once.
  for (const char* absent : {"Text", "Items", "Checked", "ReadOnly"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), "Position"), 1);
}

}  // namespace
}  // namespace zardi::test
