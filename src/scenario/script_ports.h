#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ports.h"

namespace zardi {
class Control;

// The ports of a scenario run, headless or through Qt alike: every message box, file dialog and
// modal form takes the next answer the scenario queued for its kind, and one that finds none
// throws PortError naming it. Each answer carries the scenario line it came from, so that an
// answer nobody asked for can be reported.
class ScriptPorts : public Ports {
 public:
  // The next message box is ended with `button`.
  void QueueMessage(ModalResult button, int line = 0);
  // The next open (or save) dialog returns `path`, or is cancelled when it is empty.
  void QueueFile(FileDialogRequest::Kind kind, std::optional<std::string> path, int line = 0);
  // The next modal form must be `form`. With OK, `text` (when given) is typed key by key into
  // the form's first edit, which must have the focus, where its caret is, and Enter is pressed
  // (without a text, or a default button, the OK button is clicked), as the user would;
  // otherwise the form is closed, which ends it with Cancel.
  void QueueModalOk(std::string form, std::optional<std::string> text, int line = 0);
  void QueueModalCancel(std::string form, int line = 0);

  // Every message box shown so far, answered or not, in order.
  const std::vector<MessageRequest>& Messages() const { return messages_; }
  // "<icon>|<title>|<text>" with each line break written as \n.
  static std::string DescribeMessage(const MessageRequest& request);

  // The earliest scenario line whose answer is still queued, if any, and what it was for
  // ("message box", "open dialog", "modal form Form4").
  struct Unused {
    int line = 0;
    std::string what;
  };
  std::optional<Unused> FirstUnused() const;

  // Lets the window system catch up while a modal form is up (the Qt driver's Settle); without
  // it nothing is pending, as in a headless run.
  void SetSettle(std::function<void()> settle) { settle_ = std::move(settle); }
  // How a modal answer's text reaches the form's edit (the run's input driver); without it the
  // toolkit takes the keys straight.
  void SetKeys(std::function<bool(Control&, const std::string&)> keys) { keys_ = std::move(keys); }

  ModalResult MessageBox(const MessageRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
  ModalResult RunModal(Form& form) override;
  void ProcessOneMessage() override;

 private:
  struct MessageAnswer {
    ModalResult button;
    int line;
  };
  struct FileAnswer {
    std::optional<std::string> path;
    int line;
  };
  struct ModalAnswer {
    std::string form;
    bool ok;
    std::optional<std::string> text;
    int line;
  };

  // Carries out one answer on the modal form, through the user's entry points.
  void Apply(Form& form, const ModalAnswer& answer);
  void Settle() const;

  std::deque<MessageAnswer> messageAnswers_;
  std::deque<FileAnswer> openAnswers_;
  std::deque<FileAnswer> saveAnswers_;
  std::deque<ModalAnswer> modalAnswers_;
  std::vector<MessageRequest> messages_;
  std::function<void()> settle_;
  std::function<bool(Control&, const std::string&)> keys_;
};

}  // namespace zardi
