#include "farmdb/operations/frmIrr.h"

#include "farmdb/operations/operation_layout.h"
#include "farmdb/operations/operation_lists.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {
namespace {

// In the order the form empties and writes them; the rows place them from the top.
std::vector<forms::BoxDecl> IrrigationBoxes() {
  using namespace oplayout;
  return {
      List(2, "AdvisorCombo", "advisor", "Label5", "مصدر العملية", AdvisorEntries()),
      Unit(1, "UnitCombo", "unit", "Label3", "الوحدة", {"لتر", "متر مكعب"}),
      Text(0, "DateM", "date1", "Label4", "التاريخ"),
      Quantity(1, "water_qty", "water_qty", "Label2", "كمية المياه"),
      Remark(3, "Remark1", "remark1", "Label6", "ملاحظات"),
  };
}

}  // namespace

frmIrr::frmIrr(QWidget* parent)
    : OperationForm(OperationKindOfForm("frmIrr"), IrrigationBoxes(), parent) {
  DateM = Boxes().TextBoxOf("DateM");
  water_qty = Boxes().TextBoxOf("water_qty");
  UnitCombo = Boxes().ListOf("UnitCombo");
  AdvisorCombo = Boxes().ListOf("AdvisorCombo");
  Remark1 = Boxes().MemoOf("Remark1");
  Label4 = Boxes().LabelOf("DateM");
  Label2 = Boxes().LabelOf("water_qty");
  Label3 = Boxes().LabelOf("UnitCombo");
  Label5 = Boxes().LabelOf("AdvisorCombo");
  Label6 = Boxes().LabelOf("Remark1");
  On(DateM, &forms::TextBox::LostFocus, this, &frmIrr::DateM_LostFocus);
  On(water_qty, &forms::TextBox::LostFocus, this, &frmIrr::water_qty_LostFocus);
}

void frmIrr::DateM_LostFocus() { DateBoxLeft(*DateM); }

void frmIrr::water_qty_LostFocus() { QuantityBoxLeft(*water_qty); }

}  // namespace farmdb
