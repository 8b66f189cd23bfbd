#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ports.h"

namespace zardi::testing {

// The dialog ports of a test: every request is recorded, answers come from queues the test
// fills, and a modal form is played by a callback. Whatever a test did not provide for is a
// PortError naming the request, so an unexpected dialog fails the test instead of passing it.
class FakePorts : public Ports {
 public:
  // Every message box shown, in order.
  std::vector<MessageRequest> messages;
  // The buttons pressed, one per box; when empty a box is answered with its first button. An
  // answer the box has no button for is a PortError.
  std::deque<ModalResult> messageAnswers;

  // Every file dialog opened, in order, and its answers: a path, or nothing for Cancel. A
  // dialog with no queued answer is a PortError.
  std::vector<FileDialogRequest> fileDialogs;
  std::deque<std::optional<std::string>> fileAnswers;

  // Plays the user's part while a form is modal and returns the form's result; without it a
  // modal form is a PortError.
  std::function<ModalResult(Form&)> modal;

  // How often the program let one pending message through.
  int processed = 0;

  // Every file sent to the browser, in order, and whether the browser opens (else the port
  // reports a failure).
  std::vector<std::string> openedInBrowser;
  bool browserOpens = true;

  // The texts of the messages shown, in order.
  std::vector<std::string> MessageTexts() const;

  ModalResult MessageBox(const MessageRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
  ModalResult RunModal(Form& form) override;
  void ProcessOneMessage() override;
  bool OpenInBrowser(const std::string& path) override;
};

}  // namespace zardi::testing
