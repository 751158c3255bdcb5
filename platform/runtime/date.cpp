/*
 * Reads date texts into Date values, checks them, and writes them back as dd/mm/yyyy or
 * yyyy/mm/dd. Parsing trims the text and reads three digit fields joined by one kind of separator.
 * The order is chosen by the first field's length, and the result is then checked against the year
 * range and the month's real length. Serial numbers count days from 1899-12-30 by turning dates
 * into days since 1970-01-01 and back.
 */
#include "platform/runtime/date.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/runtime/chars.h"

namespace rt {
namespace {

using detail::IsBlank;
using detail::IsDigit;

// IsValid and FromSerial both refuse years outside this range, so every Date they give has a
// four-digit-or-shorter year of at least 100.
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1..12 for the index to stay in the table; IsValid tests the month first, and
  // && stops before this call when it is out of range.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool IsValid(const Date& date) {
  return date.year >= kMinYear && date.year <= kMaxYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// Days from 1970-01-01 to a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
constexpr long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so February and its leap day come last. Trace for 1970-01-01: y
  // 1969, era 4, yoe 369, doy 306, doe 135080, and 4*146097+135080-719468 gives 0.
  const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (month + 9) % 12;
  const long doy = (153 * mp + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date CivilFromDays(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long day = doy - (153 * mp + 2) / 5 + 1;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return Date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// This holds -25569, so 1970-01-01 has serial 25569 and 1899-12-31 has serial 1.
constexpr long kDayZero = DaysFromCivil(1899, 12, 30);

// One number field of a date text: its value and how many digits it had.
struct Field {
  int value = 0;
  std::size_t digits = 0;
};

// Reads up to max_digits digits at pos; fails (digits == 0) when there are none or more follow.
Field ReadField(std::string_view text, std::size_t& pos, std::size_t max_digits) {
  Field field;
  while (pos < text.size() && IsDigit(text[pos])) {
    // A digit beyond max_digits fails the whole field, so "20031/1/1" is refused rather than read
    // as 2003 with a stray 1.
    if (field.digits == max_digits) return Field{};
    field.value = field.value * 10 + (text[pos] - '0');
    ++field.digits;
    ++pos;
  }
  return field;
}

bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// A year as typed: one or two digits are 2000-2029 for 0-29 and 1930-1999 for 30-99.
int FullYear(const Field& year) {
  if (year.digits > 2) return year.value;
  // For example, "03" gives 2003, "29" gives 2029 and "30" gives 1930. Three or four digits are
  // taken as typed, so "203" stays 203.
  return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

void AppendPadded(std::string& out, int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

long Date::Serial() const { return DaysFromCivil(year, month, day) - kDayZero; }

std::optional<Date> Date::FromSerial(long serial) {
  // Computed once, these are the serials of 0100-01-01 and 9999-12-31; any serial outside them has
  // no Date.
  static const long first = Date{kMinYear, 1, 1}.Serial();
  static const long last = Date{kMaxYear, 12, 31}.Serial();
  if (serial < first || serial > last) return std::nullopt;
  return CivilFromDays(serial + kDayZero);
}

std::optional<Date> ParseDate(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  const std::string_view body = text.substr(begin, end - begin);

  // Three fields of digits joined by one kind of separator.
  std::array<Field, 3> fields{};
  char separator = 0;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      if (pos >= body.size() || !IsSeparator(body[pos])) return std::nullopt;
      // The first separator fixes the kind, so "20/05-2003" is no date.
      if (separator != 0 && body[pos] != separator) return std::nullopt;
      separator = body[pos++];
    }
    fields[i] = ReadField(body, pos, 4);
    if (fields[i].digits == 0) return std::nullopt;
  }
  // Anything left after the third field, such as "20/05/2003x", refuses the text.
  if (pos != body.size()) return std::nullopt;

  Date date;
  // Only a four-digit first field means year first. In "2003/5/20" the month and day may each have
  // one or two digits.
  if (fields[0].digits == 4) {  // yyyy/mm/dd
    if (fields[1].digits > 2 || fields[2].digits > 2) return std::nullopt;
    date = Date{fields[0].value, fields[1].value, fields[2].value};
  } else {  // dd/mm/yyyy
    if (fields[0].digits > 2 || fields[1].digits > 2) return std::nullopt;
    // The third field may hold one to four digits; "20.5.03" gives day 20, month 5 and year 2003.
    date = Date{FullYear(fields[2]), fields[1].value, fields[0].value};
  }
  if (!IsValid(date)) return std::nullopt;
  return date;
}

bool IsDate(std::string_view text) { return ParseDate(text).has_value(); }

std::string FormatDate(const Date& date, DateFormat format) {
  std::string out;
  out.reserve(10);
  if (format == DateFormat::DayFirst) {
    AppendPadded(out, date.day, 2);
    out += '/';
    AppendPadded(out, date.month, 2);
    out += '/';
    AppendPadded(out, date.year, 4);
  } else {
    AppendPadded(out, date.year, 4);
    out += '/';
    AppendPadded(out, date.month, 2);
    out += '/';
    AppendPadded(out, date.day, 2);
  }
  return out;
}

std::string ReformatDate(std::string_view text, DateFormat format) {
  const std::optional<Date> date = ParseDate(text);
  // A text that is no date comes back with its blanks kept as they were.
  return date ? FormatDate(*date, format) : std::string(text);
}

}  // namespace rt
