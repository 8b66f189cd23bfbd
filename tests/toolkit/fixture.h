#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_ports.h"
#include "toolkit/application.h"

namespace zardi::test {

using testing::FakePorts;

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

}  // namespace zardi::test
