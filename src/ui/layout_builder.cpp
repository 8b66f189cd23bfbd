/*
 * Creates controls on one form under one parent and sets their starting properties in a single
 * call. The builder methods go through Form::Add, so the form owns the control, the returned
 * pointer is a borrowed one for further setup, and a duplicate name throws there. The zardi::
 * prefixes are needed because methods such as Label hide the types of the same name.
 */
#include "ui/layout_builder.h"

#include <utility>

namespace zardi {

// Sets name and height explicitly, so they hold even if the defaults in Font change; colour and
// styles still come from those defaults.
Font WindowFont() {
  Font font;
  font.name = "MS Sans Serif";
  font.height = -11;
  return font;
}

// A new control starts with its parent's ShowHint, so it is switched on here; with a parent that
// has it off, ShownHint would otherwise return nothing.
void SetShownHint(Control& control, const std::string& hint) {
  control.SetHint(hint);
  control.SetShowHint(true);
}

zardi::Label* LayoutBuilder::Label(std::string name, const Bounds& place,
                                   const std::string& caption) {
  auto* label = form_.Add<zardi::Label>(std::move(name), parent_, place);
  label->SetCaption(caption);
  return label;
}

zardi::Edit* LayoutBuilder::Edit(std::string name, const Bounds& place, const std::string& text,
                                 int maxLength) {
  auto* edit = form_.Add<zardi::Edit>(std::move(name), parent_, place);
  edit->SetText(text);
  edit->SetMaxLength(maxLength);
  return edit;
}

zardi::ComboBox* LayoutBuilder::ComboBox(std::string name, const Bounds& place,
                                         const std::vector<std::string>& items, int itemIndex) {
  auto* combo = form_.Add<zardi::ComboBox>(std::move(name), parent_, place);
  // The list goes in first because the index refers to an entry of it.
  combo->SetItems(items);
  combo->SetItemIndex(itemIndex);
  return combo;
}

// The edit must already exist, as it is passed by reference. The range is set before the position,
// and the edit is linked last, when all three values are in place.
zardi::UpDown* LayoutBuilder::UpDown(std::string name, const Bounds& place, zardi::Edit& associate,
                                     int min, int max, int position) {
  auto* upDown = form_.Add<zardi::UpDown>(std::move(name), parent_, place);
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetPosition(position);
  upDown->SetAssociate(&associate);
  return upDown;
}

zardi::CheckBox* LayoutBuilder::CheckBox(std::string name, const Bounds& place,
                                         const std::string& caption, bool checked) {
  auto* box = form_.Add<zardi::CheckBox>(std::move(name), parent_, place);
  box->SetCaption(caption);
  box->SetChecked(checked);
  return box;
}

zardi::Button* LayoutBuilder::Button(std::string name, const Bounds& place,
                                     const std::string& caption) {
  auto* button = form_.Add<zardi::Button>(std::move(name), parent_, place);
  button->SetCaption(caption);
  return button;
}

zardi::BitBtn* LayoutBuilder::BitBtn(std::string name, const Bounds& place, BitBtnKind kind) {
  auto* button = form_.Add<zardi::BitBtn>(std::move(name), parent_, place);
  button->SetGlyphKind(kind);
  return button;
}

zardi::GroupBox* LayoutBuilder::GroupBox(std::string name, const Bounds& place,
                                         const std::string& caption) {
  auto* box = form_.Add<zardi::GroupBox>(std::move(name), parent_, place);
  box->SetCaption(caption);
  return box;
}

zardi::Panel* LayoutBuilder::Panel(std::string name, const Bounds& place) {
  return form_.Add<zardi::Panel>(std::move(name), parent_, place);
}

zardi::Image* LayoutBuilder::Image(std::string name, const Bounds& place) {
  return form_.Add<zardi::Image>(std::move(name), parent_, place);
}

// The position is left at the control's own starting value.
zardi::ProgressBar* LayoutBuilder::ProgressBar(std::string name, const Bounds& place, int min,
                                               int max) {
  auto* bar = form_.Add<zardi::ProgressBar>(std::move(name), parent_, place);
  bar->SetMin(min);
  bar->SetMax(max);
  return bar;
}

zardi::WebView* LayoutBuilder::WebView(std::string name, const Bounds& place) {
  return form_.Add<zardi::WebView>(std::move(name), parent_, place);
}

}  // namespace zardi
