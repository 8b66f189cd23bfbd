/*
 * Asks Windows for the arguments, the output modes, the console's code page and the number format.
 * The parts are independent, and a query that fails falls back quietly: to no arguments, an
 * unchanged code page or a comma.
 */
#include "app/windows_console.h"

#include <fcntl.h>
#include <io.h>

#ifndef NOMINMAX
#define NOMINMAX  // std::min, not the macro
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "text/wide.h"

namespace zardi {

std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return args;
}

void UseBinaryStandardStreams() {
  // Bytes already buffered must leave under the old mode, or the switch would change their line
  // ends.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

Utf8ConsoleOutput::Utf8ConsoleOutput() : previous_(GetConsoleOutputCP()) {
  if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
}

Utf8ConsoleOutput::~Utf8ConsoleOutput() {
  if (previous_ != 0) SetConsoleOutputCP(previous_);
}

char UserDecimalSeparator() {
  wchar_t separator[8] = {};
  // U+066B, for one, has length 2 but is not below 0x80, so it gives the comma.
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                     static_cast<int>(sizeof separator / sizeof separator[0]));
  // The length counts the terminator.
  if (length == 2 && separator[0] > 0 && separator[0] < 0x80)
    return static_cast<char>(separator[0]);
  return ',';
}

}  // namespace zardi
