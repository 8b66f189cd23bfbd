/*
 * Decides from environment variables whether a window can open; outside Linux the answer is an
 * empty string.
 */
#include "app/display_check.h"

#include <QtGlobal>

namespace zardi {

std::string MissingDisplay(const std::function<bool(const char* name)>& isSet) {
#ifdef Q_OS_LINUX
  // One set variable is enough; QT_QPA_PLATFORM counts because a platform such as offscreen needs
  // no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (isSet(name)) return {};
  }
  return "zardi-ticket: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
         "set); start it in a desktop session, or with QT_QPA_PLATFORM=offscreen to run it "
         "without one";
#else
  (void)isSet;
  return {};
#endif
}

}  // namespace zardi
