#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace zardi {

// The output name that means standard output, as most tools read it; a file of that name is
// still written as "./-".
inline constexpr const char* kStandardOutput = "-";

// Writes a command's whole output to `output` (written whole or not at all) or, for "-", to `out`.
// A file that is the season file `input` itself, under any name, by a link or a hard link, is
// refused: the command would replace the data it was asked to read. A refusal or a failure is one
// line on `err` naming `what` ("the report", "the export") and returns false.
bool WriteCommandOutput(const std::string& input, const std::string& output, std::string_view bytes,
                        const char* what, std::ostream& out, std::ostream& err);

// The same for an output that must not replace a file by accident: an existing `output` (a link
// too, even one that leads nowhere) is refused unless `replace` is given.
bool WriteNewCommandOutput(const std::string& input, const std::string& output,
                           std::string_view bytes, const char* what, bool replace,
                           std::ostream& out, std::ostream& err);

}  // namespace zardi
