#pragma once
// The protection form and its twin, the diagnosis and treatment form: the same fields, labels,
// lists and columns, each in its own table; only the names of the product and quantity boxes
// differ.
#include <string>

#include "farmdb/operations/operation_form.h"
#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class ProtectionForm : public OperationForm {
  Q_OBJECT
 public:
  forms::TextBox* Date1;
  forms::ComboBox* Disorder;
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

 protected:
  using OperationForm::OperationForm;
  // Builds the boxes, the product and quantity boxes under the form's own names and members.
  void BuildBoxes(const std::string& productName, forms::ComboBox*& product,
                  const std::string& quantityName, forms::TextBox*& quantity);
};

}  // namespace farmdb
