#pragma once
// The value columns of the climate grid: heading, stored column, the range a cell must meet
// when saved and its error, the divisor that places the cell editor, and whether an offered
// month shows the value only with its ra.
#include <array>
#include <string>

#include "farmdb/shell/refusal.h"

namespace farmdb {

struct ClimateColumn {
  const char* heading;
  const char* column;
  double limit;       // the largest value allowed
  bool zeroAllowed;   // 0 to limit (both included); otherwise above 0 up to limit
  double divisor;     // the editor stands CellWidth / divisor to the right of the column
  const char* error;  // shown when a cell of the column is outside its range
  // A month offered from the reference values shows this value only when its ra has a value
  // (ra and the columns after it).
  bool withRa;
};

// The heading of the month column, and the month names of rows 1 to 12.
inline constexpr const char* kMonthHeading = "    الشهر    ";
inline constexpr std::array<const char*, 12> kMonthNames = {"يناير",  "فبراير", "مارس",   "أبريل",
                                                            "مايو",   "يونيه",  "يوليو",  "أغسطس",
                                                            "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};

// Columns 1 to 9 of the grid, in order.
inline constexpr std::array<ClimateColumn, 9> kClimateColumns = {{
    {"متوسط درجة الحرارة(درجة)", "avg_tc", 40, false, 4.5,
     "لا يسمح النظام بادخال متوسط درجة الحرارة اكثر من 40", false},
    {"متوسط الرطوبة النسبية(%)", "avg_rh", 100, true, 5,
     " يسمح النظام بادخال متوسط الرطوبة النسبية من 0 الى 100", false},
    {"عدد ساعات سطوع الشمس الفعلى", "ash", 15, false, 6.9,
     " لا يسمح النظام بادخال عدد ساعات سطوع الشمس الفعلية اكثر من 15", false},
    {"عدد ساعات سطوع الشمس القصوى", "msh", 15, false, 7.8,
     "لا يسمح النظام بادخال عدد ساعات سطوع الشمس القصوى اكثر من 15", false},
    {"الاشعاع الذاتى(وحدة)", "ra", 100, true, 4.2,
     " يسمح النظام بادخال قيمة الاشعاع الذاتى من 0 الى 100", true},
    {"سرعة الرياح اليومية(ك/ساعة)", "dws", 100, true, 5.5,
     "يسمح النظام بادخال سرعة الرياح اليومية من 0 الى 100", true},
    {"الحد الاقصى للرطوبة النسبية(%)", "max_rh", 100, true, 6.2,
     "يسمح النظام بادخال الحد الأقصى للرطوبة النسبية من 0 الى 100", true},
    {"متوسط سرعة الرياح(ك/ساعة)", "mws", 100, true, 4.5,
     "يسمح النظام بادخال متوسط سرعة الرياح من 0 الى 100", true},
    {"سرعة الرياح الليلية(ك/ساعة)", "nws", 100, true, 4.2,
     "يسمح النظام بادخال سرعة الرياح الليلة من 0 الى 100", true},
}};

// The number of value columns; the grid's columns are 0 (the months) to this.
inline constexpr int kClimateColumnCount = static_cast<int>(kClimateColumns.size());

// The column of grid column n (1 to kClimateColumnCount).
inline const ClimateColumn& ClimateColumnOf(int n) {
  return kClimateColumns.at(static_cast<std::size_t>(n - 1));
}

// The error a cell text brings at Save, or none when it passes: the empty text passes; a text
// that is not a number brings the letters error; a number must lie within its column's range.
Refusal CellRefusal(const ClimateColumn& column, const std::string& text);

}  // namespace farmdb
