#pragma once
// A result column of a stepped statement as a Value, inline for the reads made once per field.
// For the layer's own parts only.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "platform/db/value.h"

namespace db::detail {

[[gnu::always_inline]] inline Value ColumnValue(sqlite3_stmt* st, int i) {
  // One look-up of the column's value, then its type and contents from it.
  sqlite3_value* v = sqlite3_column_value(st, i);
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return Value(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      const int n = sqlite3_value_bytes(v);
      return Value(p != nullptr ? p : "", static_cast<std::size_t>(n));
    }
    default:
      return Value();
  }
}

}  // namespace db::detail
