#include "farmdb/operations/frmDIaTre.h"

#include "farmdb/operations/protection_boxes.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

frmDIaTre::frmDIaTre(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmDIaTre"),
                    ProtectionBoxes("Material_Name", "Material_Qty"), parent) {
  Date1 = Boxes().TextBoxOf("Date1");
  Disorder = Boxes().ListOf("Disorder");
  Material_Name = Boxes().ListOf("Material_Name");
  Material_Qty = Boxes().TextBoxOf("Material_Qty");
  Unit = Boxes().ListOf("Unit");
  Methode = Boxes().ListOf("Methode");
  Tool = Boxes().ListOf("Tool");
  Advisor = Boxes().ListOf("Advisor");
  Remark = Boxes().MemoOf("Remark");
  Label4 = Boxes().LabelOf("Date1");
  Label5 = Boxes().LabelOf("Disorder");
  Label3 = Boxes().LabelOf("Material_Name");
  Label2 = Boxes().LabelOf("Material_Qty");
  Label7 = Boxes().LabelOf("Unit");
  Label10 = Boxes().LabelOf("Methode");
  Label8 = Boxes().LabelOf("Tool");
  Label9 = Boxes().LabelOf("Advisor");
  Label6 = Boxes().LabelOf("Remark");
  On(Date1, &forms::TextBox::LostFocus, this, &frmDIaTre::Date1_LostFocus);
  On(Material_Qty, &forms::TextBox::LostFocus, this, &frmDIaTre::Material_Qty_LostFocus);
}

void frmDIaTre::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmDIaTre::Material_Qty_LostFocus() { QuantityBoxLeft(*Material_Qty); }

}  // namespace farmdb
