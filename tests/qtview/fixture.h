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

namespace zardi::qtview::test {

// Message boxes are noted and answered with their first button, a modal form runs whatever the
// test plays while it is up, a file dialog is a PortError.
using TestPorts = testing::FakePorts;

// One control of every kind, each event noted in a shared log as "Control.Event".
class TestForm : public tk::Form {
 public:
  TestForm(tk::Application& app, std::string name, std::vector<std::string>& log);

  tk::Label* label;
  tk::Edit* edit1;  // at most 6 characters
  tk::Edit* edit2;
  tk::Edit* secret;  // password '#'
  tk::ComboBox* combo;
  tk::Edit* number;
  tk::UpDown* upDown;  // 0..5 in `number`
  tk::CheckBox* check;
  tk::Button* button;
  tk::GroupBox* group;
  tk::Edit* inGroup;
  tk::Panel* panel;
  tk::Label* inPanel;
  tk::Image* image;
  tk::ProgressBar* progress;
  tk::WebView* web;
  tk::BitBtn* ok;

 private:
  tk::NotifyEvent Note(const std::string& event);
  std::vector<std::string>& log_;
};

// An application with the test form as its shown, active main window, drawn by a view.
class QtViewTest : public ::testing::Test {
 protected:
  QtViewTest();
  ~QtViewTest() override;

  template <class W>
  W* Widget(const tk::Control& c) const {
    return dynamic_cast<W*>(view->WidgetFor(c));
  }
  QWidget* Window(const tk::Form& f) const { return view->WidgetFor(f); }
  // Lets the queued window-system events (activation, focus) arrive.
  static void Settle();
  // A real focus change into the control, as a click into it makes.
  void FocusByClick(const tk::Control& c);
  bool Logged(const std::string& entry) const;

  std::vector<std::string> log;
  TestPorts ports;
  tk::Application app;
  TestForm* form = nullptr;
  std::unique_ptr<QtView> view;
};

}  // namespace zardi::qtview::test
