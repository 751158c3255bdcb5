#include "farmdb/operations/frmHarv.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {
namespace {

// From the top, in the order the form empties and writes them. Three of the lists have no
// entries: the user types their text.
std::vector<forms::BoxDecl> HarvestBoxes() {
  using namespace oplayout;
  return {
      Text(0, "Date1", "date", "Label4", "التاريخ"),
      List(1, "Rank", "rank", "Label5", "الدرجة", {"أولى", "ثانية", "تصدير"}),
      Quantity(2, "Qty", "qty", "Label2", "الكمية "),
      Unit(2, "Unit", "unit", "Label7", "الوحدة"),
      List(3, "Methode", "method_of_application", "Label10", "الطريقة"),
      List(4, "Tool", "tool", "Label8", "الاداة"),
      List(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries()),
      Remark(6, "Remark", "remark", "Label6", "ملاحظات"),
  };
}

}  // namespace

frmHarv::frmHarv(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmHarv"), HarvestBoxes(), parent) {
  Date1 = Boxes().TextBoxOf("Date1");
  Rank = Boxes().ListOf("Rank");
  Qty = Boxes().TextBoxOf("Qty");
  Unit = Boxes().ListOf("Unit");
  Methode = Boxes().ListOf("Methode");
  Tool = Boxes().ListOf("Tool");
  Advisor = Boxes().ListOf("Advisor");
  Remark = Boxes().MemoOf("Remark");
  Label4 = Boxes().LabelOf("Date1");
  Label5 = Boxes().LabelOf("Rank");
  Label2 = Boxes().LabelOf("Qty");
  Label7 = Boxes().LabelOf("Unit");
  Label10 = Boxes().LabelOf("Methode");
  Label8 = Boxes().LabelOf("Tool");
  Label9 = Boxes().LabelOf("Advisor");
  Label6 = Boxes().LabelOf("Remark");
  On(Date1, &forms::TextBox::LostFocus, this, &frmHarv::Date1_LostFocus);
  On(Qty, &forms::TextBox::LostFocus, this, &frmHarv::Qty_LostFocus);
}

void frmHarv::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmHarv::Qty_LostFocus() { QuantityBoxLeft(*Qty); }

}  // namespace farmdb
