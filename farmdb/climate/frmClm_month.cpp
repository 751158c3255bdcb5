// Choosing a month: the farm's row of the month, or the reference row of its governorate and
// directorate, or empty boxes.
#include "farmdb/climate/frmClm.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {

std::string frmClm::M() const { return rt::NumberText(rt::Val(month->Text())); }

std::string frmClm::MonthRowSql() const {
  return " Select * from climate_table" + ReadFarmKey().WhereClause() + " and month = " + M();
}

std::string frmClm::ReferenceRowSql() const {
  return " Select * from climate_ref_table where " + ReferenceCriterion();
}

std::string frmClm::ReferenceCriterion() const {
  const FarmKey farm = ReadFarmKey();
  return "gid = " + farm.G() + " and did = " + farm.D() + " and month = " + M();
}

void frmClm::Refuse(const std::string& text) {
  forms::MsgBox(text, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
}

void frmClm::Tell(const std::string& text) {
  forms::MsgBox(text, forms::MsgButtons::Ok, forms::MsgIcon::Information, kNoticeTitle, this);
}

void frmClm::Form_Load() {
  Data7->SetDatabase(AppDb);
  month->SetText("1");
  boxes_.Clear();
}

void frmClm::month_Click() {
  // 1-2. The farm's row of the month.
  ClimateSql = MonthRowSql();
  Data7->Requery(ClimateSql);
  ClimateRs = AppDb->OpenRecordset(ClimateSql);
  if (!ClimateRs->Eof()) {
    Data7->Requery(ClimateSql);
    return;
  }
  // 3. Neither the farm nor its directorate has the month.
  const std::string referenceSql = ReferenceRowSql();
  ClimateRs = AppDb->OpenRecordset(referenceSql);
  if (ClimateRs->Eof()) {
    month->SetText(M());
    boxes_.Clear();
    return;
  }
  // 4. The reference values, which the user may keep or change and save.
  Data7->Requery(referenceSql);
  Data7->Recordset()->FindFirst(ReferenceCriterion());
  Tell("هذه هى بيانات المحافظة ");
}

void frmClm::NewRec_Click() {
  for (forms::TextBox* box : {avg_tc, avg_rh, ash, msh, ra, max_rh, mws, dws, nws}) {
    box->SetText("");
  }
}

}  // namespace farmdb
