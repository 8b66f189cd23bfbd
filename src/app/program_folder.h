#pragma once

#include <filesystem>

namespace zardi {

// Creates `folder` when it is missing and makes it the current folder, so that every file the
// program keeps beside itself (the memo, the report, seasons saved under a bare name) lands
// there. An empty path, or a folder that cannot be made or entered, throws std::runtime_error
// saying which and why, in the window's language.
void EnterProgramFolder(const std::filesystem::path& folder);

}  // namespace zardi
