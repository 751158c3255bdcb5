/*
 * Tests the runtime's number rules: two roundings, conversion to 16- and 32-bit integers, and the
 * text a number is written as. The integer conversions round half to even before checking the
 * range, so each boundary is set by the rounded value, not the raw one. The text writer is also
 * checked for reading back to the very same double.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

// Infinity and NaN run through every conversion; the roundings keep them, the integer conversions
// refuse them.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One value with its result under half-to-even rounding and under rounding down, which goes toward
// minus infinity: -0.5 gives -1, not 0.
struct RoundCase {
  double value;
  double half_even;
  double down;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, RoundsAsTheRuntimeDoes) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(rt::RoundHalfEven(c.value), c.half_even) << "value " << c.value;
  EXPECT_EQ(rt::RoundDown(c.value), c.down) << "value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundingTest,
    ::testing::Values(RoundCase{2.5, 2, 2}, RoundCase{3.5, 4, 3}, RoundCase{7.5, 8, 7},
                      RoundCase{0.5, 0, 0}, RoundCase{1.5, 2, 1}, RoundCase{-0.5, 0, -1},
                      RoundCase{-1.5, -2, -2}, RoundCase{-2.5, -2, -3}, RoundCase{2.4999, 2, 2},
                      RoundCase{2.5001, 3, 2}, RoundCase{-2.7, -3, -3}, RoundCase{0, 0, 0},
                      RoundCase{4, 4, 4}, RoundCase{-4, -4, -4},
                      // The largest double below 0.5 must not round up.
                      RoundCase{0.49999999999999994, 0, 0},
                      // 1000 m2 of greenhouse: 1000 * 0.015 = 15, 1000 * 0.008 = 8.
                      RoundCase{1000 * 0.015, 15, 15},
                      RoundCase{4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
                      RoundCase{1e300, 1e300, 1e300}, RoundCase{kInf, kInf, kInf},
                      RoundCase{-kInf, -kInf, -kInf}));

// NaN has no nearest integer; both roundings return NaN rather than a number.
TEST(Rounding, NaNStaysNaN) {
  EXPECT_TRUE(std::isnan(rt::RoundHalfEven(kNaN)));
  EXPECT_TRUE(std::isnan(rt::RoundDown(kNaN)));
}

// std::nullopt marks a value whose rounded result does not fit that type.
struct IntCase {
  double value;
  std::optional<std::int16_t> int16;
  std::optional<std::int32_t> int32;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.value; }

class IntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerTest, ConvertsOrRefuses) {
  const IntCase& c = GetParam();
  EXPECT_EQ(rt::ToInt16(c.value), c.int16) << "value " << c.value;
  EXPECT_EQ(rt::ToInt32(c.value), c.int32) << "value " << c.value;
}

// 32767.5 rounds to 32768 and is refused for 16 bits, while -32768.5 rounds to the even -32768 and
// is kept. The 32-bit bounds work the same way: 2147483647.5 is refused and -2147483648.5 is kept.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerTest,
    ::testing::Values(
        IntCase{0, 0, 0}, IntCase{2.5, 2, 2}, IntCase{3.5, 4, 4}, IntCase{-2.5, -2, -2},
        IntCase{-0.4, 0, 0}, IntCase{32767, 32767, 32767}, IntCase{32767.4, 32767, 32767},
        IntCase{32767.5, std::nullopt, 32768}, IntCase{32768, std::nullopt, 32768},
        IntCase{-32768, -32768, -32768}, IntCase{-32768.5, -32768, -32768},
        IntCase{-32768.6, std::nullopt, -32769}, IntCase{-32769, std::nullopt, -32769},
        IntCase{2147483647.0, std::nullopt, 2147483647},
        IntCase{2147483647.5, std::nullopt, std::nullopt},
        IntCase{-2147483648.0, std::nullopt, -2147483647 - 1},
        IntCase{-2147483648.5, std::nullopt, -2147483647 - 1},
        IntCase{-2147483649.0, std::nullopt, std::nullopt},
        IntCase{1e300, std::nullopt, std::nullopt}, IntCase{kInf, std::nullopt, std::nullopt},
        IntCase{-kInf, std::nullopt, std::nullopt}, IntCase{kNaN, std::nullopt, std::nullopt}));

struct TextCase {
  double value;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.value; }

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesAsTheSystemWrites) {
  const TextCase& c = GetParam();
  EXPECT_EQ(rt::NumberText(c.value), c.text);
}

// Whole numbers below 1e15 are written as plain digits, and 1e15 itself takes an exponent. Other
// values take the shortest digits that read back to the same double, so 0.1 + 0.2 shows 17
// significant digits. Minus zero is written as 0, infinities as inf and -inf.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(TextCase{60, "60"}, TextCase{33.6, "33.6"}, TextCase{4, "4"},
                      TextCase{-3, "-3"}, TextCase{1700, "1700"}, TextCase{0.25, "0.25"},
                      TextCase{-0.5, "-0.5"}, TextCase{0, "0"}, TextCase{-0.0, "0"},
                      TextCase{1000.0 * 1700 / 540, "3148.1481481481483"},
                      TextCase{0.1 + 0.2, "0.30000000000000004"}, TextCase{1e-5, "0.00001"},
                      TextCase{123456789012345.0, "123456789012345"},
                      TextCase{999999999999999.0, "999999999999999"},
                      TextCase{-999999999999999.0, "-999999999999999"}, TextCase{1e15, "1e+15"},
                      TextCase{kInf, "inf"}, TextCase{-kInf, "-inf"}));

// Even the smallest subnormal, 5e-324, must be written without an exponent, and strtod must give
// back the exact double.
TEST(NumberText, ReadsBackToTheSameValue) {
  for (const double value : {33.6, 1.0 / 3.0, 2.0 / 3.0 * 1e10, 5e-324, -1e-300, 98765.4321}) {
    const std::string text = rt::NumberText(value);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
}

}  // namespace
