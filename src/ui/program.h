#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zardi {
struct Season;
}
namespace zardi::tk {
class Application;
}
namespace zardi::site {
class PageSource;
}

namespace zardi::ui {

// What the window program takes from its surroundings: the locale's decimal separator, the
// start-up folder and the settings file. The window layer's adapters fill it in (the locale,
// QSettings), headless scenario runs included; tests set it directly.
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

  // A season file to load once the windows are up, as the load button loads it (and the memo
  // then names it): what a file manager's "Open with" passes. Empty: the memo's season only.
  std::string openAtStart;
  // Where the collect command gets the site's pages: the window program and the scenario runs
  // give it the HTTP source; without one the command says so and fetches nothing.
  std::shared_ptr<site::PageSource> pageSource;

  static constexpr const char* kDefaultSiteAddress = "http://www.zardi.ru";
  static constexpr int kDefaultSiteTimeoutSeconds = 30;
  static constexpr const char* kDefaultDeveloperCode = "zrdv";
};

inline constexpr const char* kApplicationTitle = "zardi-ticket";

// The program entry up to its message loop: titles the application, creates TForm1 (whose
// FormCreate runs during its creation), then TForm2, TForm3, TForm4 and TForm5 in that order,
// and shows only the main window (which activates it). The forms are named "Form1".."Form5"
// and owned by the application.
void CreateProgramForms(tk::Application& app, const ProgramSettings& settings);

// The one season of the run, owned by the main window (Form1) of an application set up by
// CreateProgramForms.
Season& ProgramSeason(tk::Application& app);

}  // namespace zardi::ui
