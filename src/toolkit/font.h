#pragma once

#include <string>

#include "toolkit/color.h"

namespace zardi {

// Height follows the usual font convention: negative is the character height in pixels without
// the internal leading (-11 is 8 points on a 96 dpi screen), positive the cell height.
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  Color color = clWindowText;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const Font& o) const {
    return name == o.name && height == o.height && color == o.color && bold == o.bold &&
           italic == o.italic && underline == o.underline;
  }
  bool operator!=(const Font& o) const { return !(*this == o); }
};

}  // namespace zardi
