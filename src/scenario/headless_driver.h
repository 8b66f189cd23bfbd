#pragma once

#include "scenario/input_driver.h"

namespace zardi {
class Application;

// Scenario input straight into the window layer's user entry points, with no display.
class HeadlessDriver : public InputDriver {
 public:
  explicit HeadlessDriver(Application& app) : app_(app) {}

  bool Type(Control& control, const std::string& text) override;
  bool Keys(Control& control, const std::string& text) override;
  bool Leave(Control& control) override;
  bool Pick(Control& combo, int index) override;
  bool Arrow(Control& upDown, bool up) override;
  bool Click(Control& control) override;
  bool DblClick(Control& control) override;
  bool MouseMove(Control& image, int x, int y) override;
  bool Key(Form& form, const std::string& key) override;
  bool Activate(Form& form) override;
  bool Close(Form& form) override;
  // There is nothing to take a picture of.
  bool Shot(Form& form, const std::string& pngPath) override;

 private:
  Application& app_;
};

}  // namespace zardi
