/*
 * Table tests for how the words after the program name are read. One function judges a single
 * word, by its form or by the file it names, and says whether it calls for the window; the other
 * goes through the whole list and gives back a data folder flag, a season file and an error text.
 */
#include "app/start_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zardi {
namespace {

TEST(StartsWindowProgram, QtsOptionsTheDataFolderAndSeasonFilesButNotTheHelp) {
  testing::TempDir dir;
  // The name lacks the .kom ending, so only the file's being there can make this word count. The
  // folder itself exists as well, yet is expected to be false.
  const std::string existing = dir.File("season.dat");
  testing::WriteBytes(existing, "");
  const struct {
    std::string word;
    bool window;
  } cases[] = {
      {"-platform", true},
      {"-style", true},
      {"--data-folder", true},
      {"season.kom", true},
      {"/a/b/SEASON.KOM", true},
      {existing, true},
      {"-h", false},
      {"--help", false},
      {"--version", false},
      {"--frobnicate", false},
      {"frobnicate", false},
      {dir.path().u8string(), false},
      {"", false},
      {".kom", true},
      {"kom", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StartsWindowProgram(c.word), c.window) << c.word;
}

TEST(ParseStartArguments, TakesTheDataFolderAndOneSeasonFileInAnyOrder) {
  const struct {
    std::vector<std::string> args;
    bool dataFolder;
    std::string seasonFile;
    std::string error;
  } cases[] = {
      {{}, false, "", ""},
      {{"a.kom"}, false, "a.kom", ""},
      {{"--data-folder"}, true, "", ""},
      {{"a.kom", "--data-folder"}, true, "a.kom", ""},
      {{"--data-folder", "a.kom"}, true, "a.kom", ""},
      {{"a.kom", "b.kom"}, false, "", "zardi-ticket: one season file at a time, not also 'b.kom'"},
      {{"a.kom", "-x"}, false, "", "zardi-ticket: unknown option '-x'; see zardi-ticket --help"},
      {{"--version"},
       false,
       "",
       "zardi-ticket: unknown option '--version'; see zardi-ticket --help"},
      {{""}, false, "", "zardi-ticket: an empty season file name"},
  };
  // A refused list leaves no season file behind: "a.kom" followed by "-x" gives the error and an
  // empty name.
  for (const auto& c : cases) {
    const StartArguments start = ParseStartArguments(c.args);
    EXPECT_EQ(start.error, c.error);
    EXPECT_EQ(start.dataFolder, c.dataFolder) << c.error;
    EXPECT_EQ(start.seasonFile, c.seasonFile) << c.error;
  }
}

}  // namespace
}  // namespace zardi
