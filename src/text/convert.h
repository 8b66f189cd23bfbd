#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zardi {

// The error a window text raises when it is not a number of the expected kind; its message is
// what the user sees in the message box: «Значение «7ф7» не является целым числом.» or
// «… не является числом.».
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string IntToStr(long long value);

// Shortest fixed-point form with at most 15 significant digits, no grouping, no trailing zeros
// and no separator for a whole number.
std::string FloatToStr(long double value, char decimalSeparator);

// The program's one reading of a whole number, wherever a text becomes one: decimal digits
// with an optional sign, blanks (spaces, tabs) around them allowed, the value within a 32-bit
// signed integer. Nothing for anything else.
std::optional<int> ParseInt(std::string_view text);

// ParseInt, or the conversion error for a text it refuses.
int StrToInt(std::string_view text);

// Optional sign, digits with the given decimal separator, optional exponent; surrounding blanks
// allowed. The result keeps extended precision; callers round it where they store it.
long double StrToFloat(std::string_view text, char decimalSeparator);

// floor(value * 10^n) * 10^-n, the cut the program uses wherever it shortens a number.
long double Truncate(long double value, int decimals);

}  // namespace zardi
