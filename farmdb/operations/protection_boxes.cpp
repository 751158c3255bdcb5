/*
 * Declares the nine boxes shared by the protection and the diagnosis and treatment forms, on rows
 * 0 to 7 from the top. The caller names the product list and quantity box controls, while their
 * columns stay material_name and material_qty.
 */
#include "farmdb/operations/protection_boxes.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"

namespace farmdb {

std::vector<forms::BoxDecl> ProtectionBoxes(const std::string& materialName,
                                            const std::string& materialQty) {
  // From the top, in the order the forms empty and write them.
  using namespace oplayout;
  // The quantity and the unit both use row 3, which puts nine boxes on eight rows.
  return {
      Text(0, "Date1", "date", "Label4", "التاريخ"),
      List(1, "Disorder", "disorder", "Label5", "اسم المرض", DisorderEntries()),
      List(2, materialName, "material_name", "Label3", "اسم المادة", ProductEntries()),
      Quantity(3, materialQty, "material_qty", "Label2", "كمية المادة"),
      Unit(3, "Unit", "unit", "Label7", "الوحدة", ProductUnitEntries()),
      List(4, "Methode", "method_of_application", "Label10", "الطريقة", ProtectionMethodEntries()),
      List(5, "Tool", "tool", "Label8", "الاداة", ProtectionToolEntries()),
      List(6, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries()),
      Remark(7, "Remark", "remark", "Label6", "ملاحظات"),
  };
}

}  // namespace farmdb
