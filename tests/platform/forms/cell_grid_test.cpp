// The cell grid: texts of fixed and other cells, the current cell, Click, and the geometry an
// editor is placed by.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "platform/forms/cell_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "tests/platform/forms/grid_form.h"

namespace {

using gridtest::GridForm;

// The grid is 5 by 4 with row 0 and column 0 fixed. TextMatrix(r, 0) maps to the toolkit's
// vertical header item r - 1, and other cells to item(r - 1, c - 1): (4, 3) is item(3, 2). Reads
// outside the grid give an empty text.
TEST(CellGrid, TextsOfFixedAndOtherCells) {
  GridForm f;
  auto* grid = f.grid;
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->Cols(), 4);
  EXPECT_EQ(grid->TextMatrix(0, 0), "الرقم");
  EXPECT_EQ(grid->TextMatrix(0, 2), "ب");
  EXPECT_EQ(grid->TextMatrix(2, 0), "") << "fixed cells start empty, not numbered";
  EXPECT_EQ(grid->TextMatrix(3, 3), "");

  grid->SetTextMatrix(2, 0, "صف");
  grid->SetTextMatrix(4, 3, "12.5");
  grid->SetTextMatrix(1, 1, "x");
  EXPECT_EQ(grid->TextMatrix(2, 0), "صف");
  EXPECT_EQ(grid->TextMatrix(4, 3), "12.5");
  EXPECT_EQ(grid->TextMatrix(1, 1), "x");
  EXPECT_EQ(grid->verticalHeaderItem(1)->text().toStdString(), "صف");
  EXPECT_EQ(grid->item(3, 2)->text().toStdString(), "12.5");
  EXPECT_EQ(grid->TextMatrix(5, 1), "") << "outside the grid";
  EXPECT_EQ(grid->TextMatrix(-1, 0), "");
}

// Widths are in twips at 15 per pixel. A heading w pixels wide makes its column at least w * 15
// twips and less than (w + 30) * 15, and an explicit width is kept as given.
TEST(CellGrid, HeadingsMakeTheirColumnsAsWideAsTheirText) {
  GridForm f;
  f.grid->SetFormatString("رأس عريض جدا جدا|ق|ب|ج");
  const int wide = f.grid->fontMetrics().horizontalAdvance(QStringLiteral("رأس عريض جدا جدا"));
  EXPECT_GE(f.grid->ColWidth(0), wide * 15);
  EXPECT_LT(f.grid->ColWidth(0), (wide + 30) * 15);
  EXPECT_LT(f.grid->ColWidth(1), f.grid->ColWidth(0));
  f.grid->SetColWidth(2, 1500);
  EXPECT_EQ(f.grid->ColWidth(2), 1500);
}

// The first non-fixed cell is current at the start; f.Click clicks a cell, and f.clicks must then
// count one Click.
TEST(CellGrid, AClickOnACellMakesItCurrentAndRunsClick) {
  GridForm f;
  EXPECT_EQ(f.grid->Row(), 1);
  EXPECT_EQ(f.grid->Col(), 1);
  f.Click(3, 2);
  EXPECT_EQ(f.grid->Row(), 3);
  EXPECT_EQ(f.grid->Col(), 2);
  EXPECT_EQ(f.clicks, 1);

  // A click on a heading changes nothing.
  auto* heading = f.grid->horizontalHeader();
  // A point 3 pixels into the first heading section, halfway down the header.
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                    QPoint(heading->sectionViewportPosition(0) + 3, heading->height() / 2));
  EXPECT_EQ(f.grid->Row(), 3);
  EXPECT_EQ(f.grid->Col(), 2);
  EXPECT_EQ(f.clicks, 1);

  f.grid->SetRow(4);
  f.grid->SetCol(3);
  EXPECT_EQ(f.grid->Row(), 4);
  EXPECT_EQ(f.grid->Col(), 3);
  EXPECT_EQ(f.clicks, 1) << "setting the current cell is no click";
}

// CellRect is in viewport coordinates, so it is moved into the grid's own before comparing. The
// toolkit's column width is one pixel more than the drawn cell, for the grid line, and CellWidth
// reports that full width.
TEST(CellGrid, CellGeometryIsTheCellsPlaceInTwips) {
  GridForm f;
  auto* grid = f.grid;
  for (const auto& [row, col] : {std::pair{1, 1}, std::pair{4, 3}}) {
    f.Click(row, col);
    const QRect cell = f.CellRect(row, col).translated(grid->viewport()->mapTo(grid, QPoint()));
    EXPECT_EQ(grid->CellLeft(), cell.x() * 15);
    EXPECT_EQ(grid->CellTop(), cell.y() * 15);
    // The cell with its grid line.
    EXPECT_EQ(grid->CellWidth(), grid->columnWidth(col - 1) * 15);
    EXPECT_EQ(grid->CellHeight(), grid->rowHeight(row - 1) * 15);
    EXPECT_EQ(grid->CellWidth(), (cell.width() + 1) * 15);
    EXPECT_EQ(grid->ColPos(col), cell.x() * 15);
  }
  // Right to left: the fixed column stands at the right, the others to its left in order.
  EXPECT_GT(grid->ColPos(0), grid->ColPos(1));
  EXPECT_GT(grid->ColPos(1), grid->ColPos(2));
  // ColPos(0) is where the vertical header, which draws the fixed column, stands in the grid.
  EXPECT_EQ(grid->ColPos(0), grid->verticalHeader()->mapTo(grid, QPoint()).x() * 15);
}

// Three columns of 3000 twips (200 pixels each) overflow the grid, so the horizontal bar has room
// to move; after it scrolls to its end, ColPos(3) moves with the cell.
TEST(CellGrid, GeometryFollowsTheScroll) {
  GridForm f;
  auto* grid = f.grid;
  for (int c = 1; c < 4; ++c) grid->SetColWidth(c, 3000);
  QApplication::processEvents();
  const int before = grid->ColPos(3);
  QScrollBar* bar = grid->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_NE(grid->ColPos(3), before);
  const QRect cell = f.CellRect(1, 3).translated(grid->viewport()->mapTo(grid, QPoint()));
  EXPECT_EQ(grid->ColPos(3), cell.x() * 15);
}

// With word wrap the heading is split over lines, so column 1 is narrower than the heading on one
// line. The toolkit's column 0 is that column, and its heading box must hold the wrapped text
// whole.
TEST(CellGrid, WrappedHeadingsTakeTwoLinesAndTheWholeGridShowsWithoutScrollBars) {
  GridForm f;
  auto* grid = f.grid;
  const QString heading = QStringLiteral("رأس عريض جدا جدا");
  grid->SetWordWrap(true);
  grid->SetFormatString("الرقم|" + heading.toStdString() + "|ب|ج");
  const QFontMetrics metrics = grid->fontMetrics();
  EXPECT_LT(grid->ColWidth(1), metrics.horizontalAdvance(heading) * 15) << "narrower than a line";
  const QRect cell(0, 0, grid->columnWidth(0), grid->horizontalHeader()->height());
  EXPECT_TRUE(
      cell.contains(metrics.boundingRect(cell, Qt::AlignCenter | Qt::TextWordWrap, heading)))
      << "the heading shows whole on its lines";

  // Sized to the whole grid's width and height, converted from twips, the grid needs no scroll
  // bar, and every non-fixed cell is in view.
  grid->resize(forms::Twips(grid->WholeWidth()), forms::Twips(grid->WholeHeight()));
  QApplication::processEvents();
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  for (int row = 1; row < 5; ++row) {
    for (int col = 1; col < 4; ++col) EXPECT_TRUE(grid->CellInView(row, col)) << row << col;
  }
}

// The fixed column grows to fit a long text, and a smaller width set on it does not shrink it
// below that.
TEST(CellGrid, TheFixedColumnShowsItsTextsWhole) {
  GridForm f;
  const QString text = QStringLiteral("نص أطول بكثير من عنوان العمود");
  f.grid->SetTextMatrix(3, 0, text.toStdString());
  const int needed = f.grid->fontMetrics().horizontalAdvance(text);
  EXPECT_GT(f.grid->verticalHeader()->width(), needed);
  f.grid->SetColWidth(0, 300);
  EXPECT_GT(f.grid->verticalHeader()->width(), needed) << "never narrower than its texts";
}

// Typing "ze" does not jump to the cell whose text starts with those letters; the current cell
// stays at (1, 1).
TEST(CellGrid, TypingLooksForNoCellAndScrollingIsTold) {
  GridForm f;
  auto* grid = f.grid;
  grid->SetTextMatrix(4, 3, "zeit");
  f.Click(1, 1);
  QTest::keyClicks(grid, "ze");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);

  for (int c = 1; c < 4; ++c) grid->SetColWidth(c, 3000);
  // A short grid with wide columns lets one wheel notch down (-120) scroll the rows. The Scroll
  // signal must come, RowPos must follow what the viewport draws, and row 1 must leave the view.
  grid->resize(grid->width(), 80);
  QApplication::processEvents();
  int scrolls = 0;
  QObject::connect(grid, &forms::CellGrid::Scroll, [&scrolls] { ++scrolls; });
  const int top = grid->RowPos(2);
  ASSERT_TRUE(grid->CellInView(1, 1));
  QWheelEvent wheel(QPointF(5, 5), grid->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &wheel);
  QApplication::processEvents();
  EXPECT_GT(scrolls, 0);
  EXPECT_LT(grid->RowPos(2), top);
  EXPECT_EQ(grid->RowPos(2), grid->viewport()->mapTo(grid, f.CellRect(2, 1).topLeft()).y() * 15);
  EXPECT_FALSE(grid->CellInView(1, 1));
}

// EditKey carries an empty text for keys that only open the editor and the typed character for
// printable keys; with Ctrl or Alt held, Ctrl+Enter included, no request comes.
TEST(CellGrid, EnterF2SpaceAndTypedCharactersAskForTheCurrentCellsEdit) {
  GridForm f;
  std::vector<std::string> asked;
  QObject::connect(f.grid, &forms::CellGrid::EditKey,
                   [&asked](const std::string& typed) { asked.push_back(typed); });
  f.Click(2, 2);
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> asked;  // what EditKey carried; nothing when it did not come
  };
  const Case cases[] = {
      {"Enter", Qt::Key_Return, {}, {""}},
      {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, {""}},
      {"F2", Qt::Key_F2, {}, {""}},
      {"Space", Qt::Key_Space, {}, {""}},
      {"a digit", Qt::Key_7, {}, {"7"}},
      {"a letter", Qt::Key_A, {}, {"a"}},
      {"Ctrl with a letter", Qt::Key_C, Qt::ControlModifier, {}},
      {"Alt with a letter", Qt::Key_X, Qt::AltModifier, {}},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asked.clear();
    QTest::keyClick(f.grid, c.key, c.modifiers);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(f.grid->Row(), 2) << "the current cell stays";
    EXPECT_EQ(f.grid->Col(), 2);
  }
  // The arrows move the current cell and ask for nothing.
  asked.clear();
  QTest::keyClick(f.grid, Qt::Key_Down);
  EXPECT_EQ(f.grid->Row(), 3);
  EXPECT_TRUE(asked.empty());
  // The one click is the f.Click(2, 2) above.
  EXPECT_EQ(f.clicks, 1) << "no key is a click";
}

// The alignment is set between two writes, and both cells (grid rows 2 and 3, items 1 and 2) end
// up centred at the top, so it holds for texts written before and after it.
TEST(CellGrid, ColumnAlignment) {
  GridForm f;
  f.grid->SetTextMatrix(2, 1, "5");
  f.grid->SetColAlignment(1, forms::CellAlign::CenterTop);
  f.grid->SetTextMatrix(3, 1, "6");
  EXPECT_EQ(f.grid->ColAlignment(1), forms::CellAlign::CenterTop);
  for (int r : {1, 2}) {
    EXPECT_EQ(f.grid->item(r, 0)->textAlignment(),
              static_cast<int>(Qt::AlignHCenter | Qt::AlignTop));
  }
}

}  // namespace
