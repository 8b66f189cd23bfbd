#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace zardi {

// Reads a property by name as text, as the form scenarios print it: numbers in decimal,
// booleans "true"/"false", colours by ColorName, Items joined by '|'. Names: Name Kind Text
// Caption Hint ShowHint Left Top Width Height Visible Enabled TabStop Focused (controls that take
// the focus: whether they have their form's) Color FontColor FontBold FontItalic FontUnderline
// FontHeight FontName; edits ReadOnly MaxLength PasswordChar; edits and combo boxes SelText (the
// selected text); combo boxes ItemIndex Items; up-downs and progress bars Position Min Max; check
// boxes Checked; web views Url. Nothing for a name the control does not have.
std::optional<std::string> ReadProperty(const Control& control, std::string_view name);

// The names ReadProperty answers for this control, in the order above.
std::vector<std::string> PropertyNames(const Control& control);

}  // namespace zardi
