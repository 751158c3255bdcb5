// The value type: its kinds, its number and its text.
#include <gtest/gtest.h>

#include "platform/db/value.h"

namespace {

using db::Value;

// Text converts to a number from its leading digits: "7abc" gives 7, "abc" gives 0, " 007 " gives
// 7, and AsText keeps the spaces.
TEST(ValueTest, NumberAndTextOfEachKind) {
  struct Case {
    Value value;
    Value::Kind kind;
    double number;
    const char* text;
  };
  // A date's number is its Serial, and its text is year/month/day with slashes, e.g. 2003/05/20.
  const rt::Date date{2003, 5, 20};
  const Case cases[] = {
      {Value(), Value::Kind::Null, 0.0, ""},
      {Value(std::int16_t{-3}), Value::Kind::Integer, -3.0, "-3"},
      {Value(std::int64_t{1700}), Value::Kind::Integer, 1700.0, "1700"},
      {Value(60.0), Value::Kind::Real, 60.0, "60"},
      {Value(33.6), Value::Kind::Real, 33.6, "33.6"},
      {Value("7abc"), Value::Kind::Text, 7.0, "7abc"},
      {Value("abc"), Value::Kind::Text, 0.0, "abc"},
      {Value(" 007 "), Value::Kind::Text, 7.0, " 007 "},
      {Value(date), Value::Kind::Date, static_cast<double>(date.Serial()), "2003/05/20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.kind(), c.kind);
    // IsNull must be true for the Null kind only.
    EXPECT_EQ(c.value.IsNull(), c.kind == Value::Kind::Null);
    EXPECT_DOUBLE_EQ(c.value.AsNumber(), c.number);
    EXPECT_EQ(c.value.AsText(), c.text);
  }
}

}  // namespace
