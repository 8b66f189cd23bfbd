#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts inside the program are UTF-8; limits and masks count characters, not bytes.
namespace zardi::utf8 {

std::size_t Length(std::string_view text);
// The first `count` characters of text (all of it when it is shorter).
std::string Prefix(std::string_view text, std::size_t count);

}  // namespace zardi::utf8
