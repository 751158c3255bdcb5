/*
 * Converts a field Value to a number or to a text, and reports which of the five kinds it holds.
 */
#include "platform/db/value.h"

#include <utility>

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace db {

Value::Kind Value::kind() const {
  // The cases follow the order of the variant's alternatives in value.h, where index 0 (monostate)
  // is Null.
  switch (v_.index()) {
    case 1:
      return Kind::Integer;
    case 2:
      return Kind::Real;
    case 3:
      return Kind::Text;
    case 4:
      return Kind::Date;
    default:
      return Kind::Null;
  }
}

double Value::AsNumber() const {
  if (const auto* i = integer()) return static_cast<double>(*i);
  if (const auto* d = real()) return *d;
  if (const auto* t = text()) return rt::Val(*t);
  if (const auto* dt = date()) return static_cast<double>(dt->Serial());
  return 0.0;
}

std::string Value::AsText() && {
  // Only a text can be moved out. Any other kind goes to the const& overload through as_const,
  // since calling AsText on *this here would pick this overload again.
  if (auto* t = std::get_if<std::string>(&v_)) return std::move(*t);
  return std::as_const(*this).AsText();
}

std::string Value::AsText() const& {
  if (const auto* i = integer()) return std::to_string(*i);
  if (const auto* d = real()) return rt::NumberText(*d);
  if (const auto* t = text()) return *t;
  if (const auto* dt = date()) return rt::FormatDate(*dt, rt::DateFormat::YearFirst);
  return {};
}

}  // namespace db
