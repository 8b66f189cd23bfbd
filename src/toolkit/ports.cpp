#include "toolkit/ports.h"

namespace zardi {

const char* ModalResultName(ModalResult r) {
  switch (r) {
    case ModalResult::None:
      return "None";
    case ModalResult::Ok:
      return "OK";
    case ModalResult::Cancel:
      return "Cancel";
    case ModalResult::Abort:
      return "Abort";
    case ModalResult::Retry:
      return "Retry";
    case ModalResult::Ignore:
      return "Ignore";
    case ModalResult::Yes:
      return "Yes";
    case ModalResult::No:
      return "No";
  }
  return "?";
}

const char* MsgIconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return "none";
    case MsgIcon::Error:
      return "error";
    case MsgIcon::Warning:
      return "warning";
    case MsgIcon::Information:
      return "information";
    case MsgIcon::Confirmation:
      return "confirmation";
  }
  return "?";
}

bool Ports::OpenInBrowser(const std::string& path) {
  throw PortError("no browser to open '" + path + "' in");
}

}  // namespace zardi
