#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace zardi {

class Form;

// The result of a modal form and the buttons of a message box share one set of values, as a
// button of a message box ends it with its result.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };
const char* ModalResultName(ModalResult r);  // "None", "OK", "Cancel", ...

enum class MsgIcon { None, Error, Warning, Information, Confirmation };
const char* MsgIconName(MsgIcon icon);  // "none", "error", "warning", "information", "confirmation"

struct MessageRequest {
  MsgIcon icon = MsgIcon::None;
  std::string title;
  std::string text;  // may hold line breaks
  std::vector<ModalResult> buttons{ModalResult::Ok};
};

// The rules of a message box, whichever view draws it.
//
// The buttons it shows: those asked for, or OK alone when none are.
std::vector<ModalResult> BoxButtons(const MessageRequest& request);
// The answer of a box closed without one of its buttons (its close box, Escape): what its Cancel
// button would answer, or else its last button.
ModalResult ClosedBoxAnswer(const std::vector<ModalResult>& buttons);
// A button's caption: the window speaks Russian whatever the system's language. Null for a
// button whose caption the system's own box already has right.
const char* ButtonCaption(ModalResult r);

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string filter;  // "Description|*.ext|Other|*.a;*.b"
  std::string initialDir;
  std::string fileName;
  std::string defaultExt;
};

// A port could not serve a request (a scenario ran out of queued answers, say). Unlike every
// other exception it is not shown by the application's handler: it ends whatever drives the
// program, which reports it.
class PortError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything the window logic needs from outside the headless layer. The Qt view implements it
// with real dialogs and a real message loop, the scenario runner with queued answers.
class Ports {
 public:
  virtual ~Ports() = default;

  // Shows the box and returns the button pressed (one of request.buttons).
  virtual ModalResult MessageBox(const MessageRequest& request) = 0;

  // Returns the chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;

  // Runs the form modally: the form is visible and active when this is called; input goes to it
  // (through the Application's User... entry points) until its ModalResult is no longer None;
  // returns that result. Form::ShowModal does the showing, hiding and reactivation around it.
  virtual ModalResult RunModal(Form& form) = 0;

  // Handles exactly one pending window message, waiting for one if none is pending; the
  // collect command calls it while a page loads.
  virtual void ProcessOneMessage() = 0;

  // Opens a local file in the system's default browser; false when that failed. Only a view that
  // draws pages itself offers it, so the others keep this one, which refuses with PortError.
  virtual bool OpenInBrowser(const std::string& path);

  // The part of the screen that windows may take (without the task bar), in the layouts' units;
  // nothing where there is no screen (headless, scenarios), and the windows keep their places.
  virtual std::optional<Bounds> WorkArea() const { return std::nullopt; }
};

}  // namespace zardi
