// The climate grid's load: the farm's months, or its governorate's and directorate's.
#include "farmdb/climate/climate_texts.h"
#include "farmdb/climate/frmClimate.h"
#include "farmdb/climate/grid_columns.h"
#include "farmdb/shell/Module1.h"

namespace farmdb {

FarmKey frmClimate::CurrentFarm() const { return ReadFarmKey(); }

std::string frmClimate::FarmRowsSql() const {
  return " Select * from climate_table" + CurrentFarm().WhereClause();
}

std::string frmClimate::ReferenceRowsSql() const {
  const FarmKey farm = CurrentFarm();
  return " Select * from climate_ref_table where gid = " + farm.G() + " and did = " + farm.D();
}

void frmClimate::OpenClimateRs(bool refreshData7) {
  ClimateRs = AppDb->OpenRecordset(ClimateSql);
  Data7->SetRecordSource(ClimateSql);
  if (refreshData7) Data7->Refresh();
}

void frmClimate::Form_Load() {
  Data7->SetDatabase(AppDb);
  Dataref->SetDatabase(AppDb);
  // Texts stand in the middle of their cells.
  for (int col = 0; col <= 9; ++col) {
    MSFlexGrid2->SetColAlignment(col, forms::CellAlign::CenterCenter);
  }
  for (int month = 1; month <= 12; ++month) {
    MSFlexGrid2->SetTextMatrix(month, 0, kMonthNames[static_cast<std::size_t>(month - 1)]);
  }
  ShowWholeYear();

  ClimateSql = FarmRowsSql();
  OpenClimateRs(true);
  if (!ClimateRs->Eof()) {
    FillGrid(MonthValues::Stored);
    return;
  }
  ClimateSql = ReferenceRowsSql();
  OpenClimateRs(false);
  if (ClimateRs->Eof()) {
    Label4->SetCaption(kClimateNoDataHint);
    return;
  }
  Data7->Refresh();
  Label4->SetCaption(kClimateReferenceHint);
  FillGrid(MonthValues::Offered);
}

void frmClimate::FillGrid(MonthValues values) {
  for (; !ClimateRs->Eof(); ClimateRs->MoveNext()) {
    const db::Value month = ClimateRs->Field("month");
    int row = 0;
    for (int m = 1; m <= 12 && row == 0 && !month.IsNull(); ++m) {
      if (month.AsNumber() == m) row = m;
    }
    if (row == 0) continue;  // no month of the year

    // A column without a value leaves its cell as it is.
    auto put = [&](int col) {
      const db::Value value = ClimateRs->Field(GridColumnOf(col).column);
      if (!value.IsNull()) MSFlexGrid2->SetTextMatrix(row, col, value.AsText());
    };
    for (int col = 1; col <= 4; ++col) put(col);
    // The farm's own months show every stored value, so that a save of what was loaded keeps
    // it; an offered month without ra offers none of the five values from ra on.
    if (values == MonthValues::Stored || !ClimateRs->Field("ra").IsNull()) {
      for (int col = 5; col <= 9; ++col) put(col);
    }
  }
}

}  // namespace farmdb
