#pragma once
// The diagnosis and treatment operation form, twin of the protection form: the same fields and
// lists, its own rows in diagnosis_treatment_op_table.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmDIaTre : public OperationForm {
  Q_OBJECT
 public:
  explicit frmDIaTre(QWidget* parent = nullptr);

  forms::TextBox* Date1;
  forms::ComboBox* Disorder;
  forms::ComboBox* Material_Name;
  forms::TextBox* Material_Qty;
  forms::ComboBox* Unit;
  forms::ComboBox* Methode;
  forms::ComboBox* Tool;
  forms::ComboBox* Advisor;
  forms::MemoBox* Remark;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* Label3;
  forms::Label* Label2;
  forms::Label* Label7;
  forms::Label* Label10;
  forms::Label* Label8;
  forms::Label* Label9;
  forms::Label* Label6;

 private:
  void Date1_LostFocus();
  void Material_Qty_LostFocus();
};

}  // namespace farmdb
