#pragma once
// The protection operation form: treatments against a disease, a pest, a nutrient deficiency or
// salt damage, in protection_op_table.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmProtec : public OperationForm {
  Q_OBJECT
 public:
  explicit frmProtec(QWidget* parent = nullptr);

  forms::TextBox* Date1;
  forms::ComboBox* Disorder;
  forms::ComboBox* MaterialName;
  forms::TextBox* MaterialQty;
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
  void MaterialQty_LostFocus();
};

}  // namespace farmdb
