#pragma once
// The harvest operation form: the date, the grade of the crop, the quantity with its unit, the
// method and tool, the source of the operation and a remark, in harvest_op_table.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmHarv : public OperationForm {
  Q_OBJECT
 public:
  explicit frmHarv(QWidget* parent = nullptr);

  forms::TextBox* Date1;
  forms::ComboBox* Rank;
  forms::TextBox* Qty;
  forms::ComboBox* Unit;
  forms::ComboBox* Methode;
  forms::ComboBox* Tool;
  forms::ComboBox* Advisor;
  forms::MemoBox* Remark;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* Label2;
  forms::Label* Label7;
  forms::Label* Label10;
  forms::Label* Label8;
  forms::Label* Label9;
  forms::Label* Label6;

 private:
  void Date1_LostFocus();
  void Qty_LostFocus();
};

}  // namespace farmdb
