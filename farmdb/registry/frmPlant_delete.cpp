// The farm deletion: once the user confirms, every row of the chosen farm leaves every table
// that holds rows of one farm, in one change, and the start form is cleared.
#include <string>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/transaction.h"

namespace farmdb {
namespace {

// The tables that hold rows of one farm: the farm itself, its site, climate and analyses,
// and its field operations. A farm saved later under a freed key must find none of them.
constexpr const char* kFarmTables[] = {
    "farm_table",          "climate_table",        "soil_table",
    "water_table",         "irrigation_op_table",  "fertilization_op_table",
    "soil_analysis_table", "water_analysis_table", "soil_assessment_table",
    "caring_op_table",     "protection_op_table",  "diagnosis_treatment_op_table",
    "harvest_op_table"};

}  // namespace

void frmPlant::Delete_Click() {
  // Only a Yes deletes: a question closed without an answer keeps the farm.
  if (AskQuestion("هل تريد الغاء البيانات ؟", "استـفســار") != kAnswerYes) return;

  const FarmKey key = ReadFarmKey();
  db::Transaction deletion(*AppDb);
  for (const char* table : kFarmTables) {
    FarmSql = std::string("delete from ") + table + key.WhereClause();
    AppDb->Execute(FarmSql);
  }
  deletion.Commit();

  Data4->Refresh();
  Data4->Requery("Select * from farm_table where did = " + key.D());
  Data5->Requery("Select * from farm_table where did = " + key.D());
  CleanScr();
}

}  // namespace farmdb
