#pragma once
// The runtime's readings of typed text: numbers and the numeric test.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Val of the runtime: the leading number of a text, 0 when it has none.
// Leading blanks are skipped, then an optional sign, digits, an optional decimal point
// with digits, and an optional exponent (e or E, optional sign, digits).
// "7abc" is 7, " -2.5e1x" is -25, "abc" and "" are 0. Only the digits 0-9 count.
double Val(std::string_view text);

// Whether a double holds Val of the text: false for a number beyond the range of a double
// ("1e309"), which Val reads as an infinity. A text without a leading number holds 0.
bool ValFits(std::string_view text);

// IsNumeric of the runtime: the whole text (blanks around it allowed) is one number:
// optional sign, digits with optional thousands commas, optional decimal part, optional
// exponent. The empty text is not numeric. Only the digits 0-9 count.
bool IsNumeric(std::string_view text);

}  // namespace rt
