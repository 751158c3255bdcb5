// The time the server code file's load may take, as the user sets it.
#pragma once

#include <chrono>

// Seconds, greater than 0, fractions allowed (for example "120" or "2.5").
inline constexpr char kLoadTimeoutVariable[] = "KBSERVER_LOAD_TIMEOUT";
inline constexpr std::chrono::milliseconds kDefaultLoadTimeLimit = std::chrono::seconds(60);

// The limit that text (the variable's value; null when it is not set) gives:
// a number of seconds greater than 0, written in full, else default_limit.
std::chrono::milliseconds load_time_limit(const char* text,
                                          std::chrono::milliseconds default_limit);
