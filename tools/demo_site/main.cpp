// zardi-demo-site: the game site's pages from a folder, on 127.0.0.1, for trying the collect
// command without the real site and for the tests.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "demo_site.h"
#include "files/file_io.h"

namespace {

// Written by the signal handler and polled by main's wait loop. A volatile sig_atomic_t is a type
// that standard C++ lets a handler store to.
volatile std::sig_atomic_t stopRequested = 0;

// Sets the flag and nothing else, because stopping a server or writing to a stream is not allowed
// inside a signal handler. The actual stop happens in main once its loop sees the flag.
void RequestStop(int) { stopRequested = 1; }

}  // namespace

// Some flags land directly in options, others in local strings that are checked and converted
// after parsing. All of options has to be filled before the site is constructed from it. A failed
// check prints its reason to stderr and returns 1.
int main(int argc, char** argv) {
  zardi::demo::DemoSiteOptions options;
  std::string pages = "tests/data/site";
  int port = 0;
  std::string failing;
  std::string portFile;
  int lifetimeSeconds = 0;
  bool quiet = false;

  CLI::App app{"zardi-demo-site: the game site's pages from a folder, on 127.0.0.1"};
  app.add_option("--pages", pages, "folder of the pages (Windows-1251)")->capture_default_str();
  app.add_option("--port", port, "port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--delay-ms", options.delayMilliseconds, "answer every page this late");
  app.add_option("--fail", failing,
                 "answer pages of this kind with HTTP 500: LeagueRatings, ClubTournament, "
                 "ClubBase or ClubGames");
  std::string failWith = "500";
  app.add_option("--fail-page", options.failingFile,
                 "fail only the page of this file name (tourn-733.htm, ...)");
  app.add_option("--fail-with", failWith,
                 "how a failing page is answered: 500, empty (200 without a body), 204, other "
                 "(another site's page), nan (its figures made \"nan\"), replace (--replace made "
                 "--by), short (half of it under the whole one's Content-Length), chunks (chunked "
                 "without the last chunk), over-cap (longer than a page may be) or zero (a zero "
                 "byte in its head)")
      ->capture_default_str();
  app.add_option("--replace", options.replace, "for --fail-with replace: this text of the page");
  app.add_option("--by", options.by, "for --fail-with replace: made this text");
  app.add_flag("--utf8", options.utf8, "send the pages in UTF-8");
  app.add_option("--port-file", portFile, "write the port there once listening");
  app.add_option("--lifetime", lifetimeSeconds, "stop by itself after this many seconds");
  app.add_flag("--quiet", quiet, "no line per request");
  // Returns from main by itself on --help or a bad command line, so the code below runs only after
  // a successful parse.
  CLI11_PARSE(app, argc, argv);

  if (!failing.empty()) {
    options.failingKind = zardi::PageKindFromName(failing);
    if (!options.failingKind) {
      std::cerr << "zardi-demo-site: --fail takes LeagueRatings, ClubTournament, ClubBase or "
                   "ClubGames, not '"
                << failing << "'\n";
      return 1;
    }
  }
  using FailWith = zardi::demo::DemoSiteOptions::FailWith;
  // Maps the words of --fail-with to the enum. A new way needs a row here and a mention in both
  // the option's help and the error text below.
  const std::pair<const char*, FailWith> ways[] = {
      {"500", FailWith::Http500},         {"empty", FailWith::Empty},
      {"204", FailWith::NoContent},       {"other", FailWith::OtherSite},
      {"nan", FailWith::NotANumber},      {"replace", FailWith::Replaced},
      {"short", FailWith::ShortOfLength}, {"chunks", FailWith::BrokenChunks},
      {"over-cap", FailWith::OverCap},    {"zero", FailWith::ZeroByte}};
  bool known = false;
  // The default "500" goes through this table too, so options.failWith is set even when the flag
  // is not given.
  for (const auto& [name, way] : ways) {
    if (failWith == name) {
      options.failWith = way;
      known = true;
    }
  }
  if (!known) {
    std::cerr << "zardi-demo-site: --fail-with takes 500, empty, 204, other, nan, replace, short, "
                 "chunks, over-cap or zero, not '"
              << failWith << "'\n";
    return 1;
  }
  // A relative path, the default included, is resolved against the current directory.
  if (!std::filesystem::is_directory(pages)) {
    std::cerr << "zardi-demo-site: no folder of pages at '" << pages << "'\n";
    return 1;
  }
  options.pages = pages;
  if (!quiet) options.log = [](const std::string& line) { std::cout << line << std::endl; };

  zardi::demo::DemoSite site(options);
  // The result is the port in use, or 0 on failure. With --port 0 it differs from the requested
  // one, so the port file and the greeting use listening, not port.
  const int listening = site.Start(port);
  if (listening == 0) {
    std::cerr << "zardi-demo-site: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::string reason;
  // Written only after Start has succeeded, so a script waiting for the file finds a port that is
  // already bound.
  if (!portFile.empty() &&
      !zardi::WriteFileWhole(zardi::PathFromUtf8(portFile), std::to_string(listening), &reason)) {
    std::cerr << "zardi-demo-site: cannot write '" << portFile << "': " << reason << "\n";
    return 1;
  }
  std::cout << "zardi-demo-site: http://127.0.0.1:" << listening << " serves " << pages
            << std::endl;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // The steady clock keeps the lifetime unaffected by changes to the system time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(lifetimeSeconds);
  // A lifetime of 0 or less means no limit. The flag and the deadline are looked at about every 50
  // ms, so --lifetime 2 ends the loop at roughly 2 to 2.05 seconds.
  while (stopRequested == 0 && (lifetimeSeconds <= 0 || std::chrono::steady_clock::now() < until)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  site.Stop();
  return 0;
}
