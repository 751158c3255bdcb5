#include "load_time_limit.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// About four months: a longer limit is as good as none, and this one still
// fits a clock's time point.
constexpr double kLongestSeconds = 1e7;

}  // namespace

std::chrono::milliseconds load_time_limit(const char* text,
                                          std::chrono::milliseconds default_limit) {
  if (text == nullptr) return default_limit;
  const char* end = text + std::strlen(text);
  double seconds = 0;
  const auto [stop, error] = std::from_chars(text, end, seconds);
  if (error != std::errc{} || stop != end || !(seconds > 0)) return default_limit;
  const double milliseconds = std::ceil(std::fmin(seconds, kLongestSeconds) * 1000);
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(milliseconds));
}
