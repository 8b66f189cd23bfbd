#include "text/convert.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace zardi {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number of the shape StrToFloat has checked, with a decimal point, to the nearest extended
// value. The C++ library of mingw-w64 reads a long double through a double, which loses the
// extended digits (93.57 would not be 93.57L); the C library's strtold reads it right there, in
// the C locale, which nothing in the program changes on Windows.
bool ReadExtended(const std::string& normal, long double& value) {
  const char* const last = normal.data() + normal.size();
#ifdef _WIN32
  errno = 0;
  char* end = nullptr;
  value = std::strtold(normal.c_str(), &end);
  return errno != ERANGE && end == last;
#else
  const auto [end, ec] = std::from_chars(normal.data(), last, value);
  return ec == std::errc() && end == last;
#endif
}

// The window's user reads Russian; the text comes back as typed, in the window's own quotes.
[[noreturn]] void Fail(std::string_view text, const char* kind) {
  throw EConvertError("Значение «" + std::string(text) + "» не является " + kind + ".");
}

constexpr const char* kWhole = "целым числом";
constexpr const char* kNumber = "числом";

}  // namespace

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FloatToStr(long double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // A whole number of at most 15 digits is its own digits (the window shows many: attendances,
  // incomes, forecasts), which the C library's long double formatting takes long to find.
  if (std::fabs(value) < 1e15L && value == std::floor(value)) {
    const auto whole = static_cast<long long>(value);
    return whole == 0 ? "0" : std::to_string(whole);
  }
  // 15 significant digits, correctly rounded by the C library, then laid out in fixed point.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14Le", value);
  std::string_view s(buf);
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  std::string digits;
  size_t i = 0;
  for (; i < s.size() && s[i] != 'e'; ++i) {
    if (IsDigit(s[i])) digits += s[i];
  }
  const int exponent = std::atoi(std::string(s.substr(i + 1)).c_str());
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return "0";

  std::string out = negative ? "-" : "";
  const int n = static_cast<int>(digits.size());
  if (exponent >= 0) {
    const int intLen = exponent + 1;
    if (n <= intLen) {
      out += digits + std::string(static_cast<size_t>(intLen - n), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(intLen));
      out += decimalSeparator;
      out += digits.substr(static_cast<size_t>(intLen));
    }
  } else {
    out += '0';
    out += decimalSeparator;
    out += std::string(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) {
  std::string_view digits = TrimBlanks(text);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '+' || negative)) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  // Accumulated negatively, so that the most negative value needs no room beyond an int.
  constexpr int kMin = std::numeric_limits<int>::min();
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    const int digit = c - '0';
    if (value < (kMin + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (negative) return value;
  if (value == kMin) return std::nullopt;
  return -value;
}

int StrToInt(std::string_view text) {
  const std::optional<int> value = ParseInt(text);
  if (!value) Fail(text, kWhole);
  return *value;
}

long double StrToFloat(std::string_view text, char decimalSeparator) {
  const std::string_view t = TrimBlanks(text);
  // Check the shape first: from_chars alone would accept "inf", "nan" and hexadecimal forms.
  std::string normal;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') normal += '-';
    ++i;
  }
  size_t mantissaDigits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i, ++mantissaDigits) normal += t[i];
  if (i < t.size() && t[i] == decimalSeparator) {
    normal += '.';
    for (++i; i < t.size() && IsDigit(t[i]); ++i, ++mantissaDigits) normal += t[i];
  }
  if (mantissaDigits == 0) Fail(text, kNumber);
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
    size_t expDigits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++expDigits) normal += t[i];
    if (expDigits == 0) Fail(text, kNumber);
  }
  if (i != t.size()) Fail(text, kNumber);

  long double value = 0;
  if (!ReadExtended(normal, value)) Fail(text, kNumber);
  return value;
}

long double Truncate(long double value, int decimals) {
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return std::floor(value * scale) * (1.0L / scale);
}

}  // namespace zardi
