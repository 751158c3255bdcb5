// Texts put on the launcher's one fatal-error line.
#pragma once

#include <string>
#include <string_view>

// The text with its line breaks escaped, so that it prints on one line:
// line feed, carriage return, vertical tab and form feed become \n, \r, \v
// and \f; the Unicode line breaks U+0085, U+2028 and U+2029 (in UTF-8)
// become \u0085, \u2028 and \u2029. Everything else is kept as it is.
std::string one_line(std::string_view text);
