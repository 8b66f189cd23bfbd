/*
 * Runs an open or save dialog through the application with one kept request that also takes back
 * the chosen path, so the next run opens with it, and cuts filter strings into choices.
 */
#include "toolkit/file_dialog.h"

#include "text/ascii.h"
#include "toolkit/application.h"

namespace zardi {

FileDialog::FileDialog(Form* form, std::string name, Kind kind) : Component(form, std::move(name)) {
  request_.kind = kind;
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  // What follows the last separator is a part even when empty: "a|" gives "a" and "", and an empty
  // text gives one empty part.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

using ascii::Trimmed;

std::vector<FileFilter> FileFiltersOf(const std::string& filter) {
  const std::vector<std::string> parts = Split(filter, '|');
  std::vector<FileFilter> filters;
  // A description with no patterns after it is no choice.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f{Trimmed(parts[i]), {}};
    for (const std::string& pattern : Split(parts[i + 1], ';')) {
      if (!Trimmed(pattern).empty()) f.patterns.push_back(Trimmed(pattern));
    }
    filters.push_back(std::move(f));
  }
  return filters;
}

bool FileDialog::Execute() {
  std::optional<std::string> chosen = OwnerForm().App().RunFileDialog(request_);
  // A cancelled dialog leaves the request as it was, file name included.
  if (!chosen) return false;
  request_.fileName = std::move(*chosen);
  return true;
}

}  // namespace zardi
