#pragma once

#include <iosfwd>
#include <string>

namespace zardi {

// `next-season FILE -o OUT [--force]`: the season file that follows FILE, as the window's new
// season makes it. OUT is never FILE itself, and an existing OUT is replaced only with --force.
int RunNextSeasonCommand(const std::string& path, const std::string& output, bool force,
                         std::ostream& out, std::ostream& err);

}  // namespace zardi
