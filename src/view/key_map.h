#pragma once

namespace zardi {

// A key as the view core reads it, whatever the platform's codes: the backends translate.
struct KeyStroke {
  enum class Code { Other, Letter, Function, Up, Down, PageUp, PageDown, Escape, Enter, Tab };
  Code code = Code::Other;
  char letter = 0;  // Code::Letter: the Latin capital on the key
  int number = 0;   // Code::Function: 1 to 12
  bool ctrl = false;
  bool shift = false;
  // Alt, the Windows key, Meta: no key of the toolkit's with one of them held.
  bool otherModifier = false;
};

// The Latin capital of a letter typed: its own for a Latin letter, for a Cyrillic one the Latin
// letter on the same key of the Russian layout (ЙЦУКЕН over QWERTY); 0 for anything else. The
// user's keyboard is mostly Russian, and Ctrl+O is Ctrl+O in either layout.
char LatinLetterOf(char32_t ch);

}  // namespace zardi
