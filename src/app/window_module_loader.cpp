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

int RunWindowModule(int argc, char** argv, std::ostream& err, const ModuleImage& expected,
                    const char* build) {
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
    const auto refuse = [&err, &place](const std::string& why) {
      err << "zardi-ticket: " << place.string() << " is not the window program of this build ("
          << why << "); install zardi-ticket again\n";
      return 1;
    };
    // Looked at before it is mapped: a module cut short kills the program at the first touch of
    // its missing part (SIGBUS), and one of another build fails somewhere later.
    ModuleImage found;
    std::string why;
    if (!ReadModuleImage(place, found, &why)) return refuse("it " + why);
    if (found.loadedBytes != expected.loadedBytes) {
      return refuse("its segments take " + std::to_string(found.loadedBytes) + " bytes, not " +
                    std::to_string(expected.loadedBytes));
    }
    if (found.checksum != expected.checksum) return refuse("its checksum differs");
    void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      err << "zardi-ticket: the window program cannot be loaded: " << dlerror() << "\n";
      return 1;
    }
    using Build = const char* (*)();
    const auto builtBy = reinterpret_cast<Build>(dlsym(module, "ZardiTicketWindowBuild"));
    if (builtBy == nullptr || std::string(builtBy()) != build) {
      return refuse(builtBy == nullptr ? std::string("it names no build")
                                       : std::string("it is of build ") + builtBy());
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "ZardiTicketWindowMain"));
    if (entry == nullptr) return refuse("it has no entry");
    return entry(argc, argv);
  }
  err << "zardi-ticket: the window program is not installed: " << places.back().string()
      << " is missing\n";
  return 1;
}

}  // namespace zardi
