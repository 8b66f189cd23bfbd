#include "app/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <ostream>

#include "settings/setting_keys.h"

namespace zardi {
namespace {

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
  for (const SettingKey& key : SettingKeys()) {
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

bool StoreSetting(const QString& file, const std::string& keyName, const std::string& value,
                  std::ostream& err) {
  const SettingKey* key = FindSettingKey(keyName);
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

}  // namespace zardi
