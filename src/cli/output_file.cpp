#include "cli/output_file.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/printable.h"
#include "files/file_io.h"

namespace zardi {
namespace {

namespace fs = std::filesystem;

// The system says whether two names are one file, which also sees through hard links; where it
// cannot tell, the names with every link resolved are compared.
bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) {
    const bool same = fs::equivalent(a, b, ec);
    if (!ec) return same;
  }
  std::error_code ecA, ecB;
  const fs::path canonicalA = fs::weakly_canonical(a, ecA);
  const fs::path canonicalB = fs::weakly_canonical(b, ecB);
  return !ecA && !ecB && canonicalA == canonicalB;
}

}  // namespace

bool WriteCommandOutput(const std::string& input, const std::string& output, std::string_view bytes,
                        const char* what, std::ostream& out, std::ostream& err) {
  if (output == kStandardOutput) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
  }
  if (IsSameFile(PathFromUtf8(input), PathFromUtf8(output))) {
    err << "zardi-ticket: " << what << " '" << Printable(output)
        << "' would overwrite the season file it is made from; nothing written\n";
    return false;
  }
  std::string reason;
  if (!WriteFileWhole(PathFromUtf8(output), bytes, &reason)) {
    err << "zardi-ticket: cannot write " << what << " '" << Printable(output) << "': " << reason
        << "\n";
    return false;
  }
  return true;
}

bool WriteNewCommandOutput(const std::string& input, const std::string& output,
                           std::string_view bytes, const char* what, bool replace,
                           std::ostream& out, std::ostream& err) {
  if (!replace && output != kStandardOutput) {
    const fs::path target = PathFromUtf8(output);
    std::error_code ec;
    // The season file itself is refused below, with --force too, and says so.
    if (fs::exists(fs::symlink_status(target, ec)) && !IsSameFile(PathFromUtf8(input), target)) {
      err << "zardi-ticket: " << what << " '" << Printable(output)
          << "' exists; nothing written (--force replaces it)\n";
      return false;
    }
  }
  return WriteCommandOutput(input, output, bytes, what, out, err);
}

}  // namespace zardi
