#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zardi {

class PageSource;

// What the window program takes from its surroundings: the locale's decimal separator, the
// start-up folder and the settings file. The program host fills it in (the locale, the settings
// file), headless scenario runs included; tests set it directly.
struct ProgramSettings {
  // The user's decimal separator: ',' in the Russian locale, and in the C/POSIX locale.
  char decimalSeparator = ',';
  // The start-up folder: the memo "tools.dat" lives here, dialogs start here.
  std::filesystem::path startDir = std::filesystem::current_path();

  // site/address: scheme and host of the game site.
  std::string siteAddress = kDefaultSiteAddress;
  // site/timeout: seconds one page may take.
  int siteTimeoutSeconds = kDefaultSiteTimeoutSeconds;
  // developer/code: the first four bytes of the marker file "vm" that unlock the coefficient
  // panel; always exactly four characters.
  std::string developerCode = kDefaultDeveloperCode;
  // expert/code_hash: the access code of expert mode as a salted hash, never the code itself;
  // empty while no code is set, and expert mode then stays locked.
  std::string expertCodeHash;
  // The access code's hash as the settings file holds it now: the password dialog asks it each
  // time it opens, so that a code set while the program runs counts at once. Without it,
  // expertCodeHash counts.
  std::function<std::string()> currentCodeHash;

  // A season file to load once the windows are up, as the load button loads it (and the memo
  // then names it): what a file manager's "Open with" passes. Empty: the memo's season only.
  std::string openAtStart;
  // Where the collect command gets the site's pages: the window program and the scenario runs
  // give it the HTTP source; without one the command says so and fetches nothing.
  std::shared_ptr<PageSource> pageSource;

  static constexpr const char* kDefaultSiteAddress = "http://www.zardi.ru";
  static constexpr int kDefaultSiteTimeoutSeconds = 30;
  static constexpr const char* kDefaultDeveloperCode = "zrdv";
};

}  // namespace zardi
