#pragma once

namespace zardi {

// The model computes in extended precision, but most of its constants are doubles: a literal
// such as 0.08 is first rounded to a double and only then widened. X(0.08) says exactly that;
// a constant written 0.01L is an extended one.
constexpr long double X(double value) { return value; }

// Rounds an extended intermediate to the double the model stores.
constexpr double D(long double value) { return static_cast<double>(value); }

}  // namespace zardi
