// Strict conversions refuse what is not a number, where the leading-number reading would not.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/runtime/strict_number.h"

namespace {

// A text and the number it should give; std::nullopt marks a refused text.
struct StrictCase {
  const char* text;
  std::optional<double> number;
};

void PrintTo(const StrictCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ToNumberTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(ToNumberTest, ConvertsOrRefuses) {
  const StrictCase& c = GetParam();
  EXPECT_EQ(rt::ToNumber(c.text), c.number) << c.text;
}

// Blanks around the number are allowed and the comma in 1,000 is dropped, but trailing letters
// refuse the whole text, so 12a gives nothing rather than 12; 1e999, past the largest double, is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToNumberTest,
    ::testing::Values(StrictCase{"40", 40.0}, StrictCase{" 40.01 ", 40.01}, StrictCase{"-3", -3.0},
                      StrictCase{"1,000", 1000.0}, StrictCase{"2.5e1", 25.0}, StrictCase{".5", 0.5},
                      StrictCase{"", std::nullopt}, StrictCase{"12a", std::nullopt},
                      StrictCase{"abc", std::nullopt}, StrictCase{"1e999", std::nullopt}));

// 1e39 is a valid double but larger than the largest float, so it is refused.
TEST(ToSingle, RefusesWhatASingleCannotHold) {
  EXPECT_EQ(rt::ToSingle("6500"), 6500.0f);
  EXPECT_EQ(rt::ToSingle("-60"), -60.0f);
  EXPECT_EQ(rt::ToSingle("1e39"), std::nullopt);
  EXPECT_EQ(rt::ToSingle("wide"), std::nullopt);
}

}  // namespace
