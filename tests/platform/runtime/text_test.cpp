/*
 * Checks the runtime's two text-to-number readers. Val reads the longest number at the start of a
 * text and gives 0 when there is none. IsNumeric accepts a text only when all of it, apart from
 * surrounding blanks, is one number that a double can hold. Parameterised cases cover signs,
 * points, exponents, separators and non-ASCII digits, and separate tests cover overflow, very long
 * texts and a locale whose decimal point is a comma.
 */
#include "platform/runtime/text.h"

#include <gtest/gtest.h>
#include <ostream>

#include <clocale>
#include <cmath>
#include <string>

namespace {

struct ValCase {
  std::string text;
  double expected;
};

// gtest finds this overload by the argument's type, so a failing case prints as its bracketed
// text, and the brackets show any leading or trailing blanks.
void PrintTo(const ValCase& c, std::ostream* os) { *os << "[" << c.text << "]"; }

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
  const ValCase& c = GetParam();
  // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so "33.6" passes when
  // it reads as the nearest double.
  EXPECT_DOUBLE_EQ(rt::Val(c.text), c.expected) << "text: [" << c.text << "]";
}

// An unfinished tail is dropped while the number before it stays: "1e+" reads 1 and "5." reads 5.
// A lone sign or point gives 0. A comma or blank ends the number, so "1,000" reads 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValTest,
    ::testing::Values(
        ValCase{"60", 60}, ValCase{"33.6", 33.6}, ValCase{"7abc", 7}, ValCase{" -2.5e1x", -25},
        ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"   ", 0}, ValCase{"\t 12", 12},
        ValCase{"12  ", 12}, ValCase{"+3", 3}, ValCase{"-", 0}, ValCase{"+", 0}, ValCase{".5", 0.5},
        ValCase{"-.5", -0.5}, ValCase{"5.", 5}, ValCase{".", 0}, ValCase{"1.2.3", 1.2},
        ValCase{"1e", 1}, ValCase{"1e+", 1}, ValCase{"2E3", 2000}, ValCase{"2e-1", 0.2},
        ValCase{"1,000", 1}, ValCase{"1 000", 1}, ValCase{"- 5", 0}, ValCase{"--5", 0},
        ValCase{"007", 7}, ValCase{"0x1A", 0}, ValCase{"inf", 0}, ValCase{"nan", 0},
        ValCase{"12%", 12},
        // Arabic-Indic digits (U+0660..U+0669) are not digits: the number stops before them.
        ValCase{"\xD9\xA1\xD9\xA2", 0}, ValCase{"5\xD9\xA1", 5},
        // Arabic decimal separator U+066B is no decimal point.
        ValCase{"3\xD9\xAB"
                "5",
                3}));

// EXPECT_EQ alone would also pass for -0.0, because -0.0 == 0.0, so signbit is what shows the sign
// was dropped.
TEST(Val, NegativeZeroReadsAsZero) {
  const double value = rt::Val("-0");
  EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(std::signbit(value));
}

// Overflow gives plus or minus HUGE_VAL and underflow gives 0. This holds even for an exponent
// wider than any integer type. Four hundred nines (about 1e400) overflow, while three hundred
// nines round to 1e300.
TEST(Val, HugeNumbersGiveInfinityAndTinyOnesZero) {
  EXPECT_EQ(rt::Val("1e999"), HUGE_VAL);
  EXPECT_EQ(rt::Val("-1e999"), -HUGE_VAL);
  EXPECT_EQ(rt::Val("1e-999"), 0.0);
  EXPECT_EQ(rt::Val("1e99999999999999999999999"), HUGE_VAL);
  EXPECT_EQ(rt::Val(std::string(400, '9')), HUGE_VAL);
  EXPECT_DOUBLE_EQ(rt::Val(std::string(300, '9')), 1e300);
}

// Texts of 100000 characters are scanned to the end: the 1 that follows 100000 zeros lies far
// below the smallest double, so the value is 0.
TEST(Val, VeryLongTextsAreReadWhole) {
  EXPECT_DOUBLE_EQ(rt::Val("0." + std::string(100000, '0') + "1"), 0.0);
  EXPECT_DOUBLE_EQ(rt::Val(std::string(100000, ' ') + "42"), 42);
  EXPECT_DOUBLE_EQ(rt::Val("8" + std::string(100000, 'x')), 8);
}

// The program runs under the user's locale, where the decimal point may be a comma.
TEST(Val, IgnoresTheLocaleDecimalPoint) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied at once because the next setlocale call may overwrite the buffer that holds
  // it. "C" is the fallback when no name is returned.
  const std::string saved = previous ? previous : "C";
  // Both locales use a comma as the decimal point. When neither is installed, the test is skipped
  // and the locale stays unchanged.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  // A locale-dependent parser would stop at the "." here and return 33.
  EXPECT_DOUBLE_EQ(rt::Val("33.6"), 33.6);
  EXPECT_TRUE(rt::IsNumeric("33.6"));
  // EXPECT failures do not return early, so this line restores the previous numeric locale for
  // later tests even when a check fails.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

struct NumericCase {
  std::string text;
  bool numeric;
};

void PrintTo(const NumericCase& c, std::ostream* os) { *os << "[" << c.text << "]"; }

class IsNumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericTest, TellsWholeNumbersFromOtherTexts) {
  const NumericCase& c = GetParam();
  EXPECT_EQ(rt::IsNumeric(c.text), c.numeric) << "text: [" << c.text << "]";
}

// Unlike Val, IsNumeric accepts commas between digit groups ("1,000,000.5" and even "12,34"). It
// rejects them at either end, doubled, after the point or in the exponent. 1e-400 counts although
// it underflows; 1e400 does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsNumericTest,
    ::testing::Values(
        NumericCase{"60", true}, NumericCase{"33.6", true}, NumericCase{" 12 ", true},
        NumericCase{"\t-4\t", true}, NumericCase{"+4", true}, NumericCase{".5", true},
        NumericCase{"5.", true}, NumericCase{"-.5", true}, NumericCase{"1e5", true},
        NumericCase{"1.5E-3", true}, NumericCase{"1,000", true}, NumericCase{"1,000,000.5", true},
        NumericCase{"12,34", true}, NumericCase{"007", true}, NumericCase{"", false},
        NumericCase{"   ", false}, NumericCase{"7abc", false}, NumericCase{"abc", false},
        NumericCase{"-", false}, NumericCase{".", false}, NumericCase{"-.", false},
        NumericCase{"1e", false}, NumericCase{"1e+", false}, NumericCase{"1.2.3", false},
        NumericCase{"1 2", false}, NumericCase{"- 5", false}, NumericCase{"--5", false},
        NumericCase{",1", false}, NumericCase{"1,", false}, NumericCase{"1,,0", false},
        NumericCase{"1.000,5", false}, NumericCase{"1e5,0", false}, NumericCase{"0x10", false},
        NumericCase{"inf", false}, NumericCase{"nan", false}, NumericCase{"5-", false},
        // Arabic-Indic digits do not count, so the typing checks warn about them.
        NumericCase{"\xD9\xA1\xD9\xA2", false}, NumericCase{"1\xD9\xA2", false},
        // A number no double can hold is not numeric.
        NumericCase{"1e400", false}, NumericCase{"-1e400", false}, NumericCase{"1e-400", true}));

// Three hundred ones fit a double (about 1.1e299), but 100000 nines overflow. A fraction of any
// length is accepted, and one trailing letter after 100000 digits makes the whole text
// non-numeric.
TEST(IsNumeric, VeryLongTexts) {
  EXPECT_TRUE(rt::IsNumeric(std::string(100000, '1').substr(0, 300)));
  EXPECT_FALSE(rt::IsNumeric(std::string(100000, '9')));  // beyond any double
  EXPECT_TRUE(rt::IsNumeric("0." + std::string(100000, '5')));
  EXPECT_FALSE(rt::IsNumeric(std::string(100000, '1') + "x"));
}

}  // namespace
