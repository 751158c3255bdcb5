#include "platform/db/column_kind.h"

#include <cmath>
#include <string>

#include "platform/db/database.h"
#include "platform/runtime/text.h"

namespace db::detail {

namespace {

bool ContainsNoCase(std::string_view hay, std::string_view needle) {
  if (needle.size() > hay.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < needle.size() && same; ++j) {
      char c = hay[i + j];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == needle[j];
    }
    if (same) return true;
  }
  return false;
}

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
  if (ContainsNoCase(declared, "INT")) return ColumnKind::Numeric;
  if (ContainsNoCase(declared, "CHAR") || ContainsNoCase(declared, "CLOB") ||
      ContainsNoCase(declared, "TEXT")) {
    return ColumnKind::Text;
  }
  if (ContainsNoCase(declared, "BLOB")) return ColumnKind::Any;
  return ColumnKind::Numeric;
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
  if (value.date() != nullptr) return Value(value.AsText());
  return value;
}

}  // namespace db::detail
