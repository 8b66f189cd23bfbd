#pragma once

#include <QMargins>
#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"

class QWidget;

namespace zardi {
class Application;
class Form;

class FocusSync;
class WidgetRegistry;
class WindowActivation;
struct ViewState;

// One top-level window per form, owned here, in step with its form: caption, outer place and
// frame, border, colour, font, hint, and whether and how (modally or not) it shows.
class FormWindows {
 public:
  FormWindows(Application& app, WidgetRegistry& registry, ViewState& state, FocusSync& focus,
              WindowActivation& activation);
  FormWindows(const FormWindows&) = delete;
  FormWindows& operator=(const FormWindows&) = delete;
  // The windows go last made first.
  ~FormWindows();

  // The form's window, registered, not yet in step.
  QWidget* Create(Form& form);
  void Refresh(Form& form, Prop prop);
  // Everything a window shows, shown last.
  void RefreshAll(Form& form);
  // The font and colours the form's controls take unless given their own.
  void RefreshLook(Form& form);
  void ShowOrHide(Form& form);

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
  WidgetRegistry& registry_;
  ViewState& state_;
  FocusSync& focus_;
  WindowActivation& activation_;
  FrameWatch frameWatch_;
  std::unordered_map<const Form*, QMargins> frames_;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace zardi
