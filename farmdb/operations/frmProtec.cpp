/*
 * Sets up the protection form through ProtectionForm under its own box names, and hooks its date
 * and quantity checks.
 */
#include "farmdb/operations/frmProtec.h"

#include "farmdb/shell/handlers.h"

namespace farmdb {

frmProtec::frmProtec(QWidget* parent) : ProtectionForm(OperationKindOfForm("frmProtec"), parent) {
  // The boxes are named MaterialName and MaterialQty here, unlike the underscored names of
  // frmDIaTre.
  BuildBoxes("MaterialName", MaterialName, "MaterialQty", MaterialQty);
  On(Date1, &forms::TextBox::LostFocus, this, &frmProtec::Date1_LostFocus);
  On(MaterialQty, &forms::TextBox::LostFocus, this, &frmProtec::MaterialQty_LostFocus);
}

void frmProtec::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmProtec::MaterialQty_LostFocus() { QuantityBoxLeft(*MaterialQty); }

}  // namespace farmdb
