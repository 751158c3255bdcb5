/*
 * Converts a text to a number only after IsNumeric accepts it as a whole. Its thousands commas are
 * then dropped and Val reads what is left.
 */
#include "platform/runtime/strict_number.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/text.h"

namespace rt {

std::optional<double> ToNumber(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text) {
    if (c != ',') plain += c;
  }
  return Val(plain);
}

std::optional<float> ToSingle(std::string_view text) {
  const std::optional<double> number = ToNumber(text);
  // Only the magnitude is checked; a value in range but finer than a float can hold is rounded by
  // the cast.
  if (!number || std::fabs(*number) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(*number);
}

}  // namespace rt
