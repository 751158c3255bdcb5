#pragma once
// How a column takes an assigned value, by the type its table declares for it.
// For the layer's own parts only.
#include <string_view>

#include "platform/db/value.h"

namespace db::detail {

enum class ColumnKind {
  Any,      // no declared type: the value is stored as it is
  Text,     // TEXT, CHAR, CLOB: texts exactly as typed
  Numeric,  // NUMERIC, INTEGER, REAL and the like: numbers
};

// SQLite's affinity rules applied to a declared type.
ColumnKind KindOfDeclaredType(std::string_view declared);

// The type a value read from a column of that declared type is cast to so that it compares
// with the column's own affinity: "TEXT", "REAL", "NUMERIC" (integer and numeric columns:
// their stored numbers stay as they are), or "" for a column without affinity.
std::string_view AffinityCastOf(std::string_view declared);

// The value that a column of the kind stores for an assigned value:
//  - text column: a text as it is, a number as the system writes it, a date as "yyyy/mm/dd";
//  - number column: a number as it is, a date as its serial day, the empty text as Null,
//    a numeric text as its number; any other text raises DbError (type mismatch).
// Null stays Null.
Value ConvertForColumn(ColumnKind kind, const Value& value, std::string_view column);

}  // namespace db::detail
