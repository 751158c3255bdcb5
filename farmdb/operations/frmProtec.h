#pragma once
// The protection operation form: treatments against a disease, a pest, a nutrient deficiency or
// salt damage, in protection_op_table.
#include "farmdb/operations/protection_form.h"

namespace farmdb {

class frmProtec : public ProtectionForm {
  Q_OBJECT
 public:
  explicit frmProtec(QWidget* parent = nullptr);

  forms::ComboBox* MaterialName;
  forms::TextBox* MaterialQty;

 private:
  void Date1_LostFocus();
  void MaterialQty_LostFocus();
};

}  // namespace farmdb
