#pragma once
// The language the program writes dates in, whatever the system's locale: Arabic month and day
// names as Egypt writes them, with the Latin digits that the program's boxes are typed in.
#include <QLocale>

namespace forms {

// Egypt's Arabic writes its digits in the Arabic-Indic script; the Emirates' Arabic has the
// same month and day names with Latin digits, so its locale serves.
inline QLocale ArabicLocale() { return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates); }

// The Arabic comma, between a long date's month and year.
inline constexpr const char* kArabicComma = "،";

}  // namespace forms
