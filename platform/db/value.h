#pragma once
// A field value as the database layer hands it over: Null, a whole number, a number,
// a text or a date.
#include <cstdint>
#include <string>
#include <variant>

#include "platform/runtime/date.h"

namespace db {

class Value {
 public:
  enum class Kind { Null, Integer, Real, Text, Date };

  Value() = default;  // Null
  Value(std::int16_t v) : v_(static_cast<std::int64_t>(v)) {}
  Value(std::int32_t v) : v_(static_cast<std::int64_t>(v)) {}
  Value(std::int64_t v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(const char* text, std::size_t length) : v_(std::in_place_type<std::string>, text, length) {}
  Value(rt::Date d) : v_(d) {}

  static Value Null() { return Value(); }

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }

  // The value as a number: whole numbers and numbers as they are, a text by its leading
  // number (0 when none), a date by its serial day, Null as 0.
  double AsNumber() const;
  // The value as a text box shows it: Null as "", numbers as the system writes them
  // (60, 33.6), a text as it is, a date as "yyyy/mm/dd".
  std::string AsText() const&;
  std::string AsText() &&;  // the same, taking over a text instead of copying it

  const std::int64_t* integer() const { return std::get_if<std::int64_t>(&v_); }
  const double* real() const { return std::get_if<double>(&v_); }
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  const rt::Date* date() const { return std::get_if<rt::Date>(&v_); }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string, rt::Date> v_;
};

}  // namespace db
