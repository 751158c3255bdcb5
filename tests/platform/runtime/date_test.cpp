/*
 * Tests the runtime's date rules: reading a text as a date, writing a date day first or year
 * first, rewriting date texts, and the day count behind each date. ParseDate and IsDate are
 * checked against one table, so the two agree on every text. Each written text must read back to
 * its date, and serials are checked both ways through Serial and FromSerial. Across the tables the
 * accepted years run from 100 to 9999, which bounds the serials from -657434 to 2958465.
 */
#include "platform/runtime/date.h"

#include <gtest/gtest.h>
#include <ostream>

#include <optional>
#include <string>

namespace {

using rt::Date;
using rt::DateFormat;

// One text and the date it should give; std::nullopt marks a text that is no date.
struct ParseCase {
  std::string text;
  std::optional<Date> date;
};

// Names each case by its text in brackets, so leading and trailing blanks show in the test output.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << "[" << c.text << "]"; }

class ParseDateTest : public ::testing::TestWithParam<ParseCase> {};

// IsDate must say yes exactly when ParseDate gives a date, so a text can never pass one and fail
// the other.
TEST_P(ParseDateTest, ReadsBySystemRules) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(rt::ParseDate(c.text), c.date) << "text: [" << c.text << "]";
  EXPECT_EQ(rt::IsDate(c.text), c.date.has_value()) << "text: [" << c.text << "]";
}

// Two-digit years split at 30: 00 to 29 fall in the 2000s and 30 to 99 in the 1900s, so 1/1/29 is
// 2029 and 1/1/30 is 1930. A single digit is windowed too (1/1/5 is 2005), but three or four
// digits are taken as written, so 099 and 0099 are year 99 and refused. 1900 is no leap year,
// while 2000 is one.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDateTest,
    ::testing::Values(
        // Day before month; year first when the text starts with four digits.
        ParseCase{"20/05/2003", Date{2003, 5, 20}}, ParseCase{"2003/05/20", Date{2003, 5, 20}},
        ParseCase{"05/06/2003", Date{2003, 6, 5}}, ParseCase{"2003/06/05", Date{2003, 6, 5}},
        ParseCase{"5/6/2003", Date{2003, 6, 5}}, ParseCase{"2003/6/5", Date{2003, 6, 5}},
        ParseCase{"20-05-2003", Date{2003, 5, 20}}, ParseCase{"20.05.2003", Date{2003, 5, 20}},
        ParseCase{"2003-05-20", Date{2003, 5, 20}}, ParseCase{"  20/05/2003\t", Date{2003, 5, 20}},
        // Two-digit years.
        ParseCase{"1/1/00", Date{2000, 1, 1}}, ParseCase{"1/1/29", Date{2029, 1, 1}},
        ParseCase{"1/1/30", Date{1930, 1, 1}}, ParseCase{"1/1/99", Date{1999, 1, 1}},
        ParseCase{"1/1/5", Date{2005, 1, 1}}, ParseCase{"1/1/100", Date{100, 1, 1}},
        ParseCase{"31/12/9999", Date{9999, 12, 31}}, ParseCase{"01/01/0100", Date{100, 1, 1}},
        // Days that exist and leap years.
        ParseCase{"29/02/2004", Date{2004, 2, 29}}, ParseCase{"29/02/2000", Date{2000, 2, 29}},
        ParseCase{"29/02/1900", std::nullopt}, ParseCase{"29/02/2003", std::nullopt},
        ParseCase{"31/02/2003", std::nullopt}, ParseCase{"31/04/2003", std::nullopt},
        ParseCase{"31/12/2003", Date{2003, 12, 31}}, ParseCase{"2003/02/31", std::nullopt},
        ParseCase{"00/05/2003", std::nullopt}, ParseCase{"20/00/2003", std::nullopt},
        ParseCase{"20/13/2003", std::nullopt}, ParseCase{"32/01/2003", std::nullopt},
        // Month after day only: a month over 12 is no date, it is not swapped.
        ParseCase{"05/20/2003", std::nullopt}, ParseCase{"2003/20/05", std::nullopt},
        // Years out of range.
        ParseCase{"1/1/099", std::nullopt}, ParseCase{"01/01/0099", std::nullopt},
        ParseCase{"0099/01/01", std::nullopt}, ParseCase{"1/1/10000", std::nullopt},
        // Malformed texts.
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
        ParseCase{"20/05", std::nullopt}, ParseCase{"20/05/2003/1", std::nullopt},
        ParseCase{"20/05/", std::nullopt}, ParseCase{"/05/2003", std::nullopt},
        ParseCase{"20//2003", std::nullopt}, ParseCase{"20/05-2003", std::nullopt},
        ParseCase{"20 / 05 / 2003", std::nullopt}, ParseCase{"20 05 2003", std::nullopt},
        ParseCase{"20052003", std::nullopt}, ParseCase{"020/05/2003", std::nullopt},
        ParseCase{"20/005/2003", std::nullopt}, ParseCase{"2003/005/20", std::nullopt},
        ParseCase{"-20/05/2003", std::nullopt}, ParseCase{"+20/05/2003", std::nullopt},
        ParseCase{"20/05/2003x", std::nullopt}, ParseCase{"20/05/2003 10:00", std::nullopt},
        ParseCase{"abc", std::nullopt}, ParseCase{"20/May/2003", std::nullopt},
        ParseCase{"99999999999/1/2003", std::nullopt},
        // Arabic-Indic digits: "٢٠/٠٥/٢٠٠٣".
        ParseCase{"\xD9\xA2\xD9\xA0/\xD9\xA0\xD9\xA5/\xD9\xA2\xD9\xA0\xD9\xA0\xD9\xA3",
                  std::nullopt}));

// Length alone decides nothing: a hundred thousand digits with no separators, or as the year, is
// no date, while a hundred thousand leading blanks are skipped as the short blanks of the table
// are.
TEST(ParseDate, VeryLongTextIsNoDate) {
  EXPECT_FALSE(rt::IsDate(std::string(100000, '1')));
  EXPECT_FALSE(rt::IsDate("20/05/" + std::string(100000, '2')));
  EXPECT_TRUE(rt::IsDate(std::string(100000, ' ') + "20/05/2003"));
}

// A date with its two written forms. Day and month always take two digits and the year four, so
// year 100 is written 0100.
struct FormatCase {
  Date date;
  std::string day_first;
  std::string year_first;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.day_first; }

class FormatDateTest : public ::testing::TestWithParam<FormatCase> {};

// Each written form must also read back to the same date, so FormatDate's output stays inside what
// ParseDate accepts.
TEST_P(FormatDateTest, WritesAndReadsBack) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(rt::FormatDate(c.date, DateFormat::DayFirst), c.day_first);
  EXPECT_EQ(rt::FormatDate(c.date, DateFormat::YearFirst), c.year_first);
  EXPECT_EQ(rt::ParseDate(c.day_first), c.date);
  EXPECT_EQ(rt::ParseDate(c.year_first), c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, FormatDateTest,
    ::testing::Values(FormatCase{Date{2003, 5, 20}, "20/05/2003", "2003/05/20"},
                      FormatCase{Date{2003, 6, 5}, "05/06/2003", "2003/06/05"},
                      FormatCase{Date{1999, 12, 31}, "31/12/1999", "1999/12/31"},
                      FormatCase{Date{100, 1, 1}, "01/01/0100", "0100/01/01"},
                      FormatCase{Date{9999, 12, 31}, "31/12/9999", "9999/12/31"}));

// A text, the form to rewrite it in, and the text expected back.
struct ReformatCase {
  std::string text;
  DateFormat format;
  std::string expected;
};

void PrintTo(const ReformatCase& c, std::ostream* os) { *os << "[" << c.text << "]"; }

class ReformatDateTest : public ::testing::TestWithParam<ReformatCase> {};

// ReformatDate reads by the same rules as ParseDate and writes in the chosen form. A text that is
// no date, such as 31/02/2003 or blanks around letters, comes back unchanged, blanks included,
// while a date loses its blanks: " 5.6.75 " becomes 1975/06/05.
TEST_P(ReformatDateTest, RewritesDatesAndLeavesOtherTexts) {
  const ReformatCase& c = GetParam();
  EXPECT_EQ(rt::ReformatDate(c.text, c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReformatDateTest,
    ::testing::Values(ReformatCase{"2003/05/20", DateFormat::DayFirst, "20/05/2003"},
                      ReformatCase{"20/05/2003", DateFormat::DayFirst, "20/05/2003"},
                      ReformatCase{"20-5-03", DateFormat::DayFirst, "20/05/2003"},
                      ReformatCase{" 5.6.75 ", DateFormat::YearFirst, "1975/06/05"},
                      ReformatCase{"20/05/2003", DateFormat::YearFirst, "2003/05/20"},
                      ReformatCase{"31/02/2003", DateFormat::DayFirst, "31/02/2003"},
                      ReformatCase{" abc ", DateFormat::DayFirst, " abc "},
                      ReformatCase{"", DateFormat::DayFirst, ""}));

// Serial 0 is 30 December 1899, and 1900 counts as a common year: 1 January 1900 is 2, and 31 days
// of January plus 28 of February put 1 March at 2 + 59 = 61. Dates before day zero count down, so
// 29 December 1899 is -1.
TEST(DateSerial, CountsDaysFromTheRuntimesDayZero) {
  struct Case {
    Date date;
    long serial;
  };
  for (const Case& c :
       {Case{Date{1899, 12, 30}, 0}, Case{Date{1899, 12, 31}, 1}, Case{Date{1900, 1, 1}, 2},
        Case{Date{1900, 3, 1}, 61}, Case{Date{2000, 1, 1}, 36526}, Case{Date{2003, 5, 20}, 37761},
        Case{Date{1899, 12, 29}, -1}, Case{Date{100, 1, 1}, -657434},
        Case{Date{9999, 12, 31}, 2958465}}) {
    EXPECT_EQ(c.date.Serial(), c.serial) << c.date.year << "-" << c.date.month;
    // FromSerial must invert Serial for every row, the negative serials and both ends of the year
    // range included.
    EXPECT_EQ(Date::FromSerial(c.serial), c.date) << c.serial;
  }
}

// One day past either end of the range, -657435 before 1 January 100 and 2958466 after 31 December
// 9999, gives no date, as do serials a billion days out.
TEST(DateSerial, OutsideTheYearRangeIsNoDate) {
  for (const long serial : {-657435L, 2958466L, -1000000000L, 1000000000L}) {
    EXPECT_EQ(Date::FromSerial(serial), std::nullopt) << serial;
  }
}

// Dates compare in calendar order, year then month then day, across month and year ends.
TEST(DateSerial, OrderFollowsTheCalendar) {
  EXPECT_LT(Date({2003, 5, 20}), Date({2003, 5, 21}));
  EXPECT_LT(Date({2003, 5, 31}), Date({2003, 6, 1}));
  EXPECT_LT(Date({2003, 12, 31}), Date({2004, 1, 1}));
  // Every day of a leap year follows the one before it.
  for (long s = Date{2004, 1, 1}.Serial(); s < Date{2005, 1, 1}.Serial(); ++s) {
    // FromSerial must give a date for each serial from 1 January 2004 up to 1 January 2005, and
    // the next day's serial must be one more, so 29 February is neither skipped nor doubled.
    const auto today = Date::FromSerial(s);
    const auto tomorrow = Date::FromSerial(s + 1);
    // Both dates must exist before they are dereferenced; the assertion stops the test at the
    // first gap.
    ASSERT_TRUE(today && tomorrow);
    EXPECT_LT(*today, *tomorrow);
    EXPECT_EQ(tomorrow->Serial(), s + 1);
  }
}

}  // namespace
