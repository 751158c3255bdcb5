#pragma once
// Calendar dates as the desktop runtime reads and writes them.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct Date {
  int year = 0;   // 100..9999
  int month = 0;  // 1..12
  int day = 0;    // 1..31, valid for the month

  // Days since 1899-12-30, the runtime's day zero; lets dates be compared and stored as numbers.
  long Serial() const;
  static std::optional<Date> FromSerial(long serial);

  auto operator<=>(const Date&) const = default;
};

// Reads a date text by the system's date rules:
//  - day before month ("20/05/2003");
//  - year first when the text starts with four digits ("2003/05/20");
//  - separators '/', '-' or '.'; blanks around the text are ignored;
//  - a two-digit year is 2000-2029 for 00-29 and 1930-1999 for 30-99;
//  - the day must exist in its month ("31/02/2003" is no date).
// Anything else gives no date.
std::optional<Date> ParseDate(std::string_view text);

// IsDate of the runtime: true when ParseDate reads the text.
bool IsDate(std::string_view text);

enum class DateFormat { DayFirst /* dd/mm/yyyy */, YearFirst /* yyyy/mm/dd */ };

std::string FormatDate(const Date& date, DateFormat format);

// Format(text, "dd/mm/yyyy") of the runtime: the text read as a date and written in the
// format; a text that is no date comes back unchanged.
std::string ReformatDate(std::string_view text, DateFormat format);

}  // namespace rt
