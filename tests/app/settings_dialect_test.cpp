// The settings file is written without Qt, in the INI dialect of QSettings, which earlier Linux
// builds wrote it with: Qt, which is at hand here, is the judge of that dialect.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>

#include "files/file_io.h"
#include "settings/setting_keys.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::WriteBytes;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// QSettings reads an unquoted value with commas as a list.
std::string AsText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

// What the store writes, QSettings reads as it was meant; what QSettings wrote, the store reads
// the same.
TEST(SettingsDialect, QSettingsAndTheStoreReadTheSameFile) {
  const struct {
    const char* key;
    std::string value;
  } values[] = {
      {"developer/code", "a;=\""},
      {"developer/code", " ,@\\"},
      {"developer/code", "@@зр"},
      {"developer/code", "#\t[]"},
      {"site/address", "http://[::1]:5000"},
      {"site/address", "https://зарди.рф"},
      {"site/timeout", "2147483647"},
  };
  const std::string hash =
      "$argon2id$v=19$m=65536,t=2,p=1$P8QqlUNOGD0H40iY4kKyyA$euxAg4xXEKdXVMVHvXwbe9FvLH1UgVaQlFx";
  for (const auto& v : values) {
    SCOPED_TRACE(std::string(v.key) + "=" + v.value);
    testing::TempDir dir;
    const std::string path = dir.File("zardi-ticket.ini");
    WriteBytes(path, "; the user's note\n[mine]\nk=\"a,b\"\n");
    std::ostringstream err;
    const std::filesystem::path file = PathFromUtf8(path);
    ASSERT_TRUE(StoreAccessCodeHashInFile(file, hash, err)) << err.str();
    ASSERT_TRUE(StoreSettingInFile(file, v.key, v.value, err)) << err.str();
    {
      const QSettings ini(Q(path), QSettings::IniFormat);
      EXPECT_EQ(ini.status(), QSettings::NoError);
      EXPECT_EQ(AsText(ini.value(v.key)), v.value);
      EXPECT_EQ(AsText(ini.value(kCodeHashKey)), hash);
      EXPECT_EQ(ini.value("mine/k").toString(), "a,b");
    }
    // And the other way: a file QSettings wrote.
    testing::TempDir other;
    const std::string written = other.File("zardi-ticket.ini");
    {
      QSettings ini(Q(written), QSettings::IniFormat);
      ini.setValue(v.key, Q(v.value));
      ini.setValue(kCodeHashKey, Q(hash));
      ini.setValue("loose", "top level");
      ini.sync();
    }
    std::ostringstream warnings;
    const ProgramSettings read = LoadSettingsFile(PathFromUtf8(written), warnings);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(FindSettingKey(v.key)->shown(read), v.value);
    EXPECT_EQ(read.expertCodeHash, hash);
  }
}

}  // namespace
}  // namespace zardi
