#include "view/key_map.h"

namespace zardi {

char LatinLetterOf(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') ch -= U'a' - U'A';
  if (ch >= U'A' && ch <= U'Z') return static_cast<char>(ch);
  // The capitals А to Я stand 0x20 below their small letters.
  if (ch >= U'А' && ch <= U'Я') ch += U'а' - U'А';
  static const char32_t kCyrillic[] = U"йцукенгшщзфывапролдячсмить";
  static const char kLatin[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
  for (int i = 0; kCyrillic[i] != 0; ++i) {
    if (kCyrillic[i] == ch) return kLatin[i];
  }
  return 0;
}

}  // namespace zardi
