// Deleting the farm's soil and water rows, both together, and emptying the boxes.
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmSW.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace farmdb {

void frmSW::Delete_Click() {
  if (AskQuestion("هل تريد الغاء السجل ?") == kAnswerNo) return;
  const FarmKey key = ReadFarmKey();
  {
    db::Transaction both(*AppDb);
    AppDb->Execute("delete * from soil_table" + key.WhereClause());
    AppDb->Execute("delete * from water_table" + key.WhereClause());
    both.Commit();
  }
  CleanFields();
  ShowError(" حذف السجل من جدولى التربة  و المياه");
}

void frmSW::CleanFields() {
  // In this order; the typing checks pass the empty text silently.
  texture->SetText("");
  for (forms::TextBox* box : {ph, ec, eciw, water_table_level, fc, pwp, sp, sbd}) {
    box->SetText("");
  }
}

}  // namespace farmdb
