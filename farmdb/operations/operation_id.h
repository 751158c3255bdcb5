#pragma once
// The next operation id of a farm in an operation table, for the operation forms' Save and for
// a row added in a report grid alike.
#include <cstdint>
#include <optional>
#include <string>

#include "farmdb/shell/farm_key.h"

namespace farmdb {

// Shown when the farm's largest id is the largest a 16-bit id can hold.
inline constexpr const char* kIdsExhausted =
    "لا يمكن تسجيل عملية اخرى لهذه المزرعة: بلغ رقم العملية الحد الاقصى 32767";

// The farm's largest id in the table plus 1, and 1 for its first row; none when the largest
// id is 32767, after which no 16-bit id is left.
std::optional<std::int16_t> NextOperationId(const std::string& table, const std::string& idColumn,
                                            const FarmKey& farm);

}  // namespace farmdb
