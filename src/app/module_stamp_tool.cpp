// At build time: the window module's image (ModuleImage) as the source of the program that is to
// load it, so that the program loads no other module.
//   zardi_module_stamp MODULE OUTPUT.cpp
#include <fstream>
#include <iostream>

#include "app/module_image.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zardi_module_stamp MODULE OUTPUT.cpp\n";
    return 2;
  }
  zardi::ModuleImage image;
  std::string reason;
  if (!zardi::ReadModuleImage(argv[1], image, &reason)) {
    std::cerr << "zardi_module_stamp: " << argv[1] << " " << reason << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << "// Written by zardi_module_stamp from the window module of this build.\n"
         "#include \"app/window_module.h\"\n\n"
         "namespace zardi {\n\n"
         "const ModuleImage kBuiltWindowModule = {"
      << image.loadedBytes << "ull, " << image.checksum << "ull};\n\n}  // namespace zardi\n";
  out.close();
  return out ? 0 : 1;
}
