#include "cli/access_code_command.h"

#include <istream>
#include <ostream>
#include <string>

#include "access/access_code.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace zardi {
namespace {

static_assert(kMaxCodeLineBytes >= 4 * kAccessCodeMaxChars + 2,
              "the line must hold the longest code of four-byte characters and a CR LF");

// Keeps what the user types off the screen while it lives.
class HiddenTyping {
 public:
  explicit HiddenTyping(bool active) {
    if (!active) return;
#ifdef _WIN32
    input_ = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(input_, &mode_) && SetConsoleMode(input_, mode_ & ~ENABLE_ECHO_INPUT)) {
      hidden_ = true;
    }
#else
    if (tcgetattr(STDIN_FILENO, &mode_) == 0) {
      termios quiet = mode_;
      quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
      hidden_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
#endif
  }
  ~HiddenTyping() {
    if (!hidden_) return;
#ifdef _WIN32
    SetConsoleMode(input_, mode_);
#else
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode_);
#endif
  }
  HiddenTyping(const HiddenTyping&) = delete;
  HiddenTyping& operator=(const HiddenTyping&) = delete;

 private:
  bool hidden_ = false;
#ifdef _WIN32
  HANDLE input_ = nullptr;
  DWORD mode_ = 0;
#else
  termios mode_{};
#endif
};

// The first line of `in` without its line end, into `line`; false as soon as it runs past
// kMaxCodeLineBytes, so that an endless input (a device, a pipe that never ends the line) is
// refused after a few hundred bytes instead of being read to the end.
bool ReadCodeLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::int_type c;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    if (c == '\n') return true;
    if (line.size() == kMaxCodeLineBytes) return false;
    line += std::istream::traits_type::to_char_type(c);
  }
  return true;
}

}  // namespace

bool StandardInputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

int RunSetAccessCodeCommand(const SettingsStore& settings, std::istream& in, bool fromTerminal,
                            std::ostream& out, std::ostream& err) {
  if (!settings.storeCodeHash) {
    err << "zardi-ticket: this build cannot write the settings file\n";
    return 1;
  }
  std::string code;
  bool whole = false;
  {
    if (fromTerminal) err << "New access code (not shown): " << std::flush;
    HiddenTyping hidden(fromTerminal);
    whole = ReadCodeLine(in, code);
    if (fromTerminal) err << '\n';
  }
  if (!whole) {
    err << "zardi-ticket: the input is longer than " << kMaxCodeLineBytes
        << " bytes before its line end, and no access code is that long; nothing is changed\n";
    return 1;
  }
  if (!code.empty() && code.back() == '\r') code.pop_back();
  const std::string problem = AccessCodeProblem(code);
  if (!problem.empty()) {
    err << "zardi-ticket: " << problem << "; nothing is changed\n";
    return 1;
  }
  if (!settings.storeCodeHash(HashAccessCode(code), err)) return 1;
  out << "the access code is set";
  if (settings.path) out << " in " << settings.path();
  out << "; expert mode opens with it\n";
  return 0;
}

}  // namespace zardi
