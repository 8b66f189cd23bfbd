/*
 * Answers message boxes, file dialogs and modal forms from queues filled beforehand, so that a
 * scenario runs without anyone at the screen. The Queue methods append answers with their script
 * line; MessageBox, FileDialog and RunModal take them from the front and throw PortError when
 * there is none or it does not fit. Message boxes, open dialogs, save dialogs and modal forms have
 * separate queues, so order matters only within one kind. FirstUnused then tells which answer was
 * never asked for.
 */
#include "scenario/script_ports.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zardi {

namespace {

// Writes each line break as a backslash and an n. "\r\n" counts as one break, and a lone "\r" or
// "\n" as one each.
std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// Used only for the error text in MessageBox; an empty list gives an empty string.
std::string ButtonList(const std::vector<ModalResult>& buttons) {
  std::string out;
  for (ModalResult b : buttons) {
    out += std::string(out.empty() ? "" : ", ") + ModalResultName(b);
  }
  return out;
}

// Title and filter are left out when empty.
std::string DialogName(const FileDialogRequest& request) {
  std::string name =
      request.kind == FileDialogRequest::Kind::Open ? "the open dialog" : "the save dialog";
  if (!request.title.empty()) name += " '" + request.title + "'";
  if (!request.filter.empty()) name += " (" + request.filter + ")";
  return name;
}

std::string FormName(const Form& form) {
  return "the modal form " + form.Name() + " '" + form.Caption() + "'";
}

// What the user presses to accept a dialog: its button that ends the form with OK.
Button* OkButton(const Form& form) {
  for (Control* c : form.Controls()) {
    auto* button = dynamic_cast<Button*>(c);
    if (button != nullptr && button->ModalResult() == ModalResult::Ok) return button;
  }
  return nullptr;
}

// The first in the order of Controls(), whether or not it has the focus; Apply checks the focus
// afterwards.
Edit* FirstEdit(const Form& form) {
  for (Control* c : form.Controls()) {
    if (auto* edit = dynamic_cast<Edit*>(c)) return edit;
  }
  return nullptr;
}

}  // namespace

void ScriptPorts::QueueMessage(ModalResult button, int line) {
  messageAnswers_.push_back({button, line});
}

void ScriptPorts::QueueFile(FileDialogRequest::Kind kind, std::optional<std::string> path,
                            int line) {
  // Open and save answers do not mix: an open dialog never uses up an answer meant for a save
  // dialog.
  auto& queue = kind == FileDialogRequest::Kind::Open ? openAnswers_ : saveAnswers_;
  queue.push_back({std::move(path), line});
}

// No `text` means nothing is typed and OK is clicked. An empty `text` still goes through the
// typing path in Apply, with its checks and the Enter.
void ScriptPorts::QueueModalOk(std::string form, std::optional<std::string> text, int line) {
  modalAnswers_.push_back({std::move(form), true, std::move(text), line});
}

void ScriptPorts::QueueModalCancel(std::string form, int line) {
  modalAnswers_.push_back({std::move(form), false, std::nullopt, line});
}

// One line of icon name, title and text divided by bars; breaks inside the title or the text are
// flattened so that it stays one line.
std::string ScriptPorts::DescribeMessage(const MessageRequest& request) {
  return std::string(MsgIconName(request.icon)) + "|" + OneLine(request.title) + "|" +
         OneLine(request.text);
}

std::optional<ScriptPorts::Unused> ScriptPorts::FirstUnused() const {
  std::optional<Unused> first;
  auto consider = [&first](int line, std::string what) {
    if (!first || line < first->line) first = Unused{line, std::move(what)};
  };
  if (!messageAnswers_.empty()) consider(messageAnswers_.front().line, "message box");
  if (!openAnswers_.empty()) consider(openAnswers_.front().line, "open dialog");
  if (!saveAnswers_.empty()) consider(saveAnswers_.front().line, "save dialog");
  if (!modalAnswers_.empty()) {
    consider(modalAnswers_.front().line, "modal form " + modalAnswers_.front().form);
  }
  return first;
}

ModalResult ScriptPorts::MessageBox(const MessageRequest& request) {
  // Recorded before any check, so a message that ends in an error is still in the list.
  messages_.push_back(request);
  if (messageAnswers_.empty()) {
    throw PortError("no answer queued for the message box '" + OneLine(request.text) + "' (" +
                    MsgIconName(request.icon) + ", titled '" + OneLine(request.title) + "')");
  }
  // The answer leaves the queue only once its button is found on the box; after a mismatch it is
  // still there for FirstUnused.
  const MessageAnswer answer = messageAnswers_.front();
  if (std::find(request.buttons.begin(), request.buttons.end(), answer.button) ==
      request.buttons.end()) {
    throw PortError("the message box '" + OneLine(request.text) + "' has no button " +
                    ModalResultName(answer.button) + "; it has " + ButtonList(request.buttons));
  }
  messageAnswers_.pop_front();
  return answer.button;
}

std::optional<std::string> ScriptPorts::FileDialog(const FileDialogRequest& request) {
  auto& queue = request.kind == FileDialogRequest::Kind::Open ? openAnswers_ : saveAnswers_;
  if (queue.empty()) throw PortError("no answer queued for " + DialogName(request));
  FileAnswer answer = std::move(queue.front());
  queue.pop_front();
  return answer.path;
}

ModalResult ScriptPorts::RunModal(Form& form) {
  // Lets pending work finish before the form's result is first read, as it may already have ended
  // the form.
  Settle();
  // A handler may keep the form up (its OK press was lost to a message box, say); then the
  // scenario's next answer for it comes in, as the user would try again.
  while (form.ModalResult() == ModalResult::None) {
    if (modalAnswers_.empty()) throw PortError("no answer queued for " + FormName(form));
    // Copied and taken off the queue before it is applied, so that a modal form opened while Apply
    // runs finds the following answer at the front. An answer for another form is left in place.
    const ModalAnswer answer = modalAnswers_.front();
    if (answer.form != form.Name()) {
      throw PortError("no answer queued for " + FormName(form) + "; the next modal answer is for " +
                      answer.form);
    }
    modalAnswers_.pop_front();
    Apply(form, answer);
    Settle();
  }
  return form.ModalResult();
}

// Carries out one answer as user actions and does not set the form's result itself; RunModal reads
// that afterwards and asks for another answer while it is still None.
void ScriptPorts::Apply(Form& form, const ModalAnswer& answer) {
  Application& app = form.App();
  if (!answer.ok) {
    if (!app.UserClose(form)) throw PortError(FormName(form) + " cannot be closed");
    return;
  }
  if (answer.text) {
    // Typed as the dialog opens, into the edit with the focus, where its caret is: over the text
    // the form selected on coming up, or after it if it did not.
    Edit* edit = FirstEdit(form);
    if (edit == nullptr) throw PortError(FormName(form) + " has no edit to type into");
    if (!edit->Focused()) {
      throw PortError(form.Name() + "." + edit->Name() + " has not the focus to type into");
    }
    // The keys_ callback, when set, does the typing in place of the application.
    const bool typed = keys_ ? keys_(*edit, *answer.text) : app.UserKeys(*edit, *answer.text);
    if (!typed) throw PortError(form.Name() + "." + edit->Name() + " does not take typing");
    Settle();
    // Hands on the keys, the user ends with Enter, and the focus stays in the edit for the
    // next time the dialog comes up.
    if (app.UserPressEnter(form)) return;
  }
  // Reached when there was no text to type, or when Enter was not taken by the form.
  Button* ok = OkButton(form);
  if (ok == nullptr) throw PortError(FormName(form) + " has no OK button");
  if (!app.UserClick(*ok)) {
    throw PortError(form.Name() + "." + ok->Name() + " does not take the press");
  }
}

void ScriptPorts::ProcessOneMessage() { Settle(); }

// Does nothing when no settle_ callback is set.
void ScriptPorts::Settle() const {
  if (settle_) settle_();
}

}  // namespace zardi
