#pragma once

#include <cstdint>
#include <string>

namespace zardi {

// A colour is either a plain 24-bit RGB value or one of the system colours. System colours keep
// their identity (clWindow is not clWhite, although both paint white) so that a colour set by
// the program can be printed back by the name it was set with.
class Color {
 public:
  enum class System : std::uint8_t {
    Window,
    WindowText,
    Highlight,
    BtnFace,
    GradientActiveCaption,
  };

  constexpr Color() = default;
  static constexpr Color FromRgb(std::uint32_t rgb) { return Color(rgb & 0xFFFFFFu); }
  static constexpr Color FromSystem(System s) {
    return Color(kSystemFlag | static_cast<std::uint32_t>(s));
  }

  constexpr bool IsSystem() const { return (value_ & kSystemFlag) != 0; }
  // The RGB value to paint with, 0xRRGGBB; system colours resolve to fixed values so that every
  // renderer and every screenshot agrees.
  std::uint32_t Rgb() const;

  constexpr bool operator==(Color other) const { return value_ == other.value_; }
  constexpr bool operator!=(Color other) const { return value_ != other.value_; }

 private:
  static constexpr std::uint32_t kSystemFlag = 0xFF000000u;
  constexpr explicit Color(std::uint32_t value) : value_(value) {}
  std::uint32_t value_ = 0;
};

inline constexpr Color clBlack = Color::FromRgb(0x000000);
inline constexpr Color clWhite = Color::FromRgb(0xFFFFFF);
inline constexpr Color clRed = Color::FromRgb(0xFF0000);
inline constexpr Color clGreen = Color::FromRgb(0x008000);
inline constexpr Color clBlue = Color::FromRgb(0x0000FF);
inline constexpr Color clFuchsia = Color::FromRgb(0xFF00FF);

inline constexpr Color clWindow = Color::FromSystem(Color::System::Window);
inline constexpr Color clWindowText = Color::FromSystem(Color::System::WindowText);
inline constexpr Color clHighlight = Color::FromSystem(Color::System::Highlight);
inline constexpr Color clBtnFace = Color::FromSystem(Color::System::BtnFace);
inline constexpr Color clGradientActiveCaption =
    Color::FromSystem(Color::System::GradientActiveCaption);

// "clRed", "clWindow", ... for the named colours, otherwise "#RRGGBB" (upper-case hex).
std::string ColorName(Color color);

}  // namespace zardi
