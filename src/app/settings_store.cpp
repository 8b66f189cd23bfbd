#include "app/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <cerrno>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/setting_keys.h"
#include "settings/settings_store.h"

namespace zardi {
namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// QSettings reads an unquoted value with commas as a list; the key's check then sees the text
// as it was meant, commas included.
std::string ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return Utf8(value.toStringList().join(','));
  return Utf8(value.toString());
}

// QSettings opens and reads whatever the path names: a FIFO hangs it for good, a device or a
// file of hundreds of megabytes costs the whole of it at every start. Only what stat shows to
// be a small regular file is handed to it.
using FileState = SettingsFileState;

struct FileCheck {
  FileState state = FileState::Missing;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// stat opens nothing, so a FIFO is seen for what it is without blocking.
FileCheck CheckFile(const QByteArray& path) {
  struct stat st {};
  if (::stat(path.constData(), &st) != 0) {
    return {errno == ENOENT ? FileState::Missing : FileState::Unknown, 0};
  }
  FileCheck check{FileState::Small, st.st_mode & 07777, st.st_uid, st.st_gid};
  if (!S_ISREG(st.st_mode)) check.state = FileState::NotRegular;
  if (check.state == FileState::Small && st.st_size > static_cast<off_t>(kMaxSettingsFileBytes)) {
    check.state = FileState::TooLarge;
  }
  return check;
}

// A file descriptor closed with its scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes it now, and says whether the close reported a failed write.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The bytes of the settings file: its type and size checked again on the open file (O_NONBLOCK,
// so that a FIFO put in its place since the stat does not block the open), never more than the
// limit read.
bool ReadSmallFile(const QByteArray& path, std::string& bytes) {
  Fd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return false;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size > static_cast<off_t>(kMaxSettingsFileBytes)) {
    return false;
  }
  bytes.clear();
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxSettingsFileBytes) return false;
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A temporary file beside the settings file, removed unless it has been renamed over it.
class TempFile {
 public:
  explicit TempFile(const QByteArray& target) : path_(target + ".XXXXXX") {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);  // created 0600
    if (fd_ < 0) path_.clear();
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.isEmpty()) ::unlink(path_.constData());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool Created() const { return !path_.isEmpty(); }
  const QByteArray& Path() const { return path_; }
  bool CloseFile() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  int Fd() const { return fd_; }
  bool RenameOver(const QByteArray& target) {
    if (::rename(path_.constData(), target.constData()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  QByteArray path_;
  int fd_ = -1;
};

// Every key of an INI file as QSettings reads it; empty when it cannot read all of it.
QSettings::SettingsMap ReadBack(const QByteArray& path) {
  QSettings::SettingsMap keys;
  const QSettings ini(QFile::decodeName(path), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return keys;
  for (const QString& key : ini.allKeys()) keys.insert(key, ini.value(key));
  return keys;
}

// Sets one key in the file, keeping the others; the file is left as it was when anything fails.
//
// QSettings writes the INI text, so that the file is written exactly as it is read, but on a
// copy of the file: its own save ignores a failed fsync, misses a short write, and gives a new
// file the umask's mode. The copy is checked, made durable (fsync) and renamed over the file
// here, where each step's failure is seen.
bool WriteValue(const QString& file, const char* keyName, const QString& text, std::ostream& err) {
  const QFileInfo named(file);
  const std::string where = Utf8(QDir::toNativeSeparators(named.absoluteFilePath()));
  if (!QDir().mkpath(named.absolutePath())) {
    err << "zardi-ticket: cannot create the folder of the settings file " << where << "\n";
    return false;
  }
  const FileCheck check = CheckFile(QFile::encodeName(named.absoluteFilePath()));
  const std::string refusal = SettingsFileRefusal(check.state);
  if (!refusal.empty()) {
    err << "zardi-ticket: the settings file " << where << " " << refusal
        << "; it is left as it is\n";
    return false;
  }
  // A settings file that is a link (to a folder of the user's own dotfiles, say) stays one: the
  // file it points at is replaced.
  const QFileInfo info(check.state == FileState::Small ? named.canonicalFilePath()
                                                       : named.absoluteFilePath());
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  std::string old;
  if (check.state == FileState::Small && !ReadSmallFile(target, old)) {
    err << "zardi-ticket: the settings file " << where << " cannot be read; it is left as it is\n";
    return false;
  }
  // The code's hash is in the file: a new one is the user's alone, an existing one keeps the
  // mode the user gave it.
  const mode_t mode = check.state == FileState::Small ? check.mode : 0600;

  TempFile copy(target);
  if (!copy.Created() || !WriteAll(copy.Fd(), old) || !copy.CloseFile()) {
    err << "zardi-ticket: cannot write the settings file " << where << "\n";
    return false;
  }
  QSettings::SettingsMap meant;
  {
    QSettings ini(QFile::decodeName(copy.Path()), QSettings::IniFormat);
    // QSettings would write back only what it understood of a file it could not read whole, and
    // so lose the rest: such a file is left alone.
    if (ini.status() != QSettings::NoError) {
      err << "zardi-ticket: the settings file " << where
          << (ini.status() == QSettings::AccessError ? " cannot be read"
                                                     : " has lines that are not settings")
          << "; it is left as it is\n";
      return false;
    }
    ini.setValue(QLatin1String(keyName), text);
    ini.sync();
    if (ini.status() != QSettings::NoError) {
      err << "zardi-ticket: cannot write the settings file " << where << "\n";
      return false;
    }
    for (const QString& key : ini.allKeys()) meant.insert(key, ini.value(key));
  }
  // QSettings takes a short write for a whole one (a full disk, a file size limit) and still
  // says NoError, so what it wrote is read back before it may replace the file. It keeps what it
  // wrote in memory under the file's name, so the file is read back under a name it has never
  // seen.
  TempFile written(target);
  if (!written.Created() || !written.CloseFile() || !copy.RenameOver(written.Path()) ||
      ReadBack(written.Path()) != meant) {
    err << "zardi-ticket: cannot write the settings file " << where << "\n";
    return false;
  }
  Fd durable(::open(written.Path().constData(), O_RDWR | O_CLOEXEC));
  // As a season save does: the owner and group stay where the process may give them (a user
  // cannot give a file away, and that is no reason to fail).
  if (durable.get() >= 0 && check.state == FileState::Small) {
    const int given = ::fchown(durable.get(), check.owner, check.group);
    static_cast<void>(given);
  }
  if (durable.get() < 0 || ::fchmod(durable.get(), mode) != 0 || ::fsync(durable.get()) != 0 ||
      !durable.Close() || !written.RenameOver(target)) {
    err << "zardi-ticket: cannot write the settings file " << where << "\n";
    return false;
  }
  // The rename itself lasts only once the folder is on the disk; the new file is in place
  // whatever this says, so a folder that cannot be synced is not a failure of the write.
  Fd folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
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
  const FileCheck check = CheckFile(QFile::encodeName(file));
  if (check.state == FileState::Missing) return settings;
  const std::string where = Utf8(QDir::toNativeSeparators(file));
  const std::string refusal = SettingsFileRefusal(check.state);
  if (!refusal.empty()) {
    warnings << "zardi-ticket: the settings file " << where << " " << refusal
             << "; the shipped settings are used\n";
    return settings;
  }
  const QSettings ini(file, QSettings::IniFormat);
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
    ApplySettingValue(settings, key.name, ValueText(ini.value(QLatin1String(key.name))), where,
                      warnings);
  }
  return settings;
}

bool StoreSetting(const QString& file, const std::string& keyName, const std::string& value,
                  std::ostream& err) {
  if (!CheckSettingChange(keyName, value, err)) return false;
  return WriteValue(file, FindSettingKey(keyName)->name,
                    QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())), err);
}

bool StoreAccessCodeHash(const QString& file, const std::string& hash, std::ostream& err) {
  return WriteValue(file, kCodeHashKey, QString::fromStdString(hash), err);
}

}  // namespace zardi
