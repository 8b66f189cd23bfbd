#pragma once

#include <QString>
#include <string>

namespace zardi {
class Control;

// The toolkit's texts are UTF-8.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// What a control's tooltip says: nothing when the control shows no hint.
QString HintText(const Control& c);

}  // namespace zardi
