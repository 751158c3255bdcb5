/*
 * Lays out the caring form's seven rows through the shared operation layout. It then hooks the
 * date and quantity boxes to the shared checks that run when they lose focus.
 */
#include "farmdb/operations/frmCare.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

// Each row's first argument is its place from the top (0 to 6). Keep stores the made box and label
// into the members, which are therefore set only after Build returns. The material list's single
// entry is quoted inside its text.
frmCare::frmCare(QWidget* parent) : OperationForm(OperationKindOfForm("frmCare"), parent) {
  using namespace oplayout;
  // From the top, in the order the form empties and writes them.
  Build({
      TextRow(0, "Date1", "date", "Label4", "التاريخ").Keep(Date1, Label4),
      ListRow(1, "OpName", "op_name", "Label5", "اسم العملية", CaringTaskEntries())
          .Keep(OpName, Label5),
      ListRow(2, "Material_name", "material_name", "Label3", "اسم المادة", {"'لا توجد مادة'"})
          .Keep(Material_name, Label3),
      QuantityRow(3, "Material_Qty", "material_qty", "Label2", "كمية المادة")
          .Keep(Material_Qty, Label2),
      ListRow(4, "Methode", "method_of_application", "Label10", "الطريقة",
              {"الرش الكيماوى", "الرش السمادى", "نصيحة", "معاملة التربة", "الدهان"})
          .Keep(Methode, Label10),
      ListRow(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries())
          .Keep(Advisor, Label9),
      RemarkRow(6, "Remark", "remark", "Label6", "ملاحظات").Keep(Remark, Label6),
  });
  // This is connected after Build, since Date1 and Material_Qty are null until Keep fills them.
  On(Date1, &forms::TextBox::LostFocus, this, &frmCare::Date1_LostFocus);
  On(Material_Qty, &forms::TextBox::LostFocus, this, &frmCare::Material_Qty_LostFocus);
}

void frmCare::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmCare::Material_Qty_LostFocus() { QuantityBoxLeft(*Material_Qty); }

}  // namespace farmdb
