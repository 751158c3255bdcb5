#pragma once
// The caring operation form: the date, the task, the material with its quantity, the method,
// the source of the operation and a remark, in caring_op_table. The form has no unit and no
// tool box: those two columns of its rows are left unwritten.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmCare : public OperationForm {
  Q_OBJECT
 public:
  explicit frmCare(QWidget* parent = nullptr);

  forms::TextBox* Date1;
  forms::ComboBox* OpName;
  forms::ComboBox* Material_name;
  forms::TextBox* Material_Qty;
  forms::ComboBox* Methode;
  forms::ComboBox* Advisor;
  forms::MemoBox* Remark;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* Label3;
  forms::Label* Label2;
  forms::Label* Label10;
  forms::Label* Label9;
  forms::Label* Label6;

 private:
  void Date1_LostFocus();
  void Material_Qty_LostFocus();
};

}  // namespace farmdb
