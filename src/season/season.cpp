#include "season/season.h"

#include <algorithm>
#include <cstring>

#include "text/cp1251.h"

namespace zardi {

Season::Season() { ResetCoefficients(); }

void Season::ResetCoefficients() {
  for (auto& row : Coefficients) {
    row.fill(1.0);
    row[3] = 1.32;
  }
}

bool IsComplete(const TMatchRecord& record) {
  return record.OwnSS14 != 0.0 && record.OpponentSS14 != 0.0 && record.LeagueSS14 != 0.0;
}

std::string TextOf(const char* buffer, size_t size) {
  const size_t len = static_cast<size_t>(std::find(buffer, buffer + size, '\0') - buffer);
  return Cp1251ToUtf8(std::string_view(buffer, len));
}

void StoreText(char* buffer, size_t size, const std::string& utf8) {
  std::string bytes = Utf8ToCp1251(utf8);
  if (bytes.size() > size - 1) bytes.resize(size - 1);
  std::memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = '\0';
}

}  // namespace zardi
