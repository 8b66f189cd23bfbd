#pragma once

#include <limits>

namespace zardi {

// Extended precision is the x87's 80-bit format, a 64-bit mantissa: GCC and Clang on x86 give it
// as long double, on Linux and with mingw-w64 alike. A compiler whose long double is a plain
// double (MSVC) would round every intermediate sooner and print other last digits, so the build
// stops there instead.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the model computes in extended precision: long double needs a 64-bit mantissa");

// The model computes in extended precision, but most of its constants are doubles: a literal
// such as 0.08 is first rounded to a double and only then widened. X(0.08) says exactly that;
// a constant written 0.01L is an extended one.
constexpr long double X(double value) { return value; }

// Rounds an extended intermediate to the double the model stores.
constexpr double D(long double value) { return static_cast<double>(value); }

}  // namespace zardi
