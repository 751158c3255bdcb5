/*
 * Checks how load_time_limit turns optional text in seconds into a millisecond limit. Missing,
 * empty, zero, negative, suffixed, space-led or NaN text gives the caller's fallback instead.
 */
#include "load_time_limit.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(LoadTimeLimit, SecondsGreaterThanZeroElseTheDefault) {
  const milliseconds fallback(60000);
  struct Case {
    const char* text;
    milliseconds limit;
  };
  const Case cases[] = {
      {nullptr, fallback},
      {"120", milliseconds(120000)},
      {"2.5", milliseconds(2500)},
      {"0.0004", milliseconds(1)},  // never rounded down to no time at all
      {"1e3", milliseconds(1000000)},
      {"1e300", milliseconds(10000000000)},  // held to about four months
      {"", fallback},
      {"0", fallback},
      {"-5", fallback},
      {"abc", fallback},
      {"10s", fallback},
      {" 10", fallback},
      {"nan", fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "(not set)" : c.text);
    EXPECT_EQ(load_time_limit(c.text, fallback), c.limit);
  }
}

}  // namespace
