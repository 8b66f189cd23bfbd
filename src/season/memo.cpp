#include "season/memo.h"

#include <string>

#include "season/file_io.h"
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
  if (ReadFileWhole(PathFromUtf8(season.MemoPath), bytes) != ReadResult::Read) return;
  if (bytes.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) {
    season.SeasonPath = bytes.substr(kUtf8Mark.size());
  } else {
    season.SeasonPath = Cp1251ToUtf8(bytes);
  }
  // A terminator inside the memo ends the path, as it always did.
  const size_t zero = season.SeasonPath.find('\0');
  if (zero != std::string::npos) season.SeasonPath.resize(zero);
}

bool WriteMemo(const Season& season) {
  const std::string& path = season.SeasonPath;
  const std::string bytes = FitsCp1251(path) ? Utf8ToCp1251(path) : std::string(kUtf8Mark) + path;
  return WriteFileWhole(PathFromUtf8(season.MemoPath), bytes);
}

}  // namespace zardi
