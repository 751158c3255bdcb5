// Reading a number argument of the command line.
#pragma once

#include <cstdint>

// The decimal integer at the start of text: leading blanks skipped, an
// optional sign, the digits up to the first other character. No digits
// give 0; a value outside the signed 32-bit range gives its nearest end.
std::int32_t leading_int32(const char* text);
