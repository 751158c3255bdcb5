// The report form's load, its date boxes, the search and closing.
#include <QScrollBar>
#include <QTableView>

#include "farmdb/operations/frmRep.h"
#include "farmdb/operations/operation_id.h"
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
// as a row saved by the operation forms does; with no id left the row is refused.
void FillNewOperation(const ReportKind& kind, db::Recordset& row) {
  const FarmKey key = ReadFarmKey();
  const std::optional<std::int16_t> id = NextOperationId(kind.table, kind.idColumn, key);
  if (!id) throw db::DbError(kIdsExhausted);
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("fid", key.fid);
  row.SetField(kind.idColumn, *id);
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
  ShowFromTheDate(*grids_[at]);
}

void frmRep::ShowFromTheDate(forms::BoundGrid& grid) {
  // The date is the last column, at the far left: the grid shows the columns from it on, and
  // the user scrolls for the rest.
  QTableView* view = grid.View();
  view->doItemsLayout();
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
}

void frmRep::Quit_Click() { Unload(); }

void frmRep::Form_Unload() { EndReport(); }

}  // namespace farmdb
