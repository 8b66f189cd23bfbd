/*
 * Answers the program's dialog calls from what the test queued, oldest answer first. Message boxes
 * and file dialogs are recorded before anything can throw, so a request that ends in a PortError
 * can still be inspected.
 */
#include "support/fake_ports.h"

#include <algorithm>

#include "toolkit/form.h"

namespace zardi::testing {

std::vector<std::string> FakePorts::MessageTexts() const {
  std::vector<std::string> texts;
  for (const MessageRequest& m : messages) texts.push_back(m.text);
  return texts;
}

ModalResult FakePorts::MessageBox(const MessageRequest& request) {
  messages.push_back(request);
  // Checked first because front() on an empty list of buttons is undefined.
  if (request.buttons.empty()) throw PortError("a message box without buttons: " + request.text);
  if (messageAnswers.empty()) return request.buttons.front();
  const ModalResult answer = messageAnswers.front();
  // The answer leaves the queue before it is checked, so a refused one is used up too.
  messageAnswers.pop_front();
  if (std::find(request.buttons.begin(), request.buttons.end(), answer) == request.buttons.end()) {
    throw PortError("the message box '" + request.text + "' has no button " +
                    ModalResultName(answer));
  }
  return answer;
}

std::optional<std::string> FakePorts::FileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  // An empty queue differs from a queued nullopt, which is the user's Cancel.
  if (fileAnswers.empty()) throw PortError("no answer for the file dialog '" + request.title + "'");
  std::optional<std::string> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

ModalResult FakePorts::RunModal(Form& form) {
  if (!modal) throw PortError("no answer for the modal form " + form.Name());
  return modal(form);
}

void FakePorts::ProcessOneMessage() { ++processed; }

bool FakePorts::OpenInBrowser(const std::string& path) {
  openedInBrowser.push_back(path);
  return browserOpens;
}

}  // namespace zardi::testing
