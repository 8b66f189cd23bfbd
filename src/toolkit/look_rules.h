#pragma once

#include <string>

#include "toolkit/color.h"

namespace zardi {

class Control;
class Form;

// What every view draws the same way, whatever it draws with.

// The hint a control shows as its tooltip: nothing unless ShowHint is set, and of a hint
// "short|long" the short part (the long one is for a status line the program does not have).
std::string ShownHint(const Control& control);

// Labels, check boxes and group boxes of the classic library take their container's colour
// unless given one of their own; the toolkit starts every control at the face colour, so that
// colour means "the container's". Panels, edits and the rest keep their own.
bool TakesContainerColor(const Control& control);

// The colour a control's background is painted in: its own, or for one that takes its
// container's, the nearest container's that has one of its own.
Color BackgroundColor(const Control& control);

// How far the form's shown controls reach inside it, with the margin the layouts keep at a
// window's right and bottom edges: a window whose frame is thicker than the one the layout was
// drawn for grows its inside to this, so nothing is cut off.
struct ContentExtent {
  int width = 0;
  int height = 0;
};
ContentExtent ContentExtentOf(const Form& form);
// The inside of the form's window when the window system's frame is `frameWidth` and
// `frameHeight` thick (both sides together): what the outer place leaves inside the frame, but
// never less than the shown controls need unless the outer place itself is smaller. Only a
// frame larger than the layout's own takes room from the content.
ContentExtent InsideOf(const Form& form, int frameWidth, int frameHeight);

}  // namespace zardi
