#include "scenario/script_ports.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zardi::scenario {

namespace {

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

std::string ButtonList(const std::vector<tk::ModalResult>& buttons) {
  std::string out;
  for (tk::ModalResult b : buttons) {
    out += std::string(out.empty() ? "" : ", ") + tk::ModalResultName(b);
  }
  return out;
}

std::string DialogName(const tk::FileDialogRequest& request) {
  std::string name =
      request.kind == tk::FileDialogRequest::Kind::Open ? "the open dialog" : "the save dialog";
  if (!request.title.empty()) name += " '" + request.title + "'";
  if (!request.filter.empty()) name += " (" + request.filter + ")";
  return name;
}

std::string FormName(const tk::Form& form) {
  return "the modal form " + form.Name() + " '" + form.Caption() + "'";
}

// What the user presses to accept a dialog: its button that ends the form with OK.
tk::Button* OkButton(const tk::Form& form) {
  for (tk::Control* c : form.Controls()) {
    auto* button = dynamic_cast<tk::Button*>(c);
    if (button != nullptr && button->ModalResult() == tk::ModalResult::Ok) return button;
  }
  return nullptr;
}

tk::Edit* FirstEdit(const tk::Form& form) {
  for (tk::Control* c : form.Controls()) {
    if (auto* edit = dynamic_cast<tk::Edit*>(c)) return edit;
  }
  return nullptr;
}

}  // namespace

void ScriptPorts::QueueMessage(tk::ModalResult button, int line) {
  messageAnswers_.push_back({button, line});
}

void ScriptPorts::QueueFile(tk::FileDialogRequest::Kind kind, std::optional<std::string> path,
                            int line) {
  auto& queue = kind == tk::FileDialogRequest::Kind::Open ? openAnswers_ : saveAnswers_;
  queue.push_back({std::move(path), line});
}

void ScriptPorts::QueueModalOk(std::string form, std::optional<std::string> text, int line) {
  modalAnswers_.push_back({std::move(form), true, std::move(text), line});
}

void ScriptPorts::QueueModalCancel(std::string form, int line) {
  modalAnswers_.push_back({std::move(form), false, std::nullopt, line});
}

std::string ScriptPorts::DescribeMessage(const tk::MessageRequest& request) {
  return std::string(tk::MsgIconName(request.icon)) + "|" + OneLine(request.title) + "|" +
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

tk::ModalResult ScriptPorts::MessageBox(const tk::MessageRequest& request) {
  messages_.push_back(request);
  if (messageAnswers_.empty()) {
    throw tk::PortError("no answer queued for the message box '" + OneLine(request.text) + "' (" +
                        tk::MsgIconName(request.icon) + ", titled '" + OneLine(request.title) +
                        "')");
  }
  const MessageAnswer answer = messageAnswers_.front();
  if (std::find(request.buttons.begin(), request.buttons.end(), answer.button) ==
      request.buttons.end()) {
    throw tk::PortError("the message box '" + OneLine(request.text) + "' has no button " +
                        tk::ModalResultName(answer.button) + "; it has " +
                        ButtonList(request.buttons));
  }
  messageAnswers_.pop_front();
  return answer.button;
}

std::optional<std::string> ScriptPorts::FileDialog(const tk::FileDialogRequest& request) {
  auto& queue = request.kind == tk::FileDialogRequest::Kind::Open ? openAnswers_ : saveAnswers_;
  if (queue.empty()) throw tk::PortError("no answer queued for " + DialogName(request));
  FileAnswer answer = std::move(queue.front());
  queue.pop_front();
  return answer.path;
}

tk::ModalResult ScriptPorts::RunModal(tk::Form& form) {
  Settle();
  // A handler may keep the form up (its OK press was lost to a message box, say); then the
  // scenario's next answer for it comes in, as the user would try again.
  while (form.ModalResult() == tk::ModalResult::None) {
    if (modalAnswers_.empty()) throw tk::PortError("no answer queued for " + FormName(form));
    const ModalAnswer answer = modalAnswers_.front();
    if (answer.form != form.Name()) {
      throw tk::PortError("no answer queued for " + FormName(form) +
                          "; the next modal answer is for " + answer.form);
    }
    modalAnswers_.pop_front();
    Apply(form, answer);
    Settle();
  }
  return form.ModalResult();
}

void ScriptPorts::Apply(tk::Form& form, const ModalAnswer& answer) {
  tk::Application& app = form.App();
  if (!answer.ok) {
    if (!app.UserClose(form)) throw tk::PortError(FormName(form) + " cannot be closed");
    return;
  }
  if (answer.text) {
    tk::Edit* edit = FirstEdit(form);
    if (edit == nullptr) throw tk::PortError(FormName(form) + " has no edit to type into");
    if (!app.UserType(*edit, *answer.text)) {
      throw tk::PortError(form.Name() + "." + edit->Name() + " does not take typing");
    }
    Settle();
  }
  tk::Button* ok = OkButton(form);
  if (ok == nullptr) throw tk::PortError(FormName(form) + " has no OK button");
  if (!app.UserClick(*ok)) {
    throw tk::PortError(form.Name() + "." + ok->Name() + " does not take the press");
  }
}

void ScriptPorts::ProcessOneMessage() { Settle(); }

void ScriptPorts::Settle() const {
  if (settle_) settle_();
}

}  // namespace zardi::scenario
