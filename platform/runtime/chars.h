#pragma once
// Character classes shared by the text readings. Only ASCII counts: digits are 0-9 alone.

namespace rt::detail {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace rt::detail
