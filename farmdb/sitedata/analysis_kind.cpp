/*
 * Builds the query that selects the chosen farm's rows from a kind's analysis table.
 */
#include "farmdb/sitedata/analysis_kind.h"

#include "farmdb/shell/farm_key.h"

namespace farmdb {

std::string AnalysisQuery(const AnalysisKind& kind) {
  return std::string(" Select * from ") + kind.table + ReadFarmKey().WhereClause();
}

}  // namespace farmdb
