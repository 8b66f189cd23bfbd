#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "toolkit/color.h"
#include "toolkit/font.h"

class QWidget;

namespace zardi {

// The family the windows are drawn in: the one they were designed with where it is installed,
// else a sans with the same metrics, so that the pixel layout holds.
QString FontFamilyFor(const std::string& requested);

// Classic heights: negative is the character height in pixels without the internal leading,
// positive the whole cell.
QFont QtFont(const Font& font);

QColor QtColor(Color color);

// Gives the widget's palette `color` in `role` whether the window is active or not and the
// widget enabled or not; false when it had that colour already, and nothing was set.
//
// Setting a font or a palette sends the widget and every widget in it a change event, and
// building a window does it for each control: what a widget already shows is not set again. A
// widget left so takes its container's font and colours; the view sees to it that it is looked
// at again when its container's change (ControlRefresh::KeepChildrenOwnLook).
bool SetColorInEveryState(QWidget& w, QPalette::ColorRole role, const QColor& color);

// Gives the widget `font` unless it shows that font already (false, nothing set).
bool SetFontOf(QWidget& w, const QFont& font);

// Sets the application-wide style, palette and font once per QApplication: the classic control
// look in the toolkit's fixed system colours, so that every machine and every screenshot shows
// the same pixels. Message boxes and file dialogs share it.
void InstallLook();

// The Qt widget property through which a line edit shows its password character (the style
// reads it).
inline constexpr const char* kPasswordCharProperty = "zardiPasswordChar";

}  // namespace zardi
