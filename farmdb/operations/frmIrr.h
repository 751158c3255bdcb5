#pragma once
// The irrigation operation form: the date, the quantity of water with its unit, the source of
// the operation and a remark, in irrigation_op_table.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmIrr : public OperationForm {
  Q_OBJECT
 public:
  explicit frmIrr(QWidget* parent = nullptr);

  forms::TextBox* DateM;
  forms::TextBox* water_qty;
  forms::ComboBox* UnitCombo;
  forms::ComboBox* AdvisorCombo;
  forms::MemoBox* Remark1;
  forms::Label* Label4;
  forms::Label* Label2;
  forms::Label* Label3;
  forms::Label* Label5;
  forms::Label* Label6;

 private:
  void DateM_LostFocus();
  void water_qty_LostFocus();
};

}  // namespace farmdb
