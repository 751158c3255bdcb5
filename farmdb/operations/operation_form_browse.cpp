// The operation form's load, its four moving buttons, its new-entry and quit buttons, and the
// leave checks of its date and quantity boxes.
#include <QTimer>

#include "farmdb/operations/operation_form.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/handlers.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/textbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace farmdb {

void OperationForm::Form_Load() {
  Guarded([this] {
    // The farm's rows, in the order of their ids.
    const FarmKey key = ReadFarmKey();
    Data1->SetDatabase(AppDb);
    Data1->Requery("select * from " + kind_.table + key.WhereClause() + " order by " +
                   kind_.idColumn);
    Data1->Recordset()->FindFirst(key.Criterion());
  })();
  // The form opens on its new-entry button: no box is left, and so checked, before the user
  // has been in it.
  NewRec->setFocus();
}

void OperationForm::First_Click() {
  if (Data1->Recordset() != nullptr) Data1->Recordset()->FindFirst(ReadFarmKey().Criterion());
}

void OperationForm::Last_Click() {
  if (Data1->Recordset() != nullptr) Data1->Recordset()->FindLast(ReadFarmKey().Criterion());
}

void OperationForm::Next_Click() {
  // On the last row nothing is found and the same row stays shown.
  if (Data1->Recordset() != nullptr) Data1->Recordset()->FindNext(ReadFarmKey().Criterion());
}

void OperationForm::Previous_Click() {
  if (Data1->Recordset() != nullptr) {
    Data1->Recordset()->FindPrevious(ReadFarmKey().Criterion());
  }
}

void OperationForm::NewRec_Click() {
  // Empties the boxes only: nothing is read or written, and Data1 stays on its row.
  boxes_.Clear();
}

void OperationForm::Quit_Click() { Unload(); }

void OperationForm::DateBoxLeft(forms::TextBox& box) {
  box.SetText(rt::ReformatDate(box.Text(), rt::DateFormat::DayFirst));
  // A box is tested when the user moves on to another control of the form, not when a
  // message box (another box's refusal) or another window takes the focus.
  if (!kind_.leaveChecks || !forms::FocusStaysIn(this)) return;
  if (!rt::IsDate(box.Text())) {
    Refuse(kind_.dateMessage);
    box.SetText("");
    RefusedOnLeave();
  }
}

void OperationForm::QuantityBoxLeft(forms::TextBox& box) {
  if (!kind_.leaveChecks || !forms::FocusStaysIn(this)) return;
  if (!rt::IsNumeric(box.Text())) {
    Refuse(kind_.quantityMessage);
    box.SetText("");
    RefusedOnLeave();
  }
}

void OperationForm::RefusedOnLeave() {
  // A press on a button delivered right after this message is the one that took the focus;
  // anything later is a new action.
  refusedOnLeave_ = true;
  QTimer::singleShot(0, this, [this] { refusedOnLeave_ = false; });
}

std::optional<double> OperationForm::ShownId() const {
  const db::Recordset* rows = Data1->Recordset();
  if (rows == nullptr || rows->Eof() || rows->Bof()) return std::nullopt;
  return rows->Field(kind_.idColumn).AsNumber();
}

void OperationForm::Tell(const Notice& notice) {
  forms::MsgBox(notice.text, forms::MsgButtons::Ok, notice.icon, notice.title, this);
}

void OperationForm::Refuse(const std::string& text) {
  forms::MsgBox(text, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
}

}  // namespace farmdb
