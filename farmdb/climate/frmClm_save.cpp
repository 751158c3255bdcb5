// Save, Update and the deletion of a month: the checks in their order, then one row.
#include <array>

#include "farmdb/climate/frmClm.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "farmdb/shell/number_texts.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/strict_number.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

// The texts Tell and Refuse show after saving, updating or deleting.
constexpr const char* kSaved = "تم تخزين السجل فى جدول المناخ ";
constexpr const char* kExists = " السجل موجود من قبل فى جدول المناخ ";
constexpr const char* kUpdated = "تم تعديل السجل فى جدول المناخ ";
constexpr const char* kNoMonthRow = "لا يوجد سجل لهذا الشهر فى جدول المناخ";
constexpr const char* kAskDelete = "هل تريد الغاء السجل";
constexpr const char* kDeleted = "تم الغاء السجل من جدول المناخ";

// One range check. The box is reached through a pointer-to-member so a single static table serves
// the form; both low and high count as inside the range.
struct Range {
  forms::TextBox* frmClm::*box;
  double low;
  double high;
  const char* refusal;
};

// The range checks, in their order.
constexpr std::array<Range, 9> kRanges = {{
    {&frmClm::avg_tc, 0, 40, "متوسط درجه الحرارة من 0 إلى 40 "},
    {&frmClm::avg_rh, 0, 100, "متوسط الرطوبة النسبية من 0 إلى 100 "},
    {&frmClm::ash, 5, 17, "عدد ساعات سطوع الشمس الفعلى من 5 إلى 17 "},
    {&frmClm::msh, 5, 17, "عدد ساعات سطوع الشمس القصوى من 5 إلى 17 "},
    {&frmClm::ra, 3, 17, "الأشعاع الذاتى من 3 إلى 17 "},
    {&frmClm::max_rh, 0, 100, "الحد الأقصى للرطوبة النسبية من 0 إلى 100 "},
    {&frmClm::mws, 0, 100, "متوسط سرعة الرياح من 0 إلى 100 "},
    {&frmClm::nws, 0, 100, " سرعة الرياح الليلية من 0 إلى 100 "},
    {&frmClm::dws, 0, 100, " سرعة الرياح اليومية من 0 إلى 100 "},
}};

}  // namespace

// Returns true once the first failing check has been shown. All nine boxes are tested as numbers
// before any range is checked. As a side effect it leaves ClimateSql set to the month-row query,
// which Save_Click opens.
bool frmClm::Refused() {
  // 1. Every text a number (an empty box is none).
  for (forms::TextBox* box : {avg_rh, avg_tc, ash, msh, ra, dws, max_rh, mws, nws}) {
    if (!rt::IsNumeric(box->Text())) {
      Refuse(kEnterNumber);
      return true;
    }
  }
  // 2.
  ClimateSql = MonthRowSql();
  // 3. Each number within its range, both ends included.
  for (const Range& range : kRanges) {
    // A text ToNumber cannot read counts as 0, which is refused by the rows whose low end is above
    // 0 (ash, msh, ra).
    const double value = rt::ToNumber((this->*range.box)->Text()).value_or(0);
    // Example for avg_tc: 40 passes, while 40.5 and -1 are refused.
    if (value < range.low || value > range.high) {
      Refuse(range.refusal);
      return true;
    }
  }
  return false;
}

// Writes the farm key and month, then each box under its objectName. That name equals its column
// through ClimateBoxes.
void frmClm::WriteMonth(db::Recordset& row) const {
  const FarmKey farm = ReadFarmKey();
  row.SetField("gid", farm.gid);
  row.SetField("did", farm.did);
  row.SetField("fid", farm.fid);
  row.SetField("month", rt::Val(month->Text()));
  for (forms::TextBox* box : {avg_tc, avg_rh, ash, msh, ra, max_rh, mws, dws, nws}) {
    row.SetField(box->objectName().toStdString(), rt::Val(box->Text()));
  }
}

// Save only inserts. When a row already exists for this farm and month it is refused, and the row
// is left for Update.
void frmClm::Save_Click() {
  if (Refused()) return;
  ClimateRs = AppDb->OpenRecordset(ClimateSql);
  if (ClimateRs->Eof()) {
    ClimateRs->AddNew();
    WriteMonth(*ClimateRs);
    ClimateRs->Update();
    Tell(kSaved);
  } else {
    Refuse(kExists);
  }
  ClimateRs->Close();
}

// Update only edits. When the farm has no row for the month, nothing is written.
void frmClm::Update_Click() {
  if (Refused()) return;
  ClimateSql = MonthRowSql();
  ClimateRs = AppDb->OpenRecordset(ClimateSql);
  if (ClimateRs->Eof()) {
    Refuse(kNoMonthRow);
    return;
  }
  ClimateRs->Edit();
  WriteMonth(*ClimateRs);
  ClimateRs->Update();
  Tell(kUpdated);
}

// Any answer other than No goes on to delete every row of this farm and month. The boxes are then
// emptied through NewRec_Click.
void frmClm::DeleteMonth() {
  if (forms::MsgBox(kAskDelete, forms::MsgButtons::YesNo, forms::MsgIcon::None, kQuestionTitle,
                    this) == forms::MsgAnswer::No) {
    return;
  }
  ClimateSql = "delete  from climate_table" + ReadFarmKey().WhereClause() + " and month = " + M();
  AppDb->Execute(ClimateSql);
  NewRec_Click();
  Tell(kDeleted);
}

}  // namespace farmdb
