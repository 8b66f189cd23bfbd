/*
 * Turns a Color into the number to paint with and into the text that drawing descriptions print,
 * which falls back on that number for a colour without a name.
 */
#include "toolkit/color.h"

#include <cstdio>

namespace zardi {

std::uint32_t Color::Rgb() const {
  if (!IsSystem()) return value_;
  // Fixed stand-ins for the system colours, so that headless runs, screenshots and every
  // machine paint the same pixels.
  switch (static_cast<System>(value_ & 0xFFu)) {
    case System::Window:
      return 0xFFFFFF;
    case System::WindowText:
      return 0x000000;
    case System::Highlight:
      return 0x3399FF;
    case System::BtnFace:
      return 0xF0F0F0;
    case System::GradientActiveCaption:
      return 0xB9D1EA;
  }
  // Reached when the low byte matches no case: such a system colour comes out black.
  return 0x000000;
}

std::string ColorName(Color color) {
  struct Named {
    Color color;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {clBlack, "clBlack"},
      {clWhite, "clWhite"},
      {clRed, "clRed"},
      {clGreen, "clGreen"},
      {clBlue, "clBlue"},
      {clFuchsia, "clFuchsia"},
      {clWindow, "clWindow"},
      {clWindowText, "clWindowText"},
      {clHighlight, "clHighlight"},
      {clBtnFace, "clBtnFace"},
      {clGradientActiveCaption, "clGradientActiveCaption"},
  };
  for (const Named& n : kNames) {
    // Compares the colours themselves, not their Rgb() values; the first match wins.
    if (n.color == color) return n.name;
  }
  // Exactly room for '#', six digits and the terminator: 0x3399FF gives "#3399FF", while a seventh
  // digit would be cut off.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(color.Rgb()));
  return buf;
}

}  // namespace zardi
