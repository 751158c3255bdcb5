// Save: every cell tested, then the farm's months replaced by twelve rows in one change.
#include "farmdb/climate/climate_columns.h"
#include "farmdb/climate/climate_texts.h"
#include "farmdb/climate/frmClimate.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "platform/db/transaction.h"

namespace farmdb {

void frmClimate::Save_Click() {
  // 1. The cells, month by month and column by column; the first refusal ends the save.
  for (int month = 1; month <= 12; ++month) {
    for (int col = 1; col <= kClimateColumnCount; ++col) {
      if (const Refusal refusal =
              CellRefusal(ClimateColumnOf(col), MSFlexGrid2->TextMatrix(month, col))) {
        ShowError(*refusal);
        return;
      }
    }
  }

  // 2-5. The deletion and the twelve rows land together or not at all.
  const FarmKey farm = CurrentFarm();
  db::Transaction change(*AppDb);
  ClimateSql = FarmRowsSql();
  OpenClimateRs(true);
  if (!ClimateRs->Eof()) AppDb->Execute("delete * from climate_table" + farm.WhereClause());

  ClimateRs = AppDb->OpenRecordset("climate_table");
  for (int month = 1; month <= 12; ++month) {
    ClimateRs->AddNew();
    ClimateRs->SetField("gid", farm.gid);
    ClimateRs->SetField("did", farm.did);
    ClimateRs->SetField("fid", farm.fid);
    ClimateRs->SetField("month", static_cast<std::int16_t>(month));
    for (int col = 1; col <= kClimateColumnCount; ++col) {
      ClimateRs->SetField(ClimateColumnOf(col).column, MSFlexGrid2->TextMatrix(month, col));
    }
    ClimateRs->Update();
  }
  change.Commit();

  // 6-7.
  Label4->SetCaption("");
  ShowNotice(kClimateSaved);
}

}  // namespace farmdb
