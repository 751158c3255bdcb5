#pragma once
// The value columns of the climate grid: heading, stored column, the range a cell must meet
// when saved and its error, and the divisor that places the cell editor.
#include <array>
#include <string>

#include "farmdb/shell/refusal.h"

namespace farmdb {

struct GridColumn {
  const char* heading;
  const char* column;
  double limit;       // the largest value allowed
  bool zeroAllowed;   // 0 to limit (both included); otherwise above 0 up to limit
  double divisor;     // the editor stands CellWidth / divisor to the right of the column
  const char* error;  // shown when a cell of the column is outside its range
};

// The heading of the month column, and the month names of rows 1 to 12.
inline constexpr const char* kMonthHeading = "    الشهر    ";
inline constexpr std::array<const char*, 12> kMonthNames = {"يناير",  "فبراير", "مارس",   "أبريل",
                                                            "مايو",   "يونيه",  "يوليو",  "أغسطس",
                                                            "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};

// Columns 1 to 9 of the grid, in order.
inline constexpr std::array<GridColumn, 9> kGridColumns = {{
    {"متوسط درجة الحرارة(درجة)", "avg_tc", 40, false, 4.5,
     "لا يسمح النظام بادخال متوسط درجة الحرارة اكثر من 40"},
    {"متوسط الرطوبة النسبية(%)", "avg_rh", 100, true, 5,
     " يسمح النظام بادخال متوسط الرطوبة النسبية من 0 الى 100"},
    {"عدد ساعات سطوع الشمس الفعلى", "ash", 15, false, 6.9,
     " لا يسمح النظام بادخال عدد ساعات سطوع الشمس الفعلية اكثر من 15"},
    {"عدد ساعات سطوع الشمس القصوى", "msh", 15, false, 7.8,
     "لا يسمح النظام بادخال عدد ساعات سطوع الشمس القصوى اكثر من 15"},
    {"الاشعاع الذاتى(وحدة)", "ra", 100, true, 4.2,
     " يسمح النظام بادخال قيمة الاشعاع الذاتى من 0 الى 100"},
    {"سرعة الرياح اليومية(ك/ساعة)", "dws", 100, true, 5.5,
     "يسمح النظام بادخال سرعة الرياح اليومية من 0 الى 100"},
    {"الحد الاقصى للرطوبة النسبية(%)", "max_rh", 100, true, 6.2,
     "يسمح النظام بادخال الحد الأقصى للرطوبة النسبية من 0 الى 100"},
    {"متوسط سرعة الرياح(ك/ساعة)", "mws", 100, true, 4.5,
     "يسمح النظام بادخال متوسط سرعة الرياح من 0 الى 100"},
    {"سرعة الرياح الليلية(ك/ساعة)", "nws", 100, true, 4.2,
     "يسمح النظام بادخال سرعة الرياح الليلة من 0 الى 100"},
}};

// The column of grid column n (1 to 9).
inline const GridColumn& GridColumnOf(int n) {
  return kGridColumns.at(static_cast<std::size_t>(n - 1));
}

// The error a cell text brings at Save, or none when it passes: the empty text passes; a text
// that is not a number brings the letters error; a number must lie within its column's range.
Refusal CellRefusal(const GridColumn& column, const std::string& text);

}  // namespace farmdb
