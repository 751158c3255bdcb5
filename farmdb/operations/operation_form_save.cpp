// The operation form's Save: the boxes stored as the farm's new row of the form's table, with
// the next id of the farm, after the same-date question.
#include <cstdint>

#include "farmdb/operations/operation_form.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/db/recordset.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace farmdb {

void OperationForm::Save_Click() {
  const FarmKey key = ReadFarmKey();
  const std::string& table = kind_.table;

  // 1. The new id: the farm's largest id in the table plus 1, 1 for its first row.
  const std::optional<std::int16_t> newId = NextOperationId(table, kind_.idColumn, key);
  if (!newId) {
    Refuse(kIdsExhausted);
    return;
  }

  // 2. The same-date question, for a date text that is a date (the boxes are tested first).
  if (RowRefused()) return;
  const std::string dateText = boxes_.Text(kind_.dateBox);
  {
    auto sameDate =
        AppDb->OpenRecordset("select * from " + table + key.WhereClause() + " and DateValue(" +
                                 kind_.dateColumn + ") = DateValue(?)",
                             {db::Value(dateText)});
    const bool found = !sameDate->Eof();
    sameDate->Close();
    if (found && forms::MsgBox(kSameDateQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::None,
                               kind_.sameDateTitle, this) != forms::MsgAnswer::Yes) {
      return;
    }
  }

  // 3. The new row: the farm key, the id, then the form's columns in the form's order.
  auto rows = AppDb->OpenRecordset(table);
  rows->AddNew();
  rows->SetField("gid", key.gid);
  rows->SetField("did", key.did);
  rows->SetField("fid", key.fid);
  rows->SetField(kind_.idColumn, *newId);
  boxes_.Write(*rows);
  rows->Update();
  rows->Close();

  // 4. and 5. The notice, then the farm's last row shown.
  Tell(kind_.saveNotice);
  Data1->Refresh();
  Last_Click();
}

bool OperationForm::RowRefused() {
  // A date that is no date could never be found by a report's search; a quantity beyond the
  // range of a double would be stored as an infinity.
  if (!rt::IsDate(boxes_.Text(kind_.dateBox))) {
    Refuse(kind_.dateMessage);
    return true;
  }
  if (!rt::ValFits(boxes_.Text(kind_.quantityBox))) {
    Refuse(kind_.quantityMessage);
    return true;
  }
  return false;
}

}  // namespace farmdb
