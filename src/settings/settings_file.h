#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "files/file_io.h"
#include "settings/program_settings.h"
#include "settings/settings_store.h"

namespace zardi {

// The settings file, read and written by this module on both systems, without Qt. The text is
// QSettings' INI dialect (IniText), the dialect of the files earlier builds wrote.

// The most bytes a settings file may hold; a handful of short keys take a few hundred.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// The lock file beside the settings file ("zardi-ticket.ini.lock"): every change holds its lock
// from reading the file to writing it.
constexpr const char* kSettingsLockSuffix = ".lock";

// What a look at a settings file, before anything reads it, found there.
enum class SettingsFileState { Missing, Small, NotRegular, TooLarge, Unknown };

// Why a file found so is not read, as the end of a sentence; empty when it may be.
std::string SettingsFileRefusal(SettingsFileState state);

// The file named by the environment variable ZARDI_TICKET_SETTINGS when it is set and not empty,
// else "zardi-ticket\zardi-ticket.ini" in the user's roaming application data (%APPDATA%) on
// Windows, in $XDG_CONFIG_HOME or ~/.config elsewhere.
std::filesystem::path UserSettingsFile();

// The program's own folder for a start from the system's menu, where the memo, the report and
// the seasons saved under a bare name go: "zardi-ticket" in the user's local application data
// (%LOCALAPPDATA%) on Windows, the one the installer makes and its Start menu entry starts in; in
// $XDG_DATA_HOME or ~/.local/share elsewhere, as the Linux build's Qt finds it.
std::filesystem::path UserDataFolder();

// The path as the user reads it: the system's separators.
std::string ShownSettingsPath(const std::filesystem::path& file);

// The settings in `file` over the shipped defaults, with the warnings and in the words of the
// Linux build: a missing file gives the defaults; so, with one line on `warnings`, does one that
// is not a regular file, is larger than kMaxSettingsFileBytes, cannot be read or is no settings
// file (not UTF-8 text, a NUL byte, no INI line at all); a value that
// fails its key's check is ignored, the default kept, with one line saying which key, where and
// why. The decimal separator and the start-up folder stay at their defaults.
ProgramSettings LoadSettingsFile(const std::filesystem::path& file, std::ostream& warnings);

// Sets `key` to `value` (UTF-8) in `file`, creating the file and its folder when they are
// missing, every other line of the file kept (a byte-order mark too). The file is read, changed
// and written under the lock of its lock file (kSettingsLockSuffix), so that two programs
// changing it at once lose neither change; it is written whole or not at all (WriteFileWhole: a
// killed write leaves no temporary that the next one does not remove). A new file is its
// owner's alone (0600), an existing one keeps its mode and owner; a link stays a link, and a
// dangling one gets the file it names where that file's folder exists. Refused, with one line
// on `err` and the file as it was: what CheckSettingChange refuses, a file that LoadSettingsFile
// would not read or that is no settings file, one with a broken section line, a read-only one,
// a link into a folder that does not exist, a lock not taken, a write that fails.
bool StoreSettingInFile(const std::filesystem::path& file, const std::string& key,
                        const std::string& value, std::ostream& err);
// The same with the write's hooks, so that a test can stop it part way.
bool StoreSettingInFileWith(const std::filesystem::path& file, const std::string& key,
                            const std::string& value, std::ostream& err, const WriteHooks& hooks);

// Stores the access code's hash under expert/code_hash in `file`, as StoreSettingInFile does.
bool StoreAccessCodeHashInFile(const std::filesystem::path& file, const std::string& hash,
                               std::ostream& err);

// The store on `file`: the one the program host and its commands use, on UserSettingsFile().
SettingsStore MakeFileSettingsStore(const std::filesystem::path& file);

}  // namespace zardi
