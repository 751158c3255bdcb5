// Delete removes the farm's assessment row once the user confirms, and empties the boxes.
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmAss.h"
#include "platform/forms/msgbox.h"

namespace farmdb {

void frmAss::Delete_Click() {
  using forms::MsgButtons;
  using forms::MsgIcon;
  if (forms::MsgBox("هل تريد الغاء السجل", MsgButtons::YesNo, MsgIcon::None, kQuestionTitle) ==
      forms::MsgAnswer::No) {
    return;
  }
  AppDb->Execute("delete  * from soil_assessment_table" + ReadFarmKey().WhereClause());
  CleanFields();
  forms::MsgBox("تم حذف السجل ", MsgButtons::Ok, MsgIcon::Information, kNoticeTitle);
}

void frmAss::CleanFields() { boxes_.Clear(); }

}  // namespace farmdb
