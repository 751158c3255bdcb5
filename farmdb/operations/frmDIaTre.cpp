/*
 * Sets up the diagnosis and treatment form through ProtectionForm, naming its material boxes and
 * hooking its date and quantity checks.
 */
#include "farmdb/operations/frmDIaTre.h"

#include "farmdb/shell/handlers.h"

namespace farmdb {

frmDIaTre::frmDIaTre(QWidget* parent) : ProtectionForm(OperationKindOfForm("frmDIaTre"), parent) {
  // BuildBoxes fills Material_Name and Material_Qty, so On runs after it.
  BuildBoxes("Material_Name", Material_Name, "Material_Qty", Material_Qty);
  On(Date1, &forms::TextBox::LostFocus, this, &frmDIaTre::Date1_LostFocus);
  On(Material_Qty, &forms::TextBox::LostFocus, this, &frmDIaTre::Material_Qty_LostFocus);
}

void frmDIaTre::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmDIaTre::Material_Qty_LostFocus() { QuantityBoxLeft(*Material_Qty); }

}  // namespace farmdb
