/*
 * Rounds doubles half to even and converts them to 16- and 32-bit integers, giving no value when
 * the result is out of range. Also writes doubles as text: whole values under 1e15 as integers,
 * other values under 1e15 in fixed notation, and larger or non-finite values in std::to_chars'
 * shortest form.
 */
#include "platform/runtime/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace rt {
namespace {

template <typename Int>
std::optional<Int> RoundToInt(double value) {
  const double rounded = RoundHalfEven(value);
  if (!std::isfinite(rounded)) return std::nullopt;
  // The range test is made on the rounded value. 32767.5 rounds to 32768 and is refused as an
  // int16, while 32766.5 rounds to 32766 and fits.
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for every double
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  // On a tie the even neighbour is chosen. For -0.5, below is -1 and fmod gives -1, so the result
  // is -1+1, which is 0.
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double RoundDown(double value) { return std::floor(value); }

std::optional<std::int16_t> ToInt16(double value) { return RoundToInt<std::int16_t>(value); }

std::optional<std::int32_t> ToInt32(double value) { return RoundToInt<std::int32_t>(value); }

std::string NumberText(double value) {
  // Room for the longest fixed form below 1e15: the smallest subnormal takes ~330 characters.
  std::array<char, 1100> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  std::to_chars_result result{};
  if (std::isfinite(value) && std::fabs(value) < 1e15) {
    // Whole values below 1e15 fit a long long exactly, so they print with no ".0".
    if (value == std::trunc(value)) {
      result = std::to_chars(first, last, static_cast<long long>(value));  // also turns -0 into 0
    } else {
      result = std::to_chars(first, last, value, std::chars_format::fixed);
    }
  } else {
    result = std::to_chars(first, last, value);
  }
  return std::string(first, result.ptr);
}

}  // namespace rt
