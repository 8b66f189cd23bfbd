// Any bytes as a settings file: read as the Windows build reads it, every byte kept, and a key
// set in it reads back as it was set wherever the file leaves room for another line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The first line is the value to set, the rest the file.
  const std::size_t end = input.find('\n');
  const std::string value = end == std::string::npos ? input : input.substr(0, end);
  const std::string file = end == std::string::npos ? std::string() : input.substr(end + 1);

  zardi::IniText ini(file);
  if (ini.Bytes() != file) std::abort();
  (void)ini.Value("site/address");
  // A file that ends inside quotes or a line's continuation swallows whatever follows it; the
  // store refuses to write such a change, and the other files must take it.
  const bool roomy = zardi::IniText(file + "\n[zz]\nq=1\n").Value("zz/q") == std::string("1");
  for (const char* key : {"site/address", "expert/code_hash", "loose"}) {
    zardi::IniText changed(file);
    changed.Set(key, value);
    const std::string bytes = changed.Bytes();
    if (roomy && !ini.HasBrokenSection() && zardi::IniText(bytes).Value(key) != value) std::abort();
  }
  return 0;
}
