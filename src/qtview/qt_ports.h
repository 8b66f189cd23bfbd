#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ports.h"

class QEventLoop;

namespace zardi {

class QtView;

// The toolkit's ports served by Qt: real message boxes and file dialogs over the active window,
// modal forms in a nested event loop, and one turn of the event loop on request.
class QtPorts : public Ports {
 public:
  explicit QtPorts(QtView& view);

  ModalResult MessageBox(const MessageRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
  // The view shows the form application-modal; the loop ends when an input has given the form
  // its result, or the form has gone, or an error waits in the view (rethrown here).
  ModalResult RunModal(Form& form) override;
  // Handles what is pending, or what comes within a few milliseconds.
  void ProcessOneMessage() override;
  std::optional<Bounds> WorkArea() const override;

 private:
  struct Loop {
    Form* form;
    QEventLoop* loop;
  };
  void CheckLoops();

  QtView& view_;
  std::vector<Loop> loops_;
};

// The primary screen's room for windows, its panels left out; none without a screen.
std::optional<Bounds> ScreenWorkArea();

// "Description|*.a;*.b|Other|*.c" as Qt's name filters: "Description (*.a *.b)", "Other (*.c)".
QStringList QtNameFilters(const std::string& filter);

}  // namespace zardi
