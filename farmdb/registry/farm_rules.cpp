/*
 * Works out the farm limits as plain numbers. Each function takes values already read from the
 * boxes and returns a bound, a limit or a text, with no access to the form. WholeNumberText writes
 * the numbers that the messages quote from these bounds.
 */
#include "farmdb/registry/farm_rules.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/runtime/numbers.h"

namespace farmdb {
namespace {

// Cuts towards minus infinity: 185.19 gives 180, and -12.3 gives -20.
double DownToTens(double value) { return rt::RoundDown(value / 10.0) * 10.0; }

}  // namespace

bool InBounds(double value, const Bounds& bounds) {
  return bounds.lo <= value && value <= bounds.hi;
}

Bounds PlantsBounds(double area) {
  return {DownToTens(area * 1000.0 / 540.0), DownToTens(area * 1700.0 / 540.0)};
}

double GreenhouseManureLimit(double area, bool cattle) {
  return rt::RoundHalfEven(area * (cattle ? 0.015 : 0.008));
}

int IntervalLimitDays(int month) { return month >= 4 && month <= 9 ? 7 : 10; }

Bounds GreenhouseDripperBounds(double plants) { return {plants * 0.5, plants * 2.0}; }

std::optional<Bounds> OpenFieldDripperBounds(double rowCm, double plantCm) {
  const double spacing = rowCm * plantCm;
  // A spacing of 0 would divide by zero, and NaN would give NaN bounds that no count could fall
  // inside.
  if (spacing == 0.0 || std::isnan(spacing)) return std::nullopt;
  const Bounds bounds{14700000.0 / spacing, 58800000.0 / spacing};
  if (!std::isfinite(bounds.lo) || !std::isfinite(bounds.hi)) return std::nullopt;
  return bounds;
}

std::string WholeNumberText(double value) {
  const double whole = rt::RoundDown(value);
  // Infinities and NaN have no digits to write, so NumberText writes them instead.
  if (!std::isfinite(whole)) return rt::NumberText(whole);
  // The largest double has 309 digits.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                    whole == 0.0 ? 0.0 : whole, std::chars_format::fixed, 0);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace farmdb
