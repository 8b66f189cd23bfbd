#include "settings/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "files/file_io.h"
#include "settings/ini_text.h"
#include "settings/setting_keys.h"
#include "text/utf8.h"

namespace zardi {
namespace {

namespace fs = std::filesystem;

// The line end of a file this module starts: the system's own, as a text editor there shows it.
#ifdef _WIN32
constexpr const char* kNewline = "\r\n";
#else
constexpr const char* kNewline = "\n";
#endif

using FileState = SettingsFileState;

// Looked at before anything is opened: a device or a huge file is refused unread.
FileState StateOf(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before `ec`, because status may set `ec` for a missing file as well; the other way
  // round a first start would report an unreadable file.
  if (status.type() == fs::file_type::not_found) return FileState::Missing;
  if (ec) return FileState::Unknown;
  if (!fs::is_regular_file(status)) return FileState::NotRegular;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return FileState::Unknown;
  // A file of exactly 65536 bytes is still Small; one byte more is TooLarge.
  return size > kMaxSettingsFileBytes ? FileState::TooLarge : FileState::Small;
}

// The file's bytes, at most one past the limit (a file that has grown since it was looked at
// is then refused for its size).
bool ReadSmall(const fs::path& file, std::string& bytes) {
  return ReadFileWhole(file, bytes, nullptr, kMaxSettingsFileBytes + 1) == ReadResult::Read &&
         bytes.size() <= kMaxSettingsFileBytes;
}

#ifdef _WIN32
// An unset variable comes back as an empty path, so callers test unset and empty alike with
// empty(). The wide call keeps characters that the ANSI code page lacks.
fs::path FromEnvironment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value != nullptr ? fs::path(value) : fs::path();
}
#else
fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? PathFromUtf8(value) : fs::path();
}
#endif

// Whether the bytes are no settings file at all: a settings file is UTF-8 text (a byte-order mark
// may open it) of INI lines. A season file, a picture or a page named by mistake is said to be
// what it is, and is neither read for settings nor changed.
bool IsNoSettingsFile(const std::string& bytes, const IniText& ini) {
  const std::string_view text =
      std::string_view(bytes).substr(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
  return text.find('\0') != std::string_view::npos || !utf8::IsValid(text) ||
         !ini.LooksLikeSettings();
}

// A file that its owner has made read-only (or that this user may not write) is one not to
// change: replacing it with a new file beside it would get past the protection.
bool IsReadOnly(const fs::path& file) {
  std::error_code ec;
  constexpr fs::perms anyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const fs::file_status status = fs::status(file, ec);
  if (ec || !fs::exists(status)) return false;
  if ((status.permissions() & anyWrite) == fs::perms::none) return true;
#ifndef _WIN32
  if (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) return true;
#endif
  return false;
}

// Sets one key, every other line kept; the file is left as it was when anything fails. The file
// is read, changed and written under the lock of the lock file beside it, so that a change of
// another program in the meantime is read here before this one is made, never lost.
bool WriteValue(const fs::path& file, const char* key, const std::string& value, std::ostream& err,
                const WriteHooks& hooks) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  const fs::path named = ec ? file : absolute;
  const std::string where = ShownSettingsPath(named);
  const auto refuse = [&err, &where](const std::string& why) {
    err << "zardi-ticket: the settings file " << where << " " << why << "; it is left as it is\n";
    return false;
  };
  // A settings file kept elsewhere and linked to stays a link: the file it names is the one
  // written, and locked.
  fs::path target;
  std::string reason;
  if (!FinalTarget(named, target, &reason)) return refuse("cannot be followed: " + reason);
  const fs::path folder = target.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    if (target != named) {
      return refuse("is a link to " + ShownSettingsPath(target) + ", whose folder does not exist");
    }
    if (!fs::create_directories(folder, ec) && !fs::is_directory(folder)) {
      err << "zardi-ticket: cannot create the folder of the settings file " << where << "\n";
      return false;
    }
  }
  // What is refused unread is refused before a lock file is made beside it.
  if (const std::string early = SettingsFileRefusal(StateOf(target)); !early.empty()) {
    return refuse(early);
  }
  FileLock lock;
  fs::path lockFile = target;
  lockFile += kSettingsLockSuffix;
  if (!LockWithFile(lockFile, lock, &reason)) return refuse("cannot be locked: " + reason);

  const FileState state = StateOf(target);
  const std::string refusal = SettingsFileRefusal(state);
  if (!refusal.empty()) return refuse(refusal);
  std::string old;
  if (state == FileState::Small && !ReadSmall(target, old)) return refuse("cannot be read");
  IniText ini(old, kNewline);
  if (IsNoSettingsFile(old, ini)) return refuse("is not a settings file");
  // A section line left open puts what follows in a section no one meant: the file is the
  // user's to mend.
  if (ini.HasBrokenSection()) return refuse("has lines that are not settings");
  if (state == FileState::Small && IsReadOnly(target)) return refuse("is read-only");
  ini.Set(key, value);
  const std::string bytes = ini.Bytes();
  // The code's hash is in the file: a new one is the user's alone, an existing one keeps the
  // mode the user gave it.
  WriteHooks write = hooks;
  write.ownerOnly = true;
  if (IniText(bytes).Value(key) != value) {
    err << "zardi-ticket: cannot write the settings file " << where
        << ": the value would not read back as it was given\n";
    return false;
  }
  if (!WriteFileWholeWith(target, bytes, &reason, write)) {
    err << "zardi-ticket: cannot write the settings file " << where << ": " << reason << "\n";
    return false;
  }
  return true;
}

}  // namespace

bool CheckSettingChange(const std::string& keyName, const std::string& value, std::ostream& err) {
  const SettingKey* key = FindSettingKey(keyName);
  if (key == nullptr) {
    err << "zardi-ticket: unknown setting '" << keyName
        << "'; the settings are site/address, site/timeout and developer/code\n";
    return false;
  }
  // The key table accepts any text for this key, so it has to be turned away by name here.
  if (keyName == kCodeHashKey) {
    err << "zardi-ticket: " << kCodeHashKey
        << " cannot be set with config: it holds the access code's salted hash, which"
           " zardi-ticket set-access-code sets\n";
    return false;
  }
  if (!utf8::IsValid(value)) {
    err << "zardi-ticket: the value for " << keyName << " is not UTF-8 text\n";
    return false;
  }
  const std::string problem = key->problem(value);
  if (!problem.empty()) {
    err << "zardi-ticket: " << keyName << " is not changed: " << problem << "\n";
    return false;
  }
  return true;
}

void ApplySettingValue(ProgramSettings& settings, const char* keyName, const std::string& value,
                       const std::string& where, std::ostream& warnings) {
  const SettingKey* key = FindSettingKey(keyName);
  if (key == nullptr) return;
  const std::string problem = key->problem(value);
  if (problem.empty()) {
    key->apply(settings, value);
  } else {
    // The value named is the one in a fresh ProgramSettings, not in `settings`, so the message
    // holds while the caller has not changed that key. A site/timeout of "0" fails the check,
    // siteTimeoutSeconds stays 30 and the line ends with "using 30".
    warnings << "zardi-ticket: " << key->name << " in " << where << " is ignored: " << problem
             << "; using " << key->shown(ProgramSettings()) << "\n";
  }
}

fs::path UserSettingsFile() {
#ifdef _WIN32
  const fs::path named = FromEnvironment(L"ZARDI_TICKET_SETTINGS");
  if (!named.empty()) return named;
  fs::path base = FromEnvironment(L"APPDATA");
  if (base.empty()) base = FromEnvironment(L"USERPROFILE") / "AppData" / "Roaming";
#else
  const fs::path named = FromEnvironment("ZARDI_TICKET_SETTINGS");
  if (!named.empty()) return named;
  fs::path base = FromEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) base = FromEnvironment("HOME") / ".config";
#endif
  return base / "zardi-ticket" / "zardi-ticket.ini";
}

fs::path UserDataFolder() {
#ifdef _WIN32
  fs::path base = FromEnvironment(L"LOCALAPPDATA");
  if (base.empty()) base = FromEnvironment(L"USERPROFILE") / "AppData" / "Local";
#else
  fs::path base = FromEnvironment("XDG_DATA_HOME");
  if (base.empty()) base = FromEnvironment("HOME") / ".local" / "share";
#endif
  return base / "zardi-ticket";
}

std::string ShownSettingsPath(const fs::path& file) {
  fs::path shown = file;
  return Utf8FromPath(shown.make_preferred());
}

ProgramSettings LoadSettingsFile(const fs::path& file, std::ostream& warnings) {
  ProgramSettings settings;
  const FileState state = StateOf(file);
  if (state == FileState::Missing) return settings;
  const std::string where = ShownSettingsPath(file);
  const std::string refusal = SettingsFileRefusal(state);
  if (!refusal.empty()) {
    warnings << "zardi-ticket: the settings file " << where << " " << refusal
             << "; the shipped settings are used\n";
    return settings;
  }
  std::string bytes;
  if (!ReadSmall(file, bytes)) {
    warnings << "zardi-ticket: cannot read the settings file " << where
             << "; the shipped settings are used\n";
    return settings;
  }
  const IniText ini(bytes);
  if (IsNoSettingsFile(bytes, ini)) {
    warnings << "zardi-ticket: the settings file " << where
             << " is not a settings file; the shipped settings are used\n";
    return settings;
  }
  if (ini.HasBrokenSection()) {
    warnings << "zardi-ticket: the settings file " << where
             << " has lines that are not settings; they are skipped\n";
  }
  for (const SettingKey& key : SettingKeys()) {
    if (const std::optional<std::string> value = ini.Value(key.name)) {
      ApplySettingValue(settings, key.name, *value, where, warnings);
    }
  }
  return settings;
}

bool StoreSettingInFile(const fs::path& file, const std::string& key, const std::string& value,
                        std::ostream& err) {
  return StoreSettingInFileWith(file, key, value, err, WriteHooks{});
}

bool StoreSettingInFileWith(const fs::path& file, const std::string& key, const std::string& value,
                            std::ostream& err, const WriteHooks& hooks) {
  if (!CheckSettingChange(key, value, err)) return false;
  return WriteValue(file, FindSettingKey(key)->name, value, err, hooks);
}

bool StoreAccessCodeHashInFile(const fs::path& file, const std::string& hash, std::ostream& err) {
  return WriteValue(file, kCodeHashKey, hash, err, WriteHooks{});
}

// The lambdas hold their own copies of the path, so the store may outlive `file`. `shown` stays
// unset, which leaves ShownSettings to be used.
SettingsStore MakeFileSettingsStore(const fs::path& file) {
  SettingsStore store;
  store.path = [file] { return ShownSettingsPath(file); };
  store.load = [file](std::ostream& warnings) { return LoadSettingsFile(file, warnings); };
  store.store = [file](const std::string& key, const std::string& value, std::ostream& err) {
    return StoreSettingInFile(file, key, value, err);
  };
  store.storeCodeHash = [file](const std::string& hash, std::ostream& err) {
    return StoreAccessCodeHashInFile(file, hash, err);
  };
  return store;
}

// Callers put the text right after the path, as in "the settings file a.ini is larger than 64
// KiB".
std::string SettingsFileRefusal(SettingsFileState state) {
  switch (state) {
    case SettingsFileState::NotRegular:
      return "is not a regular file";
    case SettingsFileState::TooLarge:
      return "is larger than " + std::to_string(kMaxSettingsFileBytes / 1024) + " KiB";
    case SettingsFileState::Unknown:
      return "cannot be read";
    case SettingsFileState::Missing:
    case SettingsFileState::Small:
      break;
  }
  return {};
}

}  // namespace zardi
