#pragma once
// Strict conversions of a text to a number (CDbl and CSng of the runtime): a text that is not
// numeric is refused instead of being read as its leading number.
#include <optional>
#include <string_view>

namespace rt {

// The number of a numeric text (IsNumeric): blanks around it and thousands commas dropped.
// No value for any other text, the empty text included.
std::optional<double> ToNumber(std::string_view text);

// The same as a single-precision number; no value also when the number does not fit.
std::optional<float> ToSingle(std::string_view text);

}  // namespace rt
