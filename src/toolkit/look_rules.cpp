#include "toolkit/look_rules.h"

#include <algorithm>

#include "toolkit/form.h"

namespace zardi {

std::string ShownHint(const Control& control) {
  if (!control.ShowHint() || control.Hint().empty()) return {};
  return control.Hint().substr(0, control.Hint().find('|'));
}

bool TakesContainerColor(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
      return control.Color() == clBtnFace;
    default:
      return false;
  }
}

Color BackgroundColor(const Control& control) {
  const Control* c = &control;
  while (TakesContainerColor(*c) && c->Parent() != nullptr) c = c->Parent();
  return c->Color();
}

ContentExtent ContentExtentOf(const Form& form) {
  constexpr int kMargin = 8;
  ContentExtent extent;
  for (const Control* c : form.Controls()) {
    if (c->Parent() != &form || !c->Visible()) continue;
    extent.width = std::max(extent.width, c->Left() + c->Width() + kMargin);
    extent.height = std::max(extent.height, c->Top() + c->Height() + kMargin);
  }
  return extent;
}

ContentExtent InsideOf(const Form& form, int frameWidth, int frameHeight) {
  const ContentExtent content = ContentExtentOf(form);
  return {std::max({1, form.Width() - frameWidth, std::min(content.width, form.Width())}),
          std::max({1, form.Height() - frameHeight, std::min(content.height, form.Height())})};
}

}  // namespace zardi
