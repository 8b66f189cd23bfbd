#pragma once

#include <QString>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "settings/program_settings.h"
#include "settings/settings_file.h"

namespace zardi {

// The settings file: the file named by the environment variable ZARDI_TICKET_SETTINGS when it
// is set and not empty, else "zardi-ticket/zardi-ticket.ini" in the user's configuration folder
// (QStandardPaths::GenericConfigLocation: ~/.config on Linux, %LOCALAPPDATA% on Windows).
QString SettingsFilePath();

// The settings in `file` over the shipped defaults. A file that is missing gives the defaults;
// so, with one line on `warnings`, does one that is not a regular file (a FIFO, a device, a
// folder: none is opened) or is larger than kMaxSettingsFileBytes (the limit of the Windows
// build's reader too). A value that fails its key's
// check is ignored, the default kept, with one line on `warnings` saying which key, where and
// why. The decimal separator and the start-up folder are left at their defaults: they come from
// the locale and the current folder, not from the file.
ProgramSettings LoadSettings(const QString& file, std::ostream& warnings);

// Sets `key` to `value` (UTF-8) in `file`, creating the file and its folder when they are
// missing, and keeping the file's other keys. The new file replaces the old one whole once it
// is on the disk (fsync); a file it creates has mode 0600 (it may hold the code's hash), an
// existing one keeps its mode (and its owner where the process may give it), and a link to one
// stays a link. An unknown key, the code hash, a value that fails the key's check, a file that
// LoadSettings would not read or that cannot be read whole, a write, fsync or rename that
// fails: false, with one line on `err`, and the file is left as it was.
bool StoreSetting(const QString& file, const std::string& key, const std::string& value,
                  std::ostream& err);

// Stores the access code's hash under expert/code_hash in `file`, as StoreSetting stores a key.
bool StoreAccessCodeHash(const QString& file, const std::string& hash, std::ostream& err);

}  // namespace zardi
