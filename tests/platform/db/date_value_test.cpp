// DateValue in SQL: date texts read by the system's date rules, compared as dates.
#include <cstdint>
#include <limits>
#include <string>

#include "tests/platform/db/db_fixture.h"

namespace {

using db::Value;

// No rows are added; most cases evaluate DateValue on a bound parameter alone.
class DateValueTest : public DbTest {};

// Day-first texts with '/' or '-', a two-digit year, year-first texts and surrounding spaces all
// give the serial day of 20 May 2003. An impossible day, text with anything trailing, empty text
// or null give null instead of an error.
TEST_F(DateValueTest, ReadsDateTextsAsSerialDays) {
  const Value may20(std::int64_t{rt::Date{2003, 5, 20}.Serial()});
  struct Case {
    Value argument;
    Value expected;
  };
  const Case cases[] = {
      {Value("20/05/2003"), may20},
      {Value("2003/05/20"), may20},
      {Value(" 20-05-2003 "), may20},
      {Value("20/05/03"), may20},
      {Value("31/02/2003"), Value()},  // no such day
      {Value("abc"), Value()},
      {Value(""), Value()},
      {Value("20/05/2003'"), Value()},
      {Value(), Value()},
      {Value(rt::Date{2003, 5, 20}), may20},  // a date parameter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument.AsText());
    auto rs = db_->OpenRecordset("select DateValue(?) as d", {c.argument});
    EXPECT_EQ(rs->Field("d"), c.expected);
  }
}

// The fraction is dropped downward: -0.5 gives -1 and 37761.75 gives 37761. -2^63 converts exactly
// to the int64 minimum, and 9223372036854774784, the largest double below 2^63, is kept. 2^63 and
// beyond give null.
TEST_F(DateValueTest, NumbersAreSerialDaysWithinTheRangeOfWholeNumbers) {
  // A number is a serial day, its time of day dropped; a number no whole 64-bit number
  // can hold names no day.
  struct Case {
    Value argument;
    Value expected;
  };
  const Case cases[] = {
      {Value(std::int64_t{37761}), Value(std::int64_t{37761})},
      {Value(37761.75), Value(std::int64_t{37761})},
      {Value(-0.5), Value(std::int64_t{-1})},
      {Value(-9223372036854775808.0), Value(std::numeric_limits<std::int64_t>::min())},
      {Value(9223372036854774784.0), Value(std::int64_t{9223372036854774784})},
      {Value(9223372036854775808.0), Value()},  // 2^63
      {Value(9.3e18), Value()},
      {Value(-9.3e18), Value()},
      {Value(1e300), Value()},
      {Value(-1e300), Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument.AsText());
    auto rs = db_->OpenRecordset("select DateValue(?) as d", {c.argument});
    EXPECT_EQ(rs->Field("d"), c.expected);
  }
  // Infinities and NaN from the engine's own arithmetic.
  EXPECT_EQ(Scalar("select DateValue(1e308 * 10) as d"), Value());
  EXPECT_EQ(Scalar("select DateValue(-1e308 * 10) as d"), Value());
}

// As texts, '0' sorts before '3', so comparing strings would give the opposite answer. The last
// case spells the function in lower and upper case, so the name is matched without regard to case.
TEST_F(DateValueTest, ComparesAsDatesNotAsTexts) {
  // As texts "01/06/2003" sorts before "31/05/2003"; as dates it comes after.
  struct Case {
    const char* sql;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"select DateValue('01/06/2003') > DateValue('31/05/2003') as r", 1},
      {"select DateValue('20/05/2003') = DateValue('2003/05/20') as r", 1},
      {"select DateValue('25/05/2003') between DateValue('20/05/2003') and "
       "DateValue('2003/05/25') as r",
       1},
      {"select datevalue('01/01/2004') between DateValue('20/05/2003') and "
       "DATEVALUE('31/12/2003') as r",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Scalar(c.sql), Value(c.expected));
  }
}

// Farm (3, 7, 2) has ioid 1 dated 20/05/2003 and ioid 2 given unreadable text. DateValue of that
// text is null and the between test is not true, so only ioid 1 is returned, with no error.
TEST_F(DateValueTest, UnreadableDateTextsInRowsNeverFail) {
  AddFarmRows();
  db_->Execute("update irrigation_op_table set date1 = 'غير معروف' where ioid = 2");
  auto rs = db_->OpenRecordset(
      "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2 and "
      "DateValue(date1) between DateValue(?) and DateValue(?)",
      {Value("01/01/2003"), Value("31/12/2003")});
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{1}));
}

}  // namespace
