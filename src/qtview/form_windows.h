#pragma once

#include <QMargins>
#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"
#include "view/view_backend.h"

class QScrollArea;
class QWidget;

namespace zardi {
class Application;
class Form;

class ControlRefresh;
class FocusSync;
class ViewCore;
class WidgetRegistry;
class WindowActivation;

// One top-level window per form, owned here, in step with its form: caption, outer place and
// frame, border, colour, font, hint, and whether and how (modally or not) it shows.
class FormWindows : public FormShow {
 public:
  FormWindows(Application& app, ViewCore& core, WidgetRegistry& registry, FocusSync& focus,
              WindowActivation& activation, ControlRefresh& controls);
  FormWindows(const FormWindows&) = delete;
  FormWindows& operator=(const FormWindows&) = delete;
  // The windows go last made first.
  ~FormWindows() override;

  // The form's window, registered, not yet in step.
  QWidget* Create(Form& form);
  // Where the controls of the form itself go: the window's inside, which scrolls.
  QWidget* Inside(const Form& form) const;
  void ShowFormCaption(Form& form) override;
  void ShowFormBounds(Form& form) override { ApplyGeometry(form); }
  void ShowOrHide(Form& form) override;
  void ShowFormEnabled(Form& form) override;
  void ShowFormHint(Form& form) override;
  // The font and colours the form's controls take unless given their own.
  void ShowFormFont(Form& form) override;
  void ShowFormColor(Form& form) override;
  void ShowBorderStyle(Form& form) override;
  void FormLookChanged(Form& form) override;
  void ShowFormContent(Form& form) override;

 private:
  // The window system frames a window after it is shown, and may reframe it; the outer place
  // is kept each time.
  class FrameWatch : public QObject {
   public:
    explicit FrameWatch(FormWindows& windows) : windows_(windows) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    FormWindows& windows_;
  };

  void ApplyGeometry(Form& form);

  Application& app_;
  ViewCore& core_;
  WidgetRegistry& registry_;
  FocusSync& focus_;
  WindowActivation& activation_;
  ControlRefresh& controls_;
  FrameWatch frameWatch_;
  std::unordered_map<const Form*, QMargins> frames_;
  std::unordered_map<const Form*, QScrollArea*> scrolls_;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace zardi
