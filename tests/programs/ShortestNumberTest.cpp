/*
 * Checks that ShortestNumberByPrintf spells a double just as std::to_chars does without a format:
 * the shortest text that reads back as the same value. std::to_chars is the reference in both
 * tests, first over a fixed list of values and then over random ones.
 */
#include "programs/ShortestNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

std::string ToChars(double value) {
  // The longest such text has 24 characters, as in -2.2250738585072014e-308, so 40 are enough. No
  // terminating null is written; the returned end pointer gives the length.
  char text[40];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// What traces hold (positions, animation steps, halves and thirds) and the
// edges where fixed and scientific trade places.
const double kValues[] = {0.0,    -0.0,  1.0,      640.0,   -51.5,   0.1,     0.30000000000000004, 1.0 / 3.0,
                          12.25,  1e-4,  1.5e-4,   0.001,   1e5,     123456.0, 1e15,   1e16,     1e17,
                          1e21,   1e22,  1.25e-7,  5e-324,  1e308,   std::numeric_limits<double>::max(),
                          -2.5e-5, 100.0, 1000000.0, 4.35,   239.99999999999997,
                          // Powers of two, where a neighbour of printf's digits is the shortest.
                          5.684341886080801486968994140625e-14, 0x1p-60, 0x1p-30, 0x1p+70, 0x1p-1000};

TEST(ShortestNumberTest, PrintfGivesWhatToCharsGivesForTracedValues) {
  for (double value : kValues) EXPECT_EQ(ShortestNumberByPrintf(value), ToChars(value)) << ToChars(value);
}

TEST(ShortestNumberTest, PrintfGivesWhatToCharsGivesForAnyDouble) {
  // A fixed seed draws the same bit patterns in each run, so a failure can be repeated.
  std::mt19937_64 bits(20261217);
  std::uniform_real_distribution<double> screen(-1000.0, 1000.0);
  for (int i = 0; i < 20000; ++i) {
    const double anyDouble = std::bit_cast<double>(bits());
    if (!std::isnan(anyDouble)) {
      ASSERT_EQ(ShortestNumberByPrintf(anyDouble), ToChars(anyDouble));
    }
    const double position = screen(bits);
    ASSERT_EQ(ShortestNumberByPrintf(position), ToChars(position));
    // Rounds to eighths: 3.3 becomes 26.4, then 26, then 3.25.
    const double stepped = std::round(position * 8.0) / 8.0;
    ASSERT_EQ(ShortestNumberByPrintf(stepped), ToChars(stepped));
    // The cast comes before the subtraction, which in unsigned arithmetic would wrap; exponents
    // run from -1000 to 999.
    const double power = std::ldexp(1.0, int(bits() % 2000) - 1000);
    ASSERT_EQ(ShortestNumberByPrintf(power), ToChars(power));
  }
}

}  // namespace
