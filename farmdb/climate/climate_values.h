#pragma once
// The nine climate values of a month, as climate_table and climate_ref_table name them, in the
// order the climate forms list them.
#include <array>

namespace farmdb {

inline constexpr std::array<const char*, 9> kClimateValues = {
    "avg_tc", "avg_rh", "ash", "msh", "ra", "dws", "max_rh", "mws", "nws"};

// The refusal of a text that is not a number.
inline constexpr const char* kLettersError = "لا يسمح بأدخال حروف هجاء ";

}  // namespace farmdb
