#include "farmdb/operations/frmProtec.h"

#include "farmdb/operations/protection_boxes.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

frmProtec::frmProtec(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmProtec"),
                    ProtectionBoxes("MaterialName", "MaterialQty"), parent) {
  Date1 = Boxes().TextBoxOf("Date1");
  Disorder = Boxes().ListOf("Disorder");
  MaterialName = Boxes().ListOf("MaterialName");
  MaterialQty = Boxes().TextBoxOf("MaterialQty");
  Unit = Boxes().ListOf("Unit");
  Methode = Boxes().ListOf("Methode");
  Tool = Boxes().ListOf("Tool");
  Advisor = Boxes().ListOf("Advisor");
  Remark = Boxes().MemoOf("Remark");
  Label4 = Boxes().LabelOf("Date1");
  Label5 = Boxes().LabelOf("Disorder");
  Label3 = Boxes().LabelOf("MaterialName");
  Label2 = Boxes().LabelOf("MaterialQty");
  Label7 = Boxes().LabelOf("Unit");
  Label10 = Boxes().LabelOf("Methode");
  Label8 = Boxes().LabelOf("Tool");
  Label9 = Boxes().LabelOf("Advisor");
  Label6 = Boxes().LabelOf("Remark");
  On(Date1, &forms::TextBox::LostFocus, this, &frmProtec::Date1_LostFocus);
  On(MaterialQty, &forms::TextBox::LostFocus, this, &frmProtec::MaterialQty_LostFocus);
}

void frmProtec::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmProtec::MaterialQty_LostFocus() { QuantityBoxLeft(*MaterialQty); }

}  // namespace farmdb
