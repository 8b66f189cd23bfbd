#pragma once

#include "scenario/input_driver.h"

namespace zardi::tk {
class Application;
}

namespace zardi::scenario {

// Scenario input straight into the window layer's user entry points, with no display.
class HeadlessDriver : public InputDriver {
 public:
  explicit HeadlessDriver(tk::Application& app) : app_(app) {}

  bool Type(tk::Control& control, const std::string& text) override;
  bool Leave(tk::Control& control) override;
  bool Pick(tk::Control& combo, int index) override;
  bool Arrow(tk::Control& upDown, bool up) override;
  bool Click(tk::Control& control) override;
  bool DblClick(tk::Control& control) override;
  bool MouseMove(tk::Control& image, int x, int y) override;
  bool Key(tk::Form& form, const std::string& key) override;
  bool Activate(tk::Form& form) override;
  bool Close(tk::Form& form) override;
  // There is nothing to take a picture of.
  bool Shot(tk::Form& form, const std::string& pngPath) override;

 private:
  tk::Application& app_;
};

}  // namespace zardi::scenario
