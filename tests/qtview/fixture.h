#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qtview/qt_view.h"
#include "support/fake_ports.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace zardi::test {

// Message boxes are noted and answered with their first button, a modal form runs whatever the
// test plays while it is up, a file dialog is a PortError.
using TestPorts = testing::FakePorts;

// One control of every kind, each event noted in a shared log as "Control.Event".
class TestForm : public Form {
 public:
  TestForm(Application& app, std::string name, std::vector<std::string>& log);

  Label* label;
  Edit* edit1;  // at most 6 characters
  Edit* edit2;
  Edit* secret;  // password '#'
  ComboBox* combo;
  Edit* number;
  UpDown* upDown;  // 0..5 in `number`
  CheckBox* check;
  Button* button;
  GroupBox* group;
  Edit* inGroup;
  Panel* panel;
  Label* inPanel;
  Image* image;
  ProgressBar* progress;
  WebView* web;
  BitBtn* ok;

 private:
  NotifyEvent Note(const std::string& event);
  std::vector<std::string>& log_;
};

// An application with the test form as its shown, active main window, drawn by a view.
class QtViewTest : public ::testing::Test {
 protected:
  QtViewTest();
  ~QtViewTest() override;

  template <class W>
  W* Widget(const Control& c) const {
    return dynamic_cast<W*>(view->WidgetFor(c));
  }
  QWidget* Window(const Form& f) const { return view->WidgetFor(f); }
  // Lets the queued window-system events (activation, focus) arrive.
  static void Settle();
  // A real focus change into the control, as a click into it makes.
  void FocusByClick(const Control& c);
  bool Logged(const std::string& entry) const;

  std::vector<std::string> log;
  TestPorts ports;
  Application app;
  TestForm* form = nullptr;
  std::unique_ptr<QtView> view;
};

// The shown top-level window whose object name is `name`, or nullptr.
inline QWidget* ShownWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name && w->isVisible()) return w;
  }
  return nullptr;
}

}  // namespace zardi::test
