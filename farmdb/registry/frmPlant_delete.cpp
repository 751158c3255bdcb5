// The farm deletion: once the user confirms, every row of the chosen farm leaves every table
// that holds rows of one farm, in one change, and the start form is cleared.
#include <string>

#include "farmdb/operations/operation_kind.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/transaction.h"

namespace farmdb {
namespace {

// The tables that hold rows of one farm besides its operations: the farm itself, its site,
// climate and analyses. A farm saved later under a freed key must find none of them.
constexpr const char* kFarmTables[] = {
    "farm_table",          "climate_table",        "soil_table",           "water_table",
    "soil_analysis_table", "water_analysis_table", "soil_assessment_table"};

}  // namespace

void frmPlant::Delete_Click() {
  // Only a Yes deletes: a question closed without an answer keeps the farm.
  if (AskQuestion("هل تريد الغاء البيانات ؟", "استـفســار") != kAnswerYes) return;

  const FarmKey key = ReadFarmKey();
  db::Transaction deletion(*AppDb);
  const auto remove = [&](const std::string& table) {
    FarmSql = "delete from " + table + key.WhereClause();
    AppDb->Execute(FarmSql);
  };
  for (const char* table : kFarmTables) remove(table);
  // And the farm's operations of every kind.
  for (const OperationKind& kind : OperationKinds()) remove(kind.table);
  deletion.Commit();

  Data4->Refresh();
  Data4->Requery("Select * from farm_table where did = " + key.D());
  Data5->Requery("Select * from farm_table where did = " + key.D());
  CleanScr();
}

}  // namespace farmdb
