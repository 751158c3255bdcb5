// The cell editor: laid over the clicked cell, it writes what the user types into that cell and
// follows it when the grid scrolls. From the keyboard it comes over the current cell with the
// focus, and gives the focus back to the grid on that cell when the user is done.
#include <QKeyEvent>
#include <cmath>

#include "farmdb/climate/climate_columns.h"
#include "farmdb/climate/climate_texts.h"
#include "farmdb/climate/frmClimate.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/focus_rules.h"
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
  if (n < 1 || n > kClimateColumnCount) return;

  PlaceEditor();
  Text1->setVisible(true);
  Text1->raise();
  // A text other than the editor's runs Text1_Change at once.
  Text1->SetText(MSFlexGrid2->TextMatrix(EditRow, n));
}

void frmClimate::MSFlexGrid2_EditKey(const std::string& typed) {
  // The editor comes as a click brings it, and takes the focus with its text selected: what is
  // typed replaces the text, End or an arrow keeps it. A character typed on the grid is the
  // first typed into the editor.
  MSFlexGrid2_Click();
  if (Text1->isHidden()) return;
  Text1->setFocus(Qt::OtherFocusReason);
  Text1->selectAll();
  if (!typed.empty()) Text1->insert(QString::fromStdString(typed));
}

bool frmClimate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool command = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (command) break;
        ReturnToGrid();
        return true;
      default:
        break;
    }
  }
  return forms::Form::eventFilter(watched, event);
}

void frmClimate::ReturnToGrid() {
  MSFlexGrid2->SetRow(EditRow);
  MSFlexGrid2->SetCol(EditCol);
  // Given to a window that a message covers, the focus comes to the grid when the message
  // closes.
  MSFlexGrid2->setFocus(Qt::OtherFocusReason);
}

void frmClimate::PlaceEditor() {
  // On the cell's row; to the right of its column's left edge by the cell's width divided by
  // the column's divisor.
  const int top = TopOf(MSFlexGrid2) + MSFlexGrid2->RowPos(EditRow) + TopOf(Frame1);
  const int width = MSFlexGrid2->ColWidth(EditCol);
  const double left =
      LeftOf(MSFlexGrid2) + MSFlexGrid2->ColPos(EditCol) + width / ClimateColumnOf(EditCol).divisor;
  Text1->setGeometry(forms::TwipsRect(static_cast<int>(std::lround(left)), top, width, 280));
  // A screen reader says which cell the editor writes into.
  Text1->setAccessibleName(
      QString::fromStdString(std::string(kMonthNames.at(static_cast<std::size_t>(EditRow - 1))) +
                             "، " + ClimateColumnOf(EditCol).heading));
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

void frmClimate::Text1_LostFocus() {
  Text1->setVisible(false);
  // Taken by a message (the letters error), the focus comes back to the grid, not to the
  // hidden editor.
  if (!forms::FocusStaysIn(this)) ReturnToGrid();
}

}  // namespace farmdb
