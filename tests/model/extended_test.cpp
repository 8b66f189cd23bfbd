#include "model/extended.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zardi {
namespace {

// A 64-bit mantissa in the type is not enough: the x87 rounds every result to the precision
// its control word says, and a runtime may start a program at a double's 53 bits (as Windows's
// own compilers do). The model's numbers hold only where the full 64 bits are in effect.
TEST(Extended, ArithmeticKeepsAllSixtyFourBitsAtRunTime) {
  // volatile: computed by the processor at run time, not folded by the compiler.
  volatile long double one = 1.0L;
  volatile long double lastBit = std::ldexp(1.0L, -63);
  const long double sum = one + lastBit;
  EXPECT_NE(sum, 1.0L);
  const long double third = one / 3;
  EXPECT_NE(third, static_cast<long double>(D(third)));
  EXPECT_EQ(D(third), 1.0 / 3);
}

}  // namespace
}  // namespace zardi
