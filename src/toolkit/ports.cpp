/*
 * Gives the names, button rules and captions of message boxes, and the default refusal to open a
 * page. BoxButtons settles which buttons a request shows, and ClosedBoxAnswer picks the answer
 * from such a list when no button was pressed.
 */
#include "toolkit/ports.h"

#include <algorithm>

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
  // Reached only by a value outside the enumerators; with no default case, a compiler can warn
  // when a new one lacks a name.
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

std::vector<ModalResult> BoxButtons(const MessageRequest& request) {
  if (request.buttons.empty()) return {ModalResult::Ok};
  return request.buttons;
}

// {Yes, No, Cancel} gives Cancel and {Yes, No} gives No; an empty list gives Ok, matching the
// button BoxButtons would show.
ModalResult ClosedBoxAnswer(const std::vector<ModalResult>& buttons) {
  if (std::find(buttons.begin(), buttons.end(), ModalResult::Cancel) != buttons.end()) {
    return ModalResult::Cancel;
  }
  return buttons.empty() ? ModalResult::Ok : buttons.back();
}

const char* ButtonCaption(ModalResult r) {
  switch (r) {
    case ModalResult::Yes:
      return "&Да";
    case ModalResult::No:
      return "&Нет";
    case ModalResult::Cancel:
      return "Отмена";
    default:
      return nullptr;
  }
}

bool Ports::OpenInBrowser(const std::string& path) {
  throw PortError("no browser to open '" + path + "' in");
}

}  // namespace zardi
