#pragma once

#include <QString>
#include <string>

namespace zardi::tk {
class Control;
}

namespace zardi::qtview {

// The toolkit's texts are UTF-8.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// What a control's tooltip says: nothing when the control shows no hint.
QString HintText(const tk::Control& c);

}  // namespace zardi::qtview
