#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/application.h"

namespace zardi::tk::test {

// Ports with scripted answers that remember what was asked.
class FakePorts : public Ports {
 public:
  std::vector<MessageRequest> messages;
  std::deque<ModalResult> messageAnswers;  // empty: the first button
  std::vector<FileDialogRequest> fileDialogs;
  std::deque<std::optional<std::string>> fileAnswers;
  // Plays the user's part while a form is modal; it must end the form.
  std::function<ModalResult(Form&)> modal;
  int processed = 0;

  ModalResult MessageBox(const MessageRequest& request) override {
    messages.push_back(request);
    if (messageAnswers.empty()) return request.buttons.front();
    ModalResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override {
    fileDialogs.push_back(request);
    if (fileAnswers.empty()) throw PortError("no answer for the file dialog");
    auto r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
  }
  ModalResult RunModal(Form& form) override {
    if (!modal) throw PortError("no answer for modal " + form.Name());
    return modal(form);
  }
  void ProcessOneMessage() override { ++processed; }
};

// A bare window: tests add their controls after creation, when handlers are live.
class Window : public Form {
 public:
  Window(Application& app, std::string name) : Form(app, std::move(name)) {
    SetBounds({10, 10, 300, 200});
  }
};

// One application with ports and a visible, active main window.
class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest() {
    app.SetTitle("Zardi");
    app.SetPorts(&ports);
    main = &app.CreateForm<Window>("Form1");
    app.ShowMainForm();
  }

  // A handler that notes "tag:sender" in the log.
  NotifyEvent Note(std::string tag) {
    return [this, tag](Control* sender) {
      log.push_back(tag + ":" + (sender != nullptr ? sender->Name() : "-"));
    };
  }
  // A handler that throws, like a failed text conversion.
  static NotifyEvent Throw(std::string message) {
    return [message](Control*) { throw std::runtime_error(message); };
  }

  FakePorts ports;
  Application app;
  Window* main = nullptr;
  std::vector<std::string> log;
};

}  // namespace zardi::tk::test
