/*
 * Maps a column's declared SQL type to how that column stores values, using case-insensitive
 * substring tests in a fixed order, and converts an assigned Value to what such a column keeps.
 * KindOfDeclaredType and AffinityCastOf test in the same order, so they agree on which
 * declarations are text or blob columns; ConvertForColumn then acts on the kind found.
 */
#include "platform/db/column_kind.h"

#include <cmath>
#include <string>

#include "platform/db/ascii_case.h"
#include "platform/db/db_error.h"
#include "platform/runtime/text.h"

namespace db::detail {

namespace {

// The number of a text that passed the numeric test: thousands commas and surrounding
// blanks dropped, then read as the runtime reads a number.
Value NumberOfNumericText(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text) {
    if (c != ',') plain += c;
  }
  const double d = rt::Val(plain);
  // Whole numbers are kept whole, so that an id reads back as it was typed.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
    return Value(static_cast<std::int64_t>(d));
  }
  return Value(d);
}

}  // namespace

ColumnKind KindOfDeclaredType(std::string_view declared) {
  if (declared.empty()) return ColumnKind::Any;
  // The int test runs first, so "POINT" is Numeric, since "point" contains "int".
  if (ContainsNoCase(declared, "int")) return ColumnKind::Numeric;
  if (ContainsNoCase(declared, "char") || ContainsNoCase(declared, "clob") ||
      ContainsNoCase(declared, "text")) {
    return ColumnKind::Text;
  }
  if (ContainsNoCase(declared, "blob")) return ColumnKind::Any;
  // Anything left unmatched, such as "DATE" or "DECIMAL(10,2)", is Numeric.
  return ColumnKind::Numeric;
}

std::string_view AffinityCastOf(std::string_view declared) {
  if (declared.empty()) return "";
  if (ContainsNoCase(declared, "int")) return "NUMERIC";
  if (ContainsNoCase(declared, "char") || ContainsNoCase(declared, "clob") ||
      ContainsNoCase(declared, "text")) {
    return "TEXT";
  }
  if (ContainsNoCase(declared, "blob")) return "";
  if (ContainsNoCase(declared, "real") || ContainsNoCase(declared, "floa") ||
      ContainsNoCase(declared, "doub")) {
    return "REAL";
  }
  return "NUMERIC";
}

Value ConvertForColumn(ColumnKind kind, const Value& value, std::string_view column) {
  if (value.IsNull()) return value;
  switch (kind) {
    case ColumnKind::Text:
      return Value(value.AsText());
    case ColumnKind::Numeric: {
      if (const auto* d = value.date()) return Value(static_cast<std::int64_t>(d->Serial()));
      const auto* t = value.text();
      if (t == nullptr) return value;
      if (t->empty()) return Value();
      if (rt::IsNumeric(*t)) return NumberOfNumericText(*t);
      throw DbError("type mismatch: the number column \"" + std::string(column) +
                    "\" cannot take the text \"" + *t + "\"");
    }
    case ColumnKind::Any:
      break;
  }
  // In a column of kind Any, only dates change, becoming their text form.
  if (value.date() != nullptr) return Value(value.AsText());
  return value;
}

}  // namespace db::detail
