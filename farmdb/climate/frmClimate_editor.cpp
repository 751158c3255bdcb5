// The cell editor: laid over the clicked cell, it writes what the user types into the cell.
#include <cmath>

#include "farmdb/climate/climate_values.h"
#include "farmdb/climate/frmClimate.h"
#include "farmdb/climate/grid_columns.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/twips.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

// A control's place within its container, in twips.
int TopOf(const QWidget* control) { return forms::TwipsOf(control->y()); }
int LeftOf(const QWidget* control) { return forms::TwipsOf(control->x()); }

}  // namespace

void frmClimate::MSFlexGrid2_Click() {
  EditCol = static_cast<std::int16_t>(MSFlexGrid2->Col());
  EditRow = static_cast<std::int16_t>(MSFlexGrid2->Row());
  const int n = MSFlexGrid2->Col();
  if (n < 1 || n > 9) return;

  const int top = TopOf(MSFlexGrid2) + MSFlexGrid2->CellTop() + TopOf(Frame1);
  const double left = LeftOf(MSFlexGrid2) + MSFlexGrid2->ColPos(n) +
                      MSFlexGrid2->CellWidth() / GridColumnOf(n).divisor;
  Text1->setGeometry(
      forms::TwipsRect(static_cast<int>(std::lround(left)), top, MSFlexGrid2->CellWidth(), 280));
  Text1->setVisible(true);
  Text1->raise();
  // A text other than the editor's runs Text1_Change at once.
  Text1->SetText(MSFlexGrid2->TextMatrix(EditRow, n));
}

void frmClimate::Text1_Change() {
  const std::string text = Text1->Text();
  if (text.empty()) return;  // the cell keeps its text
  if (rt::IsNumeric(text)) {
    MSFlexGrid2->SetTextMatrix(MSFlexGrid2->Row(), MSFlexGrid2->Col(),
                               rt::NumberText(rt::Val(text)));
  } else {
    ShowError(kLettersError);
  }
}

void frmClimate::Text1_LostFocus() { Text1->setVisible(false); }

}  // namespace farmdb
