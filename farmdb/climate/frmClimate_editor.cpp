// The cell editor: laid over the clicked cell, it writes what the user types into that cell and
// follows it when the grid scrolls.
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

  PlaceEditor();
  Text1->setVisible(true);
  Text1->raise();
  // A text other than the editor's runs Text1_Change at once.
  Text1->SetText(MSFlexGrid2->TextMatrix(EditRow, n));
}

void frmClimate::PlaceEditor() {
  // On the cell's row; to the right of its column's left edge by the cell's width divided by
  // the column's divisor.
  const int top = TopOf(MSFlexGrid2) + MSFlexGrid2->RowPos(EditRow) + TopOf(Frame1);
  const int width = MSFlexGrid2->ColWidth(EditCol);
  const double left = LeftOf(MSFlexGrid2) + MSFlexGrid2->ColPos(EditCol) +
                      width / GridColumnOf(EditCol).divisor;
  Text1->setGeometry(forms::TwipsRect(static_cast<int>(std::lround(left)), top, width, 280));
}

void frmClimate::MSFlexGrid2_Scroll() {
  // The editor goes with its cell, and out of sight with it.
  if (Text1->isHidden()) return;
  if (MSFlexGrid2->CellInView(EditRow, EditCol)) {
    PlaceEditor();
  } else {
    Text1->setVisible(false);
  }
}

void frmClimate::Text1_Change() {
  const std::string text = Text1->Text();
  if (text.empty()) return;  // the cell keeps its text
  if (rt::IsNumeric(text)) {
    // The cell the editor was placed over, wherever the grid's current cell has gone since.
    MSFlexGrid2->SetTextMatrix(EditRow, EditCol, rt::NumberText(rt::Val(text)));
  } else {
    ShowError(kLettersError);
  }
}

void frmClimate::Text1_LostFocus() { Text1->setVisible(false); }

}  // namespace farmdb
