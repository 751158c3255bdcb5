/*
 * Turns a numeric text into its value with thousands commas dropped, or gives nothing when the
 * text is not numeric.
 */
#include "farmdb/sitedata/frmSW_rules.h"

#include "platform/runtime/text.h"

namespace farmdb::soil_water {

std::optional<double> NumericValue(const std::string& text) {
  if (!rt::IsNumeric(text)) return std::nullopt;
  std::string digits;
  digits.reserve(text.size());
  for (const char c : text) {
    if (c != ',') digits.push_back(c);
  }
  return rt::Val(digits);
}

}  // namespace farmdb::soil_water
