#include "farmdb/operations/frmFer.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

frmFer::frmFer(QWidget* parent) : OperationForm(OperationKindOfForm("frmFer"), parent) {
  using namespace oplayout;
  // In the order the form empties and writes them; the rows place them from the top. Four of
  // the lists have no entries: the user types their text.
  Build({
      ListRow(1, "FertName", "fertilizer_name", "Label5", "اسم السماد").Keep(FertName, Label5),
      ListRow(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries())
          .Keep(Advisor, Label9),
      UnitRow(2, "Unit", "unit", "Label3", "الوحدة").Keep(Unit, Label3),
      TextRow(0, "Date1", "date", "Label4", "التاريخ").Keep(Date1, Label4),
      QuantityRow(2, "FerQty", "fertilizer_qty", "Label2", "كمية السماد").Keep(FerQty, Label2),
      ListRow(3, "Method", "methode_of_application", "Label7", "الطريقة").Keep(Method, Label7),
      ListRow(4, "Tool", "tool", "Label8", "الاداة").Keep(Tool, Label8),
      RemarkRow(6, "Remark", "remark", "Label6", "ملاحظات").Keep(Remark, Label6),
  });
  On(Date1, &forms::TextBox::LostFocus, this, &frmFer::Date1_LostFocus);
}

// Re-formats the date only: a text that is no date stays as it is.
void frmFer::Date1_LostFocus() { DateBoxLeft(*Date1); }

}  // namespace farmdb
