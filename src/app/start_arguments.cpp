/*
 * Decides from the first word whether a command line is for the window program, then reduces all
 * its words to a data-folder flag and at most one season file. Both steps count a dash with
 * something after it as an option, so a lone "-" passes for a file name. A refusal comes back as
 * text in the result.
 */
#include "app/start_arguments.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/file_io.h"
#include "text/ascii.h"

namespace zardi {
namespace {

bool EndsWithKom(const std::string& word) {
  // On a shorter word size() - 4 would wrap around and substr would throw.
  if (word.size() < 4) return false;
  return ascii::Lower(std::string_view(word).substr(word.size() - 4)) == ".kom";
}

bool IsOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

StartArguments Refused(std::string why) {
  StartArguments refused;
  refused.error = std::move(why);
  return refused;
}

}  // namespace

bool StartsWindowProgram(const std::string& firstWord) {
  if (firstWord == kDataFolderOption) return true;
  if (IsOption(firstWord)) return firstWord[1] != '-' && firstWord != "-h";
  if (firstWord.empty()) return false;
  // With ec a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  return EndsWithKom(firstWord) || std::filesystem::is_regular_file(PathFromUtf8(firstWord), ec);
}

StartArguments ParseStartArguments(const std::vector<std::string>& arguments) {
  StartArguments start;
  for (const std::string& word : arguments) {
    if (word == kDataFolderOption) {
      start.dataFolder = true;
    } else if (IsOption(word)) {
      // Qt has taken every option it knows by now.
      return Refused("zardi-ticket: unknown option '" + word + "'; see zardi-ticket --help");
    } else if (!start.seasonFile.empty()) {
      return Refused("zardi-ticket: one season file at a time, not also '" + word + "'");
    } else if (word.empty()) {
      return Refused("zardi-ticket: an empty season file name");
    } else {
      start.seasonFile = word;
    }
  }
  return start;
}

}  // namespace zardi
