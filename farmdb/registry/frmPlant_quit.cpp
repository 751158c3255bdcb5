// Leaving the program: with the farm chosen, its profile is checked for completeness and the
// farm is handed to the expert system as the one row of select_table; without it, the
// program ends with select_table empty.
#include <memory>
#include <string>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

// The climate needs a row for each month of the year: rows are counted, not months.
constexpr long kMonthsOfTheYear = 12;

long CountRows(db::Recordset& rs) {
  long rows = 0;
  if (rs.Eof()) return rows;
  rs.MoveFirst();
  for (; !rs.Eof(); rs.MoveNext()) ++rows;
  return rows;
}

}  // namespace

void frmPlant::Quit_Click() {
  const std::int16_t answer = AskQuestion("هل تريد الخروج مع اختيار المزرعة ?");
  if (answer == kAnswerNo) {
    Unload();
  } else if (answer == kAnswerYes) {
    ConfirmSelection();
  }
  // The question closed without an answer: the start form stays as it is.
}

void frmPlant::ConfirmSelection() {
  if (SecCombo->Text().empty()) {
    ShowError("ادخل اسم القطاع");
    return;
  }
  if (GovCombo->Text().empty()) {
    ShowError("ادخل اسم المحافظة");
    return;
  }
  if (DirCombo->Text().empty()) {
    ShowError("ادخل اسم المركز");
    return;
  }
  if (FrmCombo->Text().empty()) {
    ShowError("ادخل اسم المزرعه");
    return;
  }

  // The farm as its lists show it now: every part of its profile is read for this key, and
  // this is the farm handed over.
  const FarmKey key = ReadFarmKey();
  const std::string where = key.WhereClause();
  const std::string G = key.G();
  const std::string D = key.D();
  auto farm = AppDb->OpenRecordset(
      " Select * from farm_table where gid = " + G + " and did = " + D + " and fname = ?",
      {db::Value(FrmCombo->Text())});
  auto soil = AppDb->OpenRecordset(" Select * from soil_table" + where);
  auto water = AppDb->OpenRecordset(" Select * from water_table" + where);
  auto climate = AppDb->OpenRecordset(" Select * from climate_table" + where);
  auto soilAnalysis = AppDb->OpenRecordset(" Select * from soil_analysis_table" + where);
  auto waterAnalysis = AppDb->OpenRecordset(" Select * from water_analysis_table" + where);

  if (farm->Eof()) {
    ShowError("من فضلك ادخل بيانات المزرعة أولا");
    return;
  }
  if (soil->Eof()) {
    ShowError("لم يتم ادخال بيانات التربة بشاشة بيانات التربة والمياه");
    return;
  }
  if (water->Eof()) {
    ShowError("لم يتم ادخال بيانات المياه بشاشة بيانات التربة والمياه");
    return;
  }
  if (climate->Eof()) {
    ShowError("من فضلك ادخل بيانات المناخ لشهور السنة");
    return;
  }
  if (CountRows(*climate) < kMonthsOfTheYear) {
    ShowError("من فضلك اكمل بيانات المناخ لشهور السنة أولا");
    return;
  }
  if (soilAnalysis->Eof()) {
    ShowError("من فضلك ادخل بيانات تحليل التربة ");
    return;
  }
  if (waterAnalysis->Eof()) {
    ShowError("من فضلك ادخل بيانات تحليل المياه");
    return;
  }

  FarmSql = " Select * from farm_table" + where;
  FarmRs = AppDb->OpenRecordset(FarmSql);
  if (FarmRs->Eof()) {
    ShowError(" هذا السجل غير موجود ");
    return;
  }

  {
    // The old hand-off rows go and the new one comes in one step.
    db::Transaction handOff(*AppDb);
    FarmSql = "delete from select_table where fid > 0 ";
    AppDb->Execute(FarmSql);
    Data6->Refresh();
    FarmRs = AppDb->OpenRecordset("select_table");
    FarmRs->AddNew();
    FarmRs->SetField("gid", key.gid);
    FarmRs->SetField("did", key.did);
    FarmRs->SetField("sid", rt::Val(SecCombo->BoundText()));
    FarmRs->SetField("fid", key.fid);
    FarmRs->Update();
    FarmRs->Close();
    handOff.Commit();
  }
  SelectionDone = 1;
  ShowNotice("لقد تم اختيار البيانات");
  Unload();
}

}  // namespace farmdb
