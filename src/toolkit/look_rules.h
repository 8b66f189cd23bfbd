#pragma once

#include <string>

#include "toolkit/color.h"
#include "toolkit/control.h"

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
// A title needs no more: a window is widened to `titleWidth` (its outer width) as well, so the
// window manager can show the whole of it.
ContentExtent InsideOf(const Form& form, int frameWidth, int frameHeight, int titleWidth = 0);

// A window's outer place moved onto the screen's work area as far as it goes, its size kept: one
// larger than the area starts at the area's corner.
Bounds KeptWithin(const Bounds& place, const Bounds& area);

// The outer width a dialog needs for its whole title: the text as the title bar's font draws it
// (`textWidth`), a `buttonWidth` for each button the bar may hold and the bar's `edges`, in one
// unit. The buttons are those a window manager may draw on any window, the icon, minimize,
// maximize and close (those of X draw them on a dialog too), not only those the dialog asks
// for. 0 for the other windows, whose titles (a season file's name) must not widen them.
int TitleWidthOf(const Form& form, int textWidth, int buttonWidth, int edges);
// Whether the form's title counts for its width: a dialog's does.
bool WidensForTitle(const Form& form);

// A window that can be resized scrolls its content when made smaller than it; a fixed one never
// does.
bool ScrollsContent(const Form& form);
// The scroll bars of such a window whose inside, without bars, is `insideWidth` x
// `insideHeight` and its content `content`, with bars of `barWidth` (the vertical one) and
// `barHeight` (the horizontal one): a bar where the content does not fit across or down, and
// what a bar takes may make the other needed. `width` and `height` are what is left in view.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
  int width = 0;
  int height = 0;
};
ScrollBars ScrollBarsFor(const ContentExtent& content, int insideWidth, int insideHeight,
                         int barWidth, int barHeight);
// A scroll position kept within what shows the content's end: from 0 to content - visible.
int ClampScroll(int position, int content, int visible);

}  // namespace zardi
