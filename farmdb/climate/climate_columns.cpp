/*
 * Tests a climate cell's text at Save: an empty text passes, a non-number brings the letters
 * error, and a number must fall within its column's range.
 */
#include "farmdb/climate/climate_columns.h"

#include "farmdb/climate/climate_texts.h"
#include "platform/runtime/strict_number.h"

namespace farmdb {

Refusal CellRefusal(const ClimateColumn& column, const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<double> v = rt::ToNumber(text);
  if (!v) return kLettersError;
  // With zeroAllowed, 0 passes; otherwise 0 is refused, so "0" in avg_tc fails.
  const bool aboveLow = column.zeroAllowed ? *v >= 0 : *v > 0;
  return RefuseWhen(!aboveLow || *v > column.limit, column.error);
}

}  // namespace farmdb
