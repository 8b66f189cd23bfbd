#include "season/memo.h"

#include <filesystem>
#include <string>

#include "files/file_io.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

// The memo holds the path's bytes in the Windows-1251 code page, no terminator, no line end.
// A path that the code page cannot hold is written as UTF-8 behind a byte-order mark instead,
// so that no character of it is lost.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

void ReadMemo(Season& season, const std::filesystem::path& folder) {
  season.MemoPath = Utf8FromPath(folder / kMemoFileName);
  season.SeasonPath.clear();
  std::string bytes;
  // A memo longer than any path is not one of ours: it is passed over, like a missing one.
  if (ReadFileWhole(PathFromUtf8(season.MemoPath), bytes, nullptr, kMaxMemoSize + 1) !=
          ReadResult::Read ||
      bytes.size() > kMaxMemoSize) {
    return;
  }
  if (bytes.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) {
    season.SeasonPath = bytes.substr(kUtf8Mark.size());
  } else {
    season.SeasonPath = Cp1251ToUtf8(bytes);
  }
  // A terminator inside the memo ends the path, as it always did.
  const size_t zero = season.SeasonPath.find('\0');
  if (zero != std::string::npos) season.SeasonPath.resize(zero);
}

bool WriteMemo(const Season& season, std::string* reason) {
  const std::string& path = season.SeasonPath;
  const std::string bytes = FitsCp1251(path) ? Utf8ToCp1251(path) : std::string(kUtf8Mark) + path;
  // Nothing is written that the next start could not read back.
  if (bytes.size() > kMaxMemoSize) {
    if (reason != nullptr) {
      *reason = "the path takes " + std::to_string(bytes.size()) + " bytes; a memo holds " +
                std::to_string(kMaxMemoSize);
    }
    return false;
  }
  // The memo is written at every exit and mostly says what it said: a memo that holds these
  // bytes already is left alone (a durable write waits for the disk twice).
  const std::filesystem::path memo = PathFromUtf8(season.MemoPath);
  std::string before;
  if (ReadFileWhole(memo, before, nullptr, kMaxMemoSize + 1) == ReadResult::Read &&
      before == bytes) {
    return true;
  }
  return WriteFileWhole(memo, bytes, reason);
}

}  // namespace zardi
