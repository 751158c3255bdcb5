/*
 * Lays out the irrigation form's rows through the shared operation layout. It hooks its date and
 * water quantity boxes to the shared checks that run on leaving them.
 */
#include "farmdb/operations/frmIrr.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

// The rows are listed in write order, not screen order. On screen, the date is row 0, the quantity
// and unit share row 1, the advisor is row 2 and the remark row 3. Its date and remark columns are
// date1 and remark1.
frmIrr::frmIrr(QWidget* parent) : OperationForm(OperationKindOfForm("frmIrr"), parent) {
  using namespace oplayout;
  // In the order the form empties and writes them; the rows place them from the top.
  Build({
      ListRow(2, "AdvisorCombo", "advisor", "Label5", "مصدر العملية", AdvisorEntries())
          .Keep(AdvisorCombo, Label5),
      UnitRow(1, "UnitCombo", "unit", "Label3", "الوحدة", {"لتر", "متر مكعب"})
          .Keep(UnitCombo, Label3),
      TextRow(0, "DateM", "date1", "Label4", "التاريخ").Keep(DateM, Label4),
      QuantityRow(1, "water_qty", "water_qty", "Label2", "كمية المياه").Keep(water_qty, Label2),
      RemarkRow(3, "Remark1", "remark1", "Label6", "ملاحظات").Keep(Remark1, Label6),
  });
  // This is connected after Build, which sets DateM and water_qty through Keep.
  On(DateM, &forms::TextBox::LostFocus, this, &frmIrr::DateM_LostFocus);
  On(water_qty, &forms::TextBox::LostFocus, this, &frmIrr::water_qty_LostFocus);
}

void frmIrr::DateM_LostFocus() { DateBoxLeft(*DateM); }

void frmIrr::water_qty_LostFocus() { QuantityBoxLeft(*water_qty); }

}  // namespace farmdb
