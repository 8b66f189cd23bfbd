/*
 * Reads a new access code as one line, checks it and passes only its hash on to be stored.
 * HiddenTyping switches terminal echo off for the length of the read and restores the saved mode
 * when it goes out of scope. Each refusal returns 1 before anything is stored.
 */
#include "app/access_code_command.h"

#include <istream>
#include <ostream>
#include <string>

#include "access/access_code.h"
#include "text/utf8.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace zardi {
namespace {

// Keeps what the user types off the screen while it lives.
class HiddenTyping {
 public:
  explicit HiddenTyping(bool active) {
    if (!active) return;
#ifdef _WIN32
    input_ = GetStdHandle(STD_INPUT_HANDLE);
    // hidden_ is set only once the mode was both read and changed, so the destructor never writes
    // back a mode that was not saved.
    if (GetConsoleMode(input_, &mode_) && SetConsoleMode(input_, mode_ & ~ENABLE_ECHO_INPUT)) {
      hidden_ = true;
    }
#else
    if (tcgetattr(STDIN_FILENO, &mode_) == 0) {
      termios quiet = mode_;
      quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
      // TCSAFLUSH also discards input typed but not yet read, so keys pressed before echo went off
      // do not become part of the code.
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

}  // namespace

bool StandardInputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

int RunSetAccessCodeCommand(const CliHooks& hooks, std::istream& in, bool fromTerminal,
                            std::ostream& out, std::ostream& err) {
  if (!hooks.storeAccessCodeHash) {
    err << "zardi-ticket: this build cannot write the settings file\n";
    return 1;
  }
  // The inner block ends the hiding right after the read, so echo is back before any check can
  // return.
  std::string code;
  {
    if (fromTerminal) err << "New access code (not shown): " << std::flush;
    HiddenTyping hidden(fromTerminal);
    std::getline(in, code);
    // The user's Enter was not echoed, so the line is ended here.
    if (fromTerminal) err << '\n';
  }
  // getline drops only the '\n'; input with CRLF line ends would otherwise leave '\r' in the
  // hashed code.
  if (!code.empty() && code.back() == '\r') code.pop_back();
  if (code.empty()) {
    err << "zardi-ticket: the access code is empty; nothing is changed\n";
    return 1;
  }
  // The limit is in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8.
  const std::size_t length = utf8::Length(code);
  if (length > static_cast<std::size_t>(kAccessCodeMaxChars)) {
    err << "zardi-ticket: the access code has " << length << " characters; the password dialog"
        << " admits at most " << kAccessCodeMaxChars << "; nothing is changed\n";
    return 1;
  }
  if (!hooks.storeAccessCodeHash(HashAccessCode(code), err)) return 1;
  out << "the access code is set";
  if (hooks.settingsPath) out << " in " << hooks.settingsPath();
  out << "; expert mode opens with it\n";
  return 0;
}

}  // namespace zardi
