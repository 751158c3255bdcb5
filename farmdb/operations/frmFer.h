#pragma once
// The fertilization operation form: the date, the fertilizer with its quantity and unit, the
// method and tool, the source of the operation and a remark, in fertilization_op_table. Its
// date box is only re-formatted when left and its quantity box is not tested.
#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmFer : public OperationForm {
  Q_OBJECT
 public:
  explicit frmFer(QWidget* parent = nullptr);

  forms::TextBox* Date1;
  forms::ComboBox* FertName;
  forms::TextBox* FerQty;
  forms::ComboBox* Unit;
  forms::ComboBox* Method;
  forms::ComboBox* Tool;
  forms::ComboBox* Advisor;
  forms::MemoBox* Remark;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* Label2;
  forms::Label* Label3;
  forms::Label* Label7;
  forms::Label* Label8;
  forms::Label* Label9;
  forms::Label* Label6;

 private:
  void Date1_LostFocus();
};

}  // namespace farmdb
