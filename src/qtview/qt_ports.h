#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ports.h"

class QEventLoop;

namespace zardi::qtview {

class QtView;

// The toolkit's ports served by Qt: real message boxes and file dialogs over the active window,
// modal forms in a nested event loop, and one turn of the event loop on request.
class QtPorts : public tk::Ports {
 public:
  explicit QtPorts(QtView& view);

  tk::ModalResult MessageBox(const tk::MessageRequest& request) override;
  std::optional<std::string> FileDialog(const tk::FileDialogRequest& request) override;
  // The view shows the form application-modal; the loop ends when an input has given the form
  // its result, or the form has gone, or an error waits in the view (rethrown here).
  tk::ModalResult RunModal(tk::Form& form) override;
  // Handles what is pending, or what comes within a few milliseconds.
  void ProcessOneMessage() override;

 private:
  struct Loop {
    tk::Form* form;
    QEventLoop* loop;
  };
  void CheckLoops();

  QtView& view_;
  std::vector<Loop> loops_;
};

// "Description|*.a;*.b|Other|*.c" as Qt's name filters: "Description (*.a *.b)", "Other (*.c)".
QStringList QtNameFilters(const std::string& filter);

}  // namespace zardi::qtview
