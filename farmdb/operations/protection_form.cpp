/*
 * Builds the protection form's boxes with the oplayout row builders: the same rows, labels, lists
 * and columns, each declaration passed to Keep with its box and label members. The whole list then
 * goes to Build at once.
 */
#include "farmdb/operations/protection_form.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"

namespace farmdb {

// The product list and quantity box arrive as references to pointers, so a derived form passes its
// own members and control names. Every other box goes to a member declared on ProtectionForm
// itself.
void ProtectionForm::BuildBoxes(const std::string& productName, forms::ComboBox*& product,
                                const std::string& quantityName, forms::TextBox*& quantity) {
  // From the top, in the order the forms empty and write them.
  using namespace oplayout;
  // The quantity row and the unit row both take row 3. The unit's list and label are squeezed to
  // the left of the quantity box.
  Build({
      TextRow(0, "Date1", "date", "Label4", "التاريخ").Keep(Date1, Label4),
      ListRow(1, "Disorder", "disorder", "Label5", "اسم المرض", DisorderEntries())
          .Keep(Disorder, Label5),
      ListRow(2, productName, "material_name", "Label3", "اسم المادة", ProductEntries())
          .Keep(product, Label3),
      QuantityRow(3, quantityName, "material_qty", "Label2", "كمية المادة").Keep(quantity, Label2),
      UnitRow(3, "Unit", "unit", "Label7", "الوحدة", ProductUnitEntries()).Keep(Unit, Label7),
      ListRow(4, "Methode", "method_of_application", "Label10", "الطريقة",
              ProtectionMethodEntries())
          .Keep(Methode, Label10),
      ListRow(5, "Tool", "tool", "Label8", "الاداة", ProtectionToolEntries()).Keep(Tool, Label8),
      ListRow(6, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries())
          .Keep(Advisor, Label9),
      RemarkRow(7, "Remark", "remark", "Label6", "ملاحظات").Keep(Remark, Label6),
  });
}

}  // namespace farmdb
