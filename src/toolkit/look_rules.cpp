/*
 * Works out what a view should draw from the state of forms and controls: hint text, background
 * colour, window size and place, scroll bars. Nothing here keeps state or changes a form.
 * ContentExtentOf measures the controls, and InsideOf weighs that against the frame and a title
 * width such as TitleWidthOf gives. The scrolling functions work on plain numbers the caller
 * passes in.
 */
#include "toolkit/look_rules.h"

#include <algorithm>

#include "toolkit/form.h"

namespace zardi {

std::string ShownHint(const Control& control) {
  if (!control.ShowHint() || control.Hint().empty()) return {};
  // Without a '|' find returns npos, and substr then takes the whole hint.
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
    // Controls() also lists what lies inside containers; only visible controls placed directly on
    // the form count here.
    if (c->Parent() != &form || !c->Visible()) continue;
    extent.width = std::max(extent.width, c->Left() + c->Width() + kMargin);
    extent.height = std::max(extent.height, c->Top() + c->Height() + kMargin);
  }
  return extent;
}

ContentExtent InsideOf(const Form& form, int frameWidth, int frameHeight, int titleWidth) {
  const ContentExtent content = ContentExtentOf(form);
  // A form 249 wide in a frame of 16 leaves 233; content reaching 241 raises that to 241, while
  // content of 300 counts as 249 at most. The 1 keeps the size positive.
  return {std::max({1, form.Width() - frameWidth, std::min(content.width, form.Width()),
                    titleWidth - frameWidth}),
          std::max({1, form.Height() - frameHeight, std::min(content.height, form.Height())})};
}

Bounds KeptWithin(const Bounds& place, const Bounds& area) {
  const auto within = [](int at, int size, int from, int length) {
    // The lower bound goes last because the bounds may cross: size 900 in an area from 0 to 800
    // gives -100, which max brings back to 0. std::clamp does not allow crossed bounds.
    return std::max(from, std::min(at, from + length - size));
  };
  return {within(place.left, place.width, area.left, area.width),
          within(place.top, place.height, area.top, area.height), place.width, place.height};
}

bool WidensForTitle(const Form& form) { return form.BorderStyle() == BorderStyle::Dialog; }

int TitleWidthOf(const Form& form, int textWidth, int buttonWidth, int edges) {
  if (!WidensForTitle(form)) return 0;
  constexpr int kButtons = 4;
  return std::max(0, textWidth) + kButtons * std::max(0, buttonWidth) + std::max(0, edges);
}

bool ScrollsContent(const Form& form) { return form.BorderStyle() == BorderStyle::Sizeable; }

ScrollBars ScrollBarsFor(const ContentExtent& content, int insideWidth, int insideHeight,
                         int barWidth, int barHeight) {
  ScrollBars bars;
  bars.horizontal = content.width > insideWidth;
  bars.vertical = content.height > insideHeight;
  // One bar narrows the view across the other: that may make the other needed too.
  if (bars.horizontal && !bars.vertical) bars.vertical = content.height > insideHeight - barHeight;
  // Content 100 x 95 in 100 x 90 with bars of 16 needs only the vertical bar at first; that leaves
  // 84 across, so the horizontal one is added.
  if (bars.vertical && !bars.horizontal) bars.horizontal = content.width > insideWidth - barWidth;
  bars.width = std::max(0, insideWidth - (bars.vertical ? barWidth : 0));
  bars.height = std::max(0, insideHeight - (bars.horizontal ? barHeight : 0));
  return bars;
}

int ClampScroll(int position, int content, int visible) {
  // Content smaller than the view makes the difference negative, and the outer max turns it into
  // 0.
  return std::max(0, std::min(position, content - visible));
}

}  // namespace zardi
