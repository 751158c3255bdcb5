/*
 * Finds a farm's next operation id from the largest id among the farm's rows.
 */
#include "farmdb/operations/operation_id.h"

#include "farmdb/shell/Module1.h"
#include "platform/db/recordset.h"
#include "platform/runtime/numbers.h"

namespace farmdb {

std::optional<std::int16_t> NextOperationId(const std::string& table, const std::string& idColumn,
                                            const FarmKey& farm) {
  auto largest = AppDb->OpenRecordset("select Max(" + idColumn + ") as Max1 from " + table +
                                      farm.WhereClause());
  const db::Value max1 = largest->Field("Max1");
  largest->Close();
  // A farm with no rows gives a null maximum.
  if (max1.IsNull()) return 1;
  // A largest id of 41 gives 42; as the header states, 32767 leaves no id.
  return rt::ToInt16(max1.AsNumber() + 1);
}

}  // namespace farmdb
