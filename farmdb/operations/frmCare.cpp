#include "farmdb/operations/frmCare.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {
namespace {

// From the top, in the order the form empties and writes them.
std::vector<forms::BoxDecl> CaringBoxes() {
  using namespace oplayout;
  return {
      Text(0, "Date1", "date", "Label4", "التاريخ"),
      List(1, "OpName", "op_name", "Label5", "اسم العملية", CaringTaskEntries()),
      List(2, "Material_name", "material_name", "Label3", "اسم المادة", {"'لا توجد مادة'"}),
      Quantity(3, "Material_Qty", "material_qty", "Label2", "كمية المادة"),
      List(4, "Methode", "method_of_application", "Label10", "الطريقة",
           {"الرش الكيماوى", "الرش السمادى", "نصيحة", "معاملة التربة", "الدهان"}),
      List(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries()),
      Remark(6, "Remark", "remark", "Label6", "ملاحظات"),
  };
}

}  // namespace

frmCare::frmCare(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmCare"), CaringBoxes(), parent) {
  Date1 = Boxes().TextBoxOf("Date1");
  OpName = Boxes().ListOf("OpName");
  Material_name = Boxes().ListOf("Material_name");
  Material_Qty = Boxes().TextBoxOf("Material_Qty");
  Methode = Boxes().ListOf("Methode");
  Advisor = Boxes().ListOf("Advisor");
  Remark = Boxes().MemoOf("Remark");
  Label4 = Boxes().LabelOf("Date1");
  Label5 = Boxes().LabelOf("OpName");
  Label3 = Boxes().LabelOf("Material_name");
  Label2 = Boxes().LabelOf("Material_Qty");
  Label10 = Boxes().LabelOf("Methode");
  Label9 = Boxes().LabelOf("Advisor");
  Label6 = Boxes().LabelOf("Remark");
  On(Date1, &forms::TextBox::LostFocus, this, &frmCare::Date1_LostFocus);
  On(Material_Qty, &forms::TextBox::LostFocus, this, &frmCare::Material_Qty_LostFocus);
}

void frmCare::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmCare::Material_Qty_LostFocus() { QuantityBoxLeft(*Material_Qty); }

}  // namespace farmdb
