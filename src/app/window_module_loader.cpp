#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace zardi {
namespace {

// The program's own folder, whatever name or link it was started by.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

int RunWindowModule(int argc, char** argv, std::ostream& err) {
  const std::filesystem::path folder = ProgramFolder();
  // Never a module of the current folder in its place.
  if (folder.empty()) {
    err << "zardi-ticket: the window program cannot be found: /proc/self/exe does not name this "
           "program\n";
    return 1;
  }
  // Beside the program in the build tree; where the install rules put it otherwise.
  const std::vector<std::filesystem::path> places = {
      folder / kWindowModuleFile,
      (folder / ZARDI_WINDOW_MODULE_DIR / kWindowModuleFile).lexically_normal()};
  for (const std::filesystem::path& place : places) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(place, ec)) continue;
    void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      err << "zardi-ticket: the window program cannot be loaded: " << dlerror() << "\n";
      return 1;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "ZardiTicketWindowMain"));
    if (entry == nullptr) {
      err << "zardi-ticket: " << place.string() << " is not the window program of this version\n";
      return 1;
    }
    return entry(argc, argv);
  }
  err << "zardi-ticket: the window program is not installed: " << places.back().string()
      << " is missing\n";
  return 1;
}

}  // namespace zardi
