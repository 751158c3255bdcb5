#pragma once
// The diagnosis and treatment operation form, twin of the protection form: the same fields and
// lists, its own rows in diagnosis_treatment_op_table.
#include "farmdb/operations/protection_form.h"

namespace farmdb {

class frmDIaTre : public ProtectionForm {
  Q_OBJECT
 public:
  explicit frmDIaTre(QWidget* parent = nullptr);

  forms::ComboBox* Material_Name;
  forms::TextBox* Material_Qty;

 private:
  void Date1_LostFocus();
  void Material_Qty_LostFocus();
};

}  // namespace farmdb
