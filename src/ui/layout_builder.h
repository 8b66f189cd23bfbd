#pragma once

#include <string>
#include <vector>

#include "toolkit/application.h"

namespace zardi::ui {

// The font every window of the program is designed in; controls take it from their window.
tk::Font WindowFont();

// Gives the control a hint and lets it show (a hint is only ever set to be seen).
void SetShownHint(tk::Control& control, const std::string& hint);

// Creates the controls of one container of a form, one call per row of a layout, so that the
// form's constructor reads like the layout it builds. Places are left, top, width, height inside
// the container; a label given no size is sized to its text by the renderer.
class LayoutBuilder {
 public:
  LayoutBuilder(tk::Form& form, tk::Control& parent) : form_(form), parent_(parent) {}

  tk::Label* Label(std::string name, const tk::Bounds& place, const std::string& caption);
  tk::Edit* Edit(std::string name, const tk::Bounds& place, const std::string& text,
                 int maxLength = 0);
  tk::ComboBox* ComboBox(std::string name, const tk::Bounds& place,
                         const std::vector<std::string>& items, int itemIndex);
  // The edit shows the position from the start, as a paired edit always does.
  tk::UpDown* UpDown(std::string name, const tk::Bounds& place, tk::Edit& associate, int min,
                     int max, int position);
  tk::CheckBox* CheckBox(std::string name, const tk::Bounds& place, const std::string& caption,
                         bool checked);
  tk::Button* Button(std::string name, const tk::Bounds& place, const std::string& caption);
  tk::BitBtn* BitBtn(std::string name, const tk::Bounds& place, tk::BitBtnKind kind);
  tk::GroupBox* GroupBox(std::string name, const tk::Bounds& place, const std::string& caption);
  tk::Panel* Panel(std::string name, const tk::Bounds& place);
  tk::Image* Image(std::string name, const tk::Bounds& place);
  tk::ProgressBar* ProgressBar(std::string name, const tk::Bounds& place, int min, int max);
  tk::WebView* WebView(std::string name, const tk::Bounds& place);

 private:
  tk::Form& form_;
  tk::Control& parent_;
};

}  // namespace zardi::ui
