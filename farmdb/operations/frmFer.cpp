#include "farmdb/operations/frmFer.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {
namespace {

// In the order the form empties and writes them; the rows place them from the top. Four of
// the lists have no entries: the user types their text.
std::vector<forms::BoxDecl> FertilizationBoxes() {
  using namespace oplayout;
  return {
      List(1, "FertName", "fertilizer_name", "Label5", "اسم السماد"),
      List(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries()),
      Unit(2, "Unit", "unit", "Label3", "الوحدة"),
      Text(0, "Date1", "date", "Label4", "التاريخ"),
      Quantity(2, "FerQty", "fertilizer_qty", "Label2", "كمية السماد"),
      List(3, "Method", "methode_of_application", "Label7", "الطريقة"),
      List(4, "Tool", "tool", "Label8", "الاداة"),
      Remark(6, "Remark", "remark", "Label6", "ملاحظات"),
  };
}

}  // namespace

frmFer::frmFer(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmFer"), FertilizationBoxes(), parent) {
  Date1 = Boxes().TextBoxOf("Date1");
  FertName = Boxes().ListOf("FertName");
  FerQty = Boxes().TextBoxOf("FerQty");
  Unit = Boxes().ListOf("Unit");
  Method = Boxes().ListOf("Method");
  Tool = Boxes().ListOf("Tool");
  Advisor = Boxes().ListOf("Advisor");
  Remark = Boxes().MemoOf("Remark");
  Label4 = Boxes().LabelOf("Date1");
  Label5 = Boxes().LabelOf("FertName");
  Label2 = Boxes().LabelOf("FerQty");
  Label3 = Boxes().LabelOf("Unit");
  Label7 = Boxes().LabelOf("Method");
  Label8 = Boxes().LabelOf("Tool");
  Label9 = Boxes().LabelOf("Advisor");
  Label6 = Boxes().LabelOf("Remark");
  On(Date1, &forms::TextBox::LostFocus, this, &frmFer::Date1_LostFocus);
}

// Re-formats the date only: a text that is no date stays as it is.
void frmFer::Date1_LostFocus() { DateBoxLeft(*Date1); }

}  // namespace farmdb
