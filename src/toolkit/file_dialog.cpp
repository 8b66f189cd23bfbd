/*
 * Passes the stored request to the application's file dialog and keeps a chosen path in it; a
 * cancel leaves fileName as it was.
 */
#include "toolkit/file_dialog.h"

#include "toolkit/application.h"

namespace zardi {

FileDialog::FileDialog(Form* form, std::string name, Kind kind) : Component(form, std::move(name)) {
  request_.kind = kind;
}

bool FileDialog::Execute() {
  std::optional<std::string> chosen = OwnerForm().App().RunFileDialog(request_);
  if (!chosen) return false;
  request_.fileName = std::move(*chosen);
  return true;
}

}  // namespace zardi
