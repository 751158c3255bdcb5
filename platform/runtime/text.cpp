#include "platform/runtime/text.h"

#include <locale.h>
#include <stdlib.h>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "platform/runtime/chars.h"

namespace rt {
namespace {

using detail::IsBlank;
using detail::IsDigit;

// Converts a span already known to be "[sign] digits [. digits] [e [sign] digits]" (commas
// removed). Uses the "C" locale whatever the program's locale says about the decimal point;
// overflow gives an infinity and underflow zero, as strtod reports them.
double ConvertNumber(const std::string& span) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const double value = strtod_l(span.c_str(), nullptr, c_locale);
  return value == 0.0 ? 0.0 : value;  // no negative zero
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// Length of an exponent ("e", optional sign, digits) starting at pos; 0 when there is none.
std::size_t ExponentLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return 0;
  std::size_t p = pos + 1;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  const std::size_t digits_end = SkipDigits(text, p);
  return digits_end == p ? 0 : digits_end - pos;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t int_begin = pos;
  pos = SkipDigits(text, pos);
  bool has_digits = pos > int_begin;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t frac_end = SkipDigits(text, pos + 1);
    has_digits = has_digits || frac_end > pos + 1;
    pos = frac_end;
  }
  if (!has_digits) return 0.0;
  pos += ExponentLength(text, pos);
  return ConvertNumber(std::string(text.substr(start, pos - start)));
}

bool ValFits(std::string_view text) { return std::isfinite(Val(text)); }

bool IsNumeric(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  const std::string_view body = text.substr(begin, end - begin);

  std::string number;  // the text without its thousands commas
  number.reserve(body.size());
  std::size_t pos = 0;
  if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) number += body[pos++];

  // Integer part: digits, a comma only between two digits.
  bool has_digits = false;
  while (pos < body.size()) {
    const char c = body[pos];
    if (IsDigit(c)) {
      number += c;
      has_digits = true;
      ++pos;
    } else if (c == ',' && has_digits && pos + 1 < body.size() && IsDigit(body[pos + 1])) {
      ++pos;
    } else {
      break;
    }
  }
  if (pos < body.size() && body[pos] == '.') {
    number += '.';
    const std::size_t frac_end = SkipDigits(body, pos + 1);
    has_digits = has_digits || frac_end > pos + 1;
    number.append(body.substr(pos + 1, frac_end - pos - 1));
    pos = frac_end;
  }
  if (!has_digits) return false;
  const std::size_t exponent = ExponentLength(body, pos);
  number.append(body.substr(pos, exponent));
  pos += exponent;
  if (pos != body.size()) return false;
  // A number too large for a double is no number the program can hold.
  return std::isfinite(ConvertNumber(number));
}

}  // namespace rt
