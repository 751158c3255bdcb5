/*
 * Reads a leading decimal integer and clamps any value outside the signed 32-bit range to the
 * nearest end instead of overflowing.
 */
#include "decimal_arg.h"

#include <cstdint>
#include <limits>

std::int32_t leading_int32(const char* text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  std::int64_t magnitude = 0;
  // Growth stops once magnitude exceeds 2147483648, so it peaks at 21474836489 and fits 64 bits;
  // "-99999999999" clamps to kMin.
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Past the range the value stays at its end; stop growing there.
    if (magnitude <= kMax + 1) magnitude = magnitude * 10 + (*p - '0');
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // "-2147483648" is exactly kMin and passes, while "2147483648" clamps to kMax.
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}
