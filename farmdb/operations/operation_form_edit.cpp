// The operation form's Update and Delete of the shown row.
#include "farmdb/operations/operation_form.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/db/recordset.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/numbers.h"

namespace farmdb {

void OperationForm::Update_Click() {
  // 1. The shown row's id; with no row shown there is nothing to store over.
  const std::optional<double> id = ShownId();
  if (!id) {
    Refuse(kNoShownRow);
    return;
  }
  // The boxes are tested as Save tests them: no date that Save refuses is stored.
  if (RowRefused()) return;
  const FarmKey key = ReadFarmKey();
  const std::string n = rt::NumberText(*id);

  // 2. and 3. The row edited: the farm key, the same id, then the form's columns.
  auto rows =
      AppDb->OpenRecordset("select * from " + kind_.table + key.WhereClause() + kind_.idClause + n);
  if (rows->Eof()) {
    rows->Close();
    Refuse(kNoShownRow);
    return;
  }
  rows->Edit();
  rows->SetField("gid", key.gid);
  rows->SetField("did", key.did);
  rows->SetField("fid", key.fid);
  rows->SetField(kind_.idColumn, *id);
  boxes_.Write(*rows);
  rows->Update();
  rows->Close();

  // 4. The edited row shown again, then 5. the notice.
  Data1->Refresh();
  Data1->Recordset()->FindFirst(" " + key.Criterion() + kind_.idClause + n);
  Tell(kind_.updateNotice);
}

void OperationForm::Delete_Click() {
  // With no row shown there is nothing to delete, and nothing is asked.
  if (!ShownId()) {
    Refuse(kNoShownRow);
    return;
  }
  // 1. The question; No ends the action.
  if (forms::MsgBox(kDeleteQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::None,
                    kind_.deleteTitle, this) != forms::MsgAnswer::Yes) {
    return;
  }
  // 2. and 3. The shown row deleted.
  const std::optional<double> id = ShownId();
  if (!id) return;
  const FarmKey key = ReadFarmKey();
  AppDb->Execute("delete from " + kind_.table + key.WhereClause() + kind_.idClause +
                 rt::NumberText(*id));
  // 4. The notice, then 5. the farm's first remaining row shown.
  Tell(kind_.deleteNotice);
  Data1->Refresh();
}

}  // namespace farmdb
