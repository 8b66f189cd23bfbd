#pragma once

#include <string>
#include <vector>

#include "toolkit/application.h"

namespace zardi {

// The font every window of the program is designed in; controls take it from their window.
Font WindowFont();

// Gives the control a hint and lets it show (a hint is only ever set to be seen).
void SetShownHint(Control& control, const std::string& hint);

// Creates the controls of one container of a form, one call per row of a layout, so that the
// form's constructor reads like the layout it builds. Places are left, top, width, height inside
// the container; a label given no size is sized to its text by the renderer.
class LayoutBuilder {
 public:
  LayoutBuilder(Form& form, Control& parent) : form_(form), parent_(parent) {}

  zardi::Label* Label(std::string name, const Bounds& place, const std::string& caption);
  zardi::Edit* Edit(std::string name, const Bounds& place, const std::string& text,
                    int maxLength = 0);
  zardi::ComboBox* ComboBox(std::string name, const Bounds& place,
                            const std::vector<std::string>& items, int itemIndex);
  // The edit shows the position from the start, as a paired edit always does.
  zardi::UpDown* UpDown(std::string name, const Bounds& place, zardi::Edit& associate, int min,
                        int max, int position);
  zardi::CheckBox* CheckBox(std::string name, const Bounds& place, const std::string& caption,
                            bool checked);
  zardi::Button* Button(std::string name, const Bounds& place, const std::string& caption);
  zardi::BitBtn* BitBtn(std::string name, const Bounds& place, BitBtnKind kind);
  zardi::GroupBox* GroupBox(std::string name, const Bounds& place, const std::string& caption);
  zardi::Panel* Panel(std::string name, const Bounds& place);
  zardi::Image* Image(std::string name, const Bounds& place);
  zardi::ProgressBar* ProgressBar(std::string name, const Bounds& place, int min, int max);
  zardi::WebView* WebView(std::string name, const Bounds& place);

 private:
  Form& form_;
  Control& parent_;
};

}  // namespace zardi
