#include "qtview/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <climits>
#include <ostream>

#include "text/convert.h"
#include "text/utf8.h"

namespace zardi::qtview {
namespace {

using ui::ProgramSettings;

// One key of the file: why a value is refused (empty when it is accepted), where an accepted
// value goes, and how the value in effect is shown.
struct SettingKey {
  const char* name;
  std::string (*problem)(const std::string& value);
  void (*apply)(ProgramSettings& settings, const std::string& value);
  std::string (*shown)(const ProgramSettings& settings);
};

// A timeout is a plain count of seconds: digits only, at least one second, and it must fit an int.
bool ParseSeconds(const std::string& text, int& seconds) {
  if (text.empty() || text.size() > 10) return false;
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > INT_MAX) return false;
  seconds = static_cast<int>(n);
  return true;
}

std::string AddressProblem(const std::string& value) {
  // Scheme and host only (a port may follow the host): the site's page paths are joined to it.
  const QUrl url(QString::fromStdString(value), QUrl::StrictMode);
  const bool schemeWritten = value.rfind("http://", 0) == 0 || value.rfind("https://", 0) == 0;
  if (!schemeWritten || !url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
      !url.path().isEmpty() || url.hasQuery() || url.hasFragment()) {
    return "it must be http:// or https:// followed by a host and nothing else, as in " +
           std::string(ProgramSettings::kDefaultSiteAddress);
  }
  return {};
}

std::string TimeoutProblem(const std::string& value) {
  int seconds = 0;
  return ParseSeconds(value, seconds) ? std::string()
                                      : "it must be a positive whole number of seconds";
}

std::string DeveloperCodeProblem(const std::string& value) {
  const size_t n = utf8::Length(value);
  return n == 4 ? std::string()
                : "it must be exactly 4 characters, not " + IntToStr(static_cast<long long>(n));
}

std::string NoProblem(const std::string&) { return {}; }

const SettingKey kKeys[] = {
    {"site/address", AddressProblem,
     [](ProgramSettings& s, const std::string& v) { s.siteAddress = v; },
     [](const ProgramSettings& s) { return s.siteAddress; }},
    {"site/timeout", TimeoutProblem,
     [](ProgramSettings& s, const std::string& v) { ParseSeconds(v, s.siteTimeoutSeconds); },
     [](const ProgramSettings& s) { return IntToStr(s.siteTimeoutSeconds); }},
    {"developer/code", DeveloperCodeProblem,
     [](ProgramSettings& s, const std::string& v) { s.developerCode = v; },
     [](const ProgramSettings& s) { return s.developerCode; }},
    // The access code itself is never stored, only its salted hash, which has no default.
    {"expert/code_hash", NoProblem,
     [](ProgramSettings& s, const std::string& v) { s.expertCodeHash = v; },
     [](const ProgramSettings& s) {
       return std::string(s.expertCodeHash.empty() ? "not set" : "set");
     }},
};

constexpr const char* kCodeHashKey = "expert/code_hash";

const SettingKey* FindKey(const std::string& name) {
  for (const SettingKey& key : kKeys) {
    if (name == key.name) return &key;
  }
  return nullptr;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// QSettings reads an unquoted value with commas as a list; the key's check then sees the text
// as it was meant, commas included.
std::string ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return Utf8(value.toStringList().join(','));
  return Utf8(value.toString());
}

// Sets one key in the file, keeping the others; the file is left as it was when anything fails.
bool WriteValue(const QString& file, const char* keyName, const QString& text, std::ostream& err) {
  const QFileInfo info(file);
  const std::string where = Utf8(QDir::toNativeSeparators(info.absoluteFilePath()));
  if (!QDir().mkpath(info.absolutePath())) {
    err << "zardi-ticket: cannot create the folder of the settings file " << where << "\n";
    return false;
  }
  QSettings ini(file, QSettings::IniFormat);
  // QSettings would write back only what it understood of a file it could not read whole, and so
  // lose the rest: such a file is left alone.
  if (ini.status() != QSettings::NoError) {
    err << "zardi-ticket: the settings file " << where
        << (ini.status() == QSettings::AccessError ? " cannot be read"
                                                   : " has lines that are not settings")
        << "; it is left as it is\n";
    return false;
  }
  // sync() writes a new file and renames it over the old one (QSettings' atomic sync is on by
  // default), so a failed write leaves the old file.
  ini.setValue(QLatin1String(keyName), text);
  ini.sync();
  if (ini.status() != QSettings::NoError) {
    err << "zardi-ticket: cannot write the settings file " << where << "\n";
    return false;
  }
  return true;
}

}  // namespace

QString SettingsFilePath() {
  const QString named = qEnvironmentVariable("ZARDI_TICKET_SETTINGS");
  if (!named.isEmpty()) return named;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1String("/zardi-ticket/zardi-ticket.ini");
}

ProgramSettings LoadSettings(const QString& file, std::ostream& warnings) {
  ProgramSettings settings;
  if (!QFileInfo::exists(file)) return settings;
  const QSettings ini(file, QSettings::IniFormat);
  const std::string where = Utf8(QDir::toNativeSeparators(file));
  if (ini.status() == QSettings::AccessError) {
    warnings << "zardi-ticket: cannot read the settings file " << where
             << "; the shipped settings are used\n";
    return settings;
  }
  if (ini.status() == QSettings::FormatError) {
    warnings << "zardi-ticket: the settings file " << where
             << " has lines that are not settings; they are skipped\n";
  }
  for (const SettingKey& key : kKeys) {
    if (!ini.contains(QLatin1String(key.name))) continue;
    const std::string value = ValueText(ini.value(QLatin1String(key.name)));
    const std::string problem = key.problem(value);
    if (problem.empty()) {
      key.apply(settings, value);
    } else {
      warnings << "zardi-ticket: " << key.name << " in " << where << " is ignored: " << problem
               << "; using " << key.shown(ProgramSettings()) << "\n";
    }
  }
  return settings;
}

std::vector<std::pair<std::string, std::string>> ShownSettings(const ProgramSettings& settings) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const SettingKey& key : kKeys) shown.emplace_back(key.name, key.shown(settings));
  return shown;
}

bool StoreSetting(const QString& file, const std::string& keyName, const std::string& value,
                  std::ostream& err) {
  const SettingKey* key = FindKey(keyName);
  if (key == nullptr) {
    err << "zardi-ticket: unknown setting '" << keyName
        << "'; the settings are site/address, site/timeout and developer/code\n";
    return false;
  }
  if (keyName == kCodeHashKey) {
    err << "zardi-ticket: " << kCodeHashKey
        << " cannot be set with config: it holds the access code's salted hash, which"
           " zardi-ticket set-access-code sets\n";
    return false;
  }
  const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  if (Utf8(text) != value) {
    err << "zardi-ticket: the value for " << keyName << " is not UTF-8 text\n";
    return false;
  }
  const std::string problem = key->problem(value);
  if (!problem.empty()) {
    err << "zardi-ticket: " << keyName << " is not changed: " << problem << "\n";
    return false;
  }

  return WriteValue(file, key->name, text, err);
}

bool StoreAccessCodeHash(const QString& file, const std::string& hash, std::ostream& err) {
  return WriteValue(file, kCodeHashKey, QString::fromStdString(hash), err);
}

}  // namespace zardi::qtview
