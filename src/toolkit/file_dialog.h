#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/ports.h"

namespace zardi {

// An open or save dialog kept on a form with the settings it opens with. Created by
// Form::AddFileDialog.
class FileDialog : public Component {
 public:
  using Kind = FileDialogRequest::Kind;
  FileDialog(Form* form, std::string name, Kind kind);

  Kind DialogKind() const { return request_.kind; }
  const std::string& Filter() const { return request_.filter; }
  void SetFilter(std::string v) { request_.filter = std::move(v); }
  const std::string& InitialDir() const { return request_.initialDir; }
  void SetInitialDir(std::string v) { request_.initialDir = std::move(v); }
  // The name the dialog opens with, and the chosen path after Execute returned true.
  const std::string& FileName() const { return request_.fileName; }
  void SetFileName(std::string v) { request_.fileName = std::move(v); }
  const std::string& DefaultExt() const { return request_.defaultExt; }
  void SetDefaultExt(std::string v) { request_.defaultExt = std::move(v); }
  const std::string& Title() const { return request_.title; }
  void SetTitle(std::string v) { request_.title = std::move(v); }

  // Asks the application's ports; true, with FileName set, when the user chose a file.
  bool Execute();

 private:
  FileDialogRequest request_;
};

// One choice of a dialog's filter: "Pages|*.htm;*.html|All|*.*" holds two, "Pages" with the
// patterns "*.htm" and "*.html", and "All" with "*.*". Each view writes them as its dialogs take
// them.
struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};
std::vector<FileFilter> FileFiltersOf(const std::string& filter);

}  // namespace zardi
