/*
 * Tests one grid cell text against its column's range and returns the error to show, or none.
 */
#include "farmdb/climate/grid_columns.h"

#include "farmdb/climate/climate_values.h"
#include "platform/runtime/strict_number.h"

namespace farmdb {

// For avg_tc (limit 40, zero not allowed), "0" brings its error and "40" passes.
std::optional<std::string> CellRefusal(const GridColumn& column, const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<double> v = rt::ToNumber(text);
  if (!v) return std::string(kLettersError);
  const bool aboveLow = column.zeroAllowed ? *v >= 0 : *v > 0;
  if (aboveLow && *v <= column.limit) return std::nullopt;
  return std::string(column.error);
}

}  // namespace farmdb
