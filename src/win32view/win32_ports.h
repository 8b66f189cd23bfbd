#pragma once

#include <string>

#include "toolkit/ports.h"
#include "win32view/win32_api.h"

namespace zardi {

class Win32View;

// The ports of the window program on Windows: the system's message boxes (buttons in Russian
// whatever the system's language), the common open and save dialogs, modal forms run in a
// message loop of their own while the other windows are disabled, one message at a time, and a
// page opened in the user's browser.
class Win32Ports : public Ports {
 public:
  explicit Win32Ports(Win32View& view) : view_(view) {}

  ModalResult MessageBox(const MessageRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
  ModalResult RunModal(Form& form) override;
  void ProcessOneMessage() override;
  // The system's default program for the file: its browser for a page.
  bool OpenInBrowser(const std::string& path) override;
  std::optional<Bounds> WorkArea() const override;

 private:
  HWND OwnerWindow() const;
  Win32View& view_;
};

// "Старый формат|*.kom|Все|*.*" as the common dialogs take a filter: pairs of texts, each ended
// by a zero, the whole by one more.
std::wstring DialogFilter(const std::string& filter);

}  // namespace zardi
