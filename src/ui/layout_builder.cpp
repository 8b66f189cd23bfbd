#include "ui/layout_builder.h"

#include <utility>

namespace zardi::ui {

tk::Font WindowFont() {
  tk::Font font;
  font.name = "MS Sans Serif";
  font.height = -11;
  return font;
}

void SetShownHint(tk::Control& control, const std::string& hint) {
  control.SetHint(hint);
  control.SetShowHint(true);
}

tk::Label* LayoutBuilder::Label(std::string name, const tk::Bounds& place,
                                const std::string& caption) {
  auto* label = form_.Add<tk::Label>(std::move(name), parent_, place);
  label->SetCaption(caption);
  return label;
}

tk::Edit* LayoutBuilder::Edit(std::string name, const tk::Bounds& place, const std::string& text,
                              int maxLength) {
  auto* edit = form_.Add<tk::Edit>(std::move(name), parent_, place);
  edit->SetText(text);
  edit->SetMaxLength(maxLength);
  return edit;
}

tk::ComboBox* LayoutBuilder::ComboBox(std::string name, const tk::Bounds& place,
                                      const std::vector<std::string>& items, int itemIndex) {
  auto* combo = form_.Add<tk::ComboBox>(std::move(name), parent_, place);
  combo->SetItems(items);
  combo->SetItemIndex(itemIndex);
  return combo;
}

tk::UpDown* LayoutBuilder::UpDown(std::string name, const tk::Bounds& place, tk::Edit& associate,
                                  int min, int max, int position) {
  auto* upDown = form_.Add<tk::UpDown>(std::move(name), parent_, place);
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetPosition(position);
  upDown->SetAssociate(&associate);
  return upDown;
}

tk::CheckBox* LayoutBuilder::CheckBox(std::string name, const tk::Bounds& place,
                                      const std::string& caption, bool checked) {
  auto* box = form_.Add<tk::CheckBox>(std::move(name), parent_, place);
  box->SetCaption(caption);
  box->SetChecked(checked);
  return box;
}

tk::Button* LayoutBuilder::Button(std::string name, const tk::Bounds& place,
                                  const std::string& caption) {
  auto* button = form_.Add<tk::Button>(std::move(name), parent_, place);
  button->SetCaption(caption);
  return button;
}

tk::BitBtn* LayoutBuilder::BitBtn(std::string name, const tk::Bounds& place, tk::BitBtnKind kind) {
  auto* button = form_.Add<tk::BitBtn>(std::move(name), parent_, place);
  button->SetGlyphKind(kind);
  return button;
}

tk::GroupBox* LayoutBuilder::GroupBox(std::string name, const tk::Bounds& place,
                                      const std::string& caption) {
  auto* box = form_.Add<tk::GroupBox>(std::move(name), parent_, place);
  box->SetCaption(caption);
  return box;
}

tk::Panel* LayoutBuilder::Panel(std::string name, const tk::Bounds& place) {
  return form_.Add<tk::Panel>(std::move(name), parent_, place);
}

tk::Image* LayoutBuilder::Image(std::string name, const tk::Bounds& place) {
  return form_.Add<tk::Image>(std::move(name), parent_, place);
}

tk::ProgressBar* LayoutBuilder::ProgressBar(std::string name, const tk::Bounds& place, int min,
                                            int max) {
  auto* bar = form_.Add<tk::ProgressBar>(std::move(name), parent_, place);
  bar->SetMin(min);
  bar->SetMax(max);
  return bar;
}

tk::WebView* LayoutBuilder::WebView(std::string name, const tk::Bounds& place) {
  return form_.Add<tk::WebView>(std::move(name), parent_, place);
}

}  // namespace zardi::ui
