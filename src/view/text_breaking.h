#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zardi {

// A message's text (UTF-8) with every word too wide for the rest of its line (by `width`, lines
// of `lineWidth` wrapped at blanks as a box wraps them) broken into lines after a path separator,
// as many pieces as it takes, each as long as fits its line; a word with no separator where it
// would be cut is left to whoever draws it. A box that cuts a word wider than
// its line wherever the line ends would cut a path in the middle of a name. The blanks and
// separators are ASCII: no character is ever cut.
std::string BreakAtSeparators(const std::string& text,
                              const std::function<int(std::string_view)>& width, int lineWidth);

}  // namespace zardi
