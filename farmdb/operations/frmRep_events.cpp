// The report form's load, its date boxes, the search and closing.
#include "farmdb/operations/frmRep.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/handlers.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"

namespace farmdb {

namespace {

constexpr const char* kErrorTitle = "خــــطـــــأ";
constexpr const char* kDateMessage = "التاريخ غير صحيح";

// A row added in a grid belongs to the chosen farm and takes the farm's next operation id,
// as a row saved by the operation forms does.
void FillNewOperation(const ReportKind& kind, db::Recordset& row) {
  const FarmKey key = ReadFarmKey();
  const auto max = AppDb->OpenRecordset("select Max(" + kind.idColumn + ") as Max1 from " +
                                        kind.table + key.WhereClause());
  const db::Value largest = max->Field("Max1");
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("fid", key.fid);
  row.SetField(kind.idColumn, largest.IsNull() ? 1.0 : largest.AsNumber() + 1);
}

}  // namespace

void frmRep::Form_Load() {
  const auto load = Guarded([this] {
    for (std::size_t i = 0; i < kKinds; ++i) {
      sources_[i]->SetDatabase(AppDb);
      const ReportKind& kind = ReportKinds()[i];
      grids_[i]->SetNewRowDefaults([&kind](db::Recordset& row) { FillNewOperation(kind, row); });
    }
    printer_.SetPdfFile(ReportPdfPath(AppDb->path()));
    // The irrigation grid starts on a set with no rows.
    ReportSql = "select * from irrigation_op_table where gid = " + ReadFarmKey().G() +
                " and did = " + "-1" + " and fid = " + "-1";
    DataIrr->SetRecordSource(ReportSql);
    DataIrr->Refresh();
    DBGridIrr->Refresh();
  });
  load();
  for (forms::BoundGrid* grid : grids_) grid->hide();
}

void frmRep::Date1_LostFocus() {
  Date1->SetText(rt::ReformatDate(Date1->Text(), rt::DateFormat::DayFirst));
}

void frmRep::Date2_LostFocus() {
  Date2->SetText(rt::ReformatDate(Date2->Text(), rt::DateFormat::DayFirst));
}

void frmRep::Search1_Click() {
  const ReportKind* kind = ReportKindOf(OpList->Text());
  if (kind == nullptr) return;
  const std::size_t at = IndexOf(*kind);
  for (std::size_t i = 0; i < kKinds; ++i) grids_[i]->setVisible(i == at);

  const std::string from = Date1->Text();
  const std::string to = Date2->Text();
  const FarmKey key = ReadFarmKey();
  // A range end that is no date selects nothing the user could mean: say so, search nothing.
  for (forms::TextBox* box : {Date1, Date2}) {
    if (!rt::IsDate(box->Text())) {
      forms::MsgBox(kDateMessage, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle,
                    this);
      box->SetFocus();
      return;
    }
  }

  ReportSql = "select * from " + kind->table + key.WhereClause() + " and DateValue(" +
              kind->dateColumn + ") between DateValue(?) and DateValue(?)";
  sources_[at]->SetRecordSource(ReportSql, {db::Value(from), db::Value(to)});
  sources_[at]->Refresh();
  grids_[at]->Refresh();
}

void frmRep::Quit_Click() { Unload(); }

void frmRep::Form_Unload() { EndReport(); }

}  // namespace farmdb
