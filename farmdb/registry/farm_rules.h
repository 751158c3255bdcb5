#pragma once
// The farm record's limits, shared by the checks on leaving a box and by save and update.
// Pure functions of numbers already read from the boxes; the callers own the texts.
#include <optional>
#include <string>

namespace farmdb {

// Inclusive range of allowed values.
struct Bounds {
  double lo;
  double hi;
};

// True when lo <= value <= hi.
bool InBounds(double value, const Bounds& bounds);

// Plants per greenhouse of `area` m2: 1000 to 1700 plants for every 540 m2, each bound cut
// down to a multiple of 10 (towards minus infinity). An area of 100 gives 180..310.
Bounds PlantsBounds(double area);

// Organic manure limits (m3). Greenhouse: the area (m2) times 0.015 for cattle manure and
// 0.008 for other kinds, rounded to the nearest whole number, halves to the even neighbour.
double GreenhouseManureLimit(double area, bool cattle);
// Open field (m3 per feddan): 60 for cattle manure; for other kinds 30 when the box is left
// and 33.6 on save and update.
inline constexpr double kOpenFieldCattleManureLimit = 60.0;
inline constexpr double kOpenFieldManureLimitOnLeaving = 30.0;
inline constexpr double kOpenFieldManureLimitOnSave = 33.6;

// Longest irrigation interval in days for a planting month (1..12): 10 for October to
// March, 7 for April to September.
int IntervalLimitDays(int month);

// Drippers per greenhouse: half to twice the number of plants.
Bounds GreenhouseDripperBounds(double plants);
// Drippers per feddan for row and plant spacings in cm: 14,700,000 / (r x t) to
// 58,800,000 / (r x t). No bounds when r x t is 0 (a spacing of 0) or the bounds are not
// finite numbers.
std::optional<Bounds> OpenFieldDripperBounds(double rowCm, double plantCm);

// The largest whole number not above the value, written in plain decimal digits in full,
// whatever its size (no exponent, no 16- or 32-bit limit): 1700, -3, 100000000000000000000.
std::string WholeNumberText(double value);

}  // namespace farmdb
