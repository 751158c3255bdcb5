#include "farmdb/operations/frmHarv.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

frmHarv::frmHarv(QWidget* parent) : OperationForm(OperationKindOfForm("frmHarv"), parent) {
  using namespace oplayout;
  // From the top, in the order the form empties and writes them. Three of the lists have no
  // entries: the user types their text.
  Build({
      TextRow(0, "Date1", "date", "Label4", "التاريخ").Keep(Date1, Label4),
      ListRow(1, "Rank", "rank", "Label5", "الدرجة", {"أولى", "ثانية", "تصدير"}).Keep(Rank, Label5),
      QuantityRow(2, "Qty", "qty", "Label2", "الكمية ").Keep(Qty, Label2),
      UnitRow(2, "Unit", "unit", "Label7", "الوحدة").Keep(Unit, Label7),
      ListRow(3, "Methode", "method_of_application", "Label10", "الطريقة").Keep(Methode, Label10),
      ListRow(4, "Tool", "tool", "Label8", "الاداة").Keep(Tool, Label8),
      ListRow(5, "Advisor", "advisor", "Label9", "مصدر العملية", AdvisorEntries())
          .Keep(Advisor, Label9),
      RemarkRow(6, "Remark", "remark", "Label6", "ملاحظات").Keep(Remark, Label6),
  });
  On(Date1, &forms::TextBox::LostFocus, this, &frmHarv::Date1_LostFocus);
  On(Qty, &forms::TextBox::LostFocus, this, &frmHarv::Qty_LostFocus);
}

void frmHarv::Date1_LostFocus() { DateBoxLeft(*Date1); }

void frmHarv::Qty_LostFocus() { QuantityBoxLeft(*Qty); }

}  // namespace farmdb
