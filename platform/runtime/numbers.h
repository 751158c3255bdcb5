#pragma once
// Rounding, integer conversions and numbers written as the system writes them.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 7.5 -> 8, -0.5 -> 0).
double RoundHalfEven(double value);

// The largest whole number not above the value (towards minus infinity).
double RoundDown(double value);

// CInt / CLng of the runtime: rounded half to even, then converted; no value when the
// result does not fit (never a wrap), nor for NaN or infinity.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// A number written as the system writes it: whole numbers without a decimal point (60, 4,
// -3, 1700), others with the shortest decimals that read back the same (33.6, 0.25).
// No exponent for values below 1e15 in size.
std::string NumberText(double value);

}  // namespace rt
