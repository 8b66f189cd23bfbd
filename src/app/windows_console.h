#pragma once

#include <string>
#include <vector>

namespace zardi {

// What a console program on Windows has to see to itself so that its bytes are the same as on
// any other system: UTF-8 arguments, untranslated line ends, the user's number format.

// The arguments as UTF-8, read from the wide command line: main's own argv holds them in the
// ANSI code page, which loses every character outside it (a Cyrillic path on a Western system).
std::vector<std::string> Utf8Arguments();

// Standard output and error take the program's bytes as they are: in text mode every "\n" would
// become "\r\n" (and the CSV's own "\r\n" "\r\r\n").
void UseBinaryStandardStreams();

// While it lives, a console shows what the program prints as UTF-8; the console's own code page
// comes back at the end.
class Utf8ConsoleOutput {
 public:
  Utf8ConsoleOutput();
  ~Utf8ConsoleOutput();
  Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
  Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

 private:
  unsigned previous_;
};

// The decimal separator of the user's regional settings; the comma when it is not one ASCII
// character, as in the window program.
char UserDecimalSeparator();

}  // namespace zardi
