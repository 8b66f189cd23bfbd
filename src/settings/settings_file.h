#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "settings/program_settings.h"
#include "settings/settings_store.h"

namespace zardi {

// The settings file read and written by this module, without Qt: the Windows build's settings.
// The text is QSettings' INI dialect (IniText), so a file moved between the builds reads the same.

// The most bytes a settings file may hold; a handful of short keys take a few hundred.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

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
// is not a regular file, is larger than kMaxSettingsFileBytes or cannot be read; a value that
// fails its key's check is ignored, the default kept, with one line saying which key, where and
// why. The decimal separator and the start-up folder stay at their defaults.
ProgramSettings LoadSettingsFile(const std::filesystem::path& file, std::ostream& warnings);

// Sets `key` to `value` (UTF-8) in `file`, creating the file and its folder when they are
// missing, every other line of the file kept. The file is written whole or not at all. Refused,
// with one line on `err` and the file as it was: what CheckSettingChange refuses, a file that
// LoadSettingsFile would not read, one with a broken section line, a write that fails.
bool StoreSettingInFile(const std::filesystem::path& file, const std::string& key,
                        const std::string& value, std::ostream& err);

// Stores the access code's hash under expert/code_hash in `file`, as StoreSettingInFile does.
bool StoreAccessCodeHashInFile(const std::filesystem::path& file, const std::string& hash,
                               std::ostream& err);

// The store on `file`: the one the Windows program host and its commands use, on
// UserSettingsFile().
SettingsStore MakeFileSettingsStore(const std::filesystem::path& file);

}  // namespace zardi
