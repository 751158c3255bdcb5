// What a screen reader is told of a grid: every cell, heading and the corner named, each where
// it stands on the screen in a right-to-left grid, scrolled or not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "platform/db/database.h"
#include "platform/forms/bound_grid.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "tests/platform/forms/grid_form.h"
#include "tests/support/test_db.h"

namespace {

using gridtest::GridForm;

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::string Name(const QAccessibleInterface* face) {
  return face != nullptr ? face->text(QAccessible::Name).toStdString() : "<none>";
}

// The grid with a row heading, a value, and three columns wider than the grid shows at once.
struct Grid : GridForm {
  Grid() {
    for (int col = 1; col < 4; ++col) grid->SetColWidth(col, 2000);
    grid->SetTextMatrix(2, 0, "فبراير");
    grid->SetTextMatrix(4, 3, "12.5");
    QApplication::processEvents();
  }
  // The grid's child for a cell as the grid addresses it (row 0 and column 0 are the fixed
  // ones): the children are numbered row by row over every cell, the fixed ones included.
  QAccessibleInterface* Child(int row, int col) const {
    return Face(grid)->child(row * grid->Cols() + col);
  }
};

TEST(AccessibleGrid, EveryCellHeadingAndTheCornerIsNamedByItsText) {
  Grid f;
  QAccessibleInterface* table = Face(f.grid);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->childCount(), 5 * 4);
  struct Case {
    int row;
    int col;
    QAccessible::Role role;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, QAccessible::ColumnHeader, "الرقم"},  // the corner, over the row headings
      {0, 2, QAccessible::ColumnHeader, "ب"},     {2, 0, QAccessible::RowHeader, "فبراير"},
      {4, 3, QAccessible::Cell, "12.5"},          {1, 1, QAccessible::Cell, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.col));
    QAccessibleInterface* child = f.Child(c.row, c.col);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), c.role);
    EXPECT_EQ(Name(child), c.name);
    EXPECT_EQ(child->parent(), table);
    EXPECT_EQ(table->indexOfChild(child), c.row * 4 + c.col);
    EXPECT_EQ(f.Child(c.row, c.col), child) << "asked again, the same child";
  }
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), 4);
  EXPECT_EQ(cells->columnCount(), 3);
  QAccessibleInterface* cell = cells->cellAt(3, 2);
  EXPECT_EQ(cell, f.Child(4, 3));
  QAccessibleTableCellInterface* place = cell->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowIndex(), 3);
  EXPECT_EQ(place->columnIndex(), 2);
  EXPECT_EQ(place->columnHeaderCells(), QList<QAccessibleInterface*>{f.Child(0, 3)});
  EXPECT_EQ(place->rowHeaderCells(), QList<QAccessibleInterface*>{f.Child(4, 0)});

  // The current cell is the focused one once the grid has the focus.
  f.grid->setFocus();
  f.grid->SetRow(4);
  f.grid->SetCol(3);
  EXPECT_TRUE(cell->state().focused);
  EXPECT_EQ(table->focusChild(), cell);
  EXPECT_TRUE(cell->state().selectable);
  EXPECT_FALSE(f.Child(1, 1)->state().focused);
}

// Whether the grid draws, at the centre of a child's reported rectangle, that very child: a
// heading cell of its header, a cell of its viewport (the toolkit's own hit test).
::testing::AssertionResult DrawnWhereReported(const forms::CellGrid& grid, int row, int col,
                                              const QRect& reported) {
  if (reported.isEmpty()) return ::testing::AssertionFailure() << "no rectangle";
  const QPoint centre = reported.center();
  const QHeaderView* across = grid.horizontalHeader();
  const QHeaderView* down = grid.verticalHeader();
  int drawnRow = -1;
  int drawnCol = -1;
  if (row == 0 && col == 0) {
    const QRect corner(grid.mapToGlobal(QPoint(down->x(), across->y())),
                       QSize(down->width(), across->height()));
    if (corner.contains(centre)) drawnRow = drawnCol = 0;
  } else if (row == 0) {
    drawnRow = 0;
    drawnCol = across->logicalIndexAt(across->viewport()->mapFromGlobal(centre)) + 1;
  } else if (col == 0) {
    drawnCol = 0;
    drawnRow = down->logicalIndexAt(down->viewport()->mapFromGlobal(centre)) + 1;
  } else {
    const QModelIndex index = grid.indexAt(grid.viewport()->mapFromGlobal(centre));
    drawnRow = index.row() + 1;
    drawnCol = index.column() + 1;
  }
  if (drawnRow == row && drawnCol == col) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the grid draws " << drawnRow << ", " << drawnCol
                                       << " at " << centre.x() << ", " << centre.y();
}

TEST(AccessibleGrid, HeadingsAndCellsAreWhereTheGridDrawsThemRightToLeftAndScrolled) {
  Grid f;
  QAccessibleInterface* table = Face(f.grid);
  auto check = [&](const char* when, const std::vector<std::pair<int, int>>& places) {
    SCOPED_TRACE(when);
    for (const auto& [row, col] : places) {
      SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
      QAccessibleInterface* child = f.Child(row, col);
      const QRect reported = child->rect();
      EXPECT_TRUE(DrawnWhereReported(*f.grid, row, col, reported));
      EXPECT_FALSE(child->state().offscreen);
      EXPECT_EQ(table->childAt(reported.center().x(), reported.center().y()), child);
      if (row == 0 && col > 0) {
        // A heading stands right above its column's cells, as wide as they are with the
        // grid line.
        const QRect cell = f.Child(1, col)->rect();
        EXPECT_EQ(reported.left(), cell.left());
        EXPECT_EQ(reported.width(), cell.width() + 1);
        EXPECT_LT(reported.bottom(), cell.top());
      }
    }
  };
  // Right to left: the corner and the first column stand at the right.
  ASSERT_TRUE(f.grid->isRightToLeft());
  EXPECT_GT(f.Child(0, 0)->rect().left(), f.Child(0, 1)->rect().left());
  EXPECT_GT(f.Child(0, 1)->rect().left(), f.Child(0, 2)->rect().left());
  check("as shown", {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {1, 1}, {4, 2}});
  EXPECT_TRUE(f.Child(0, 3)->state().offscreen) << "the last column is out of view";
  EXPECT_TRUE(f.Child(2, 3)->state().offscreen);

  // Scrolled to the last column, the first one leaves the view.
  QScrollBar* bar = f.grid->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  check("scrolled", {{0, 0}, {0, 3}, {2, 0}, {4, 3}});
  EXPECT_TRUE(f.Child(0, 1)->state().offscreen);
}

TEST(AccessibleGrid, TheChildrenFollowTheGridsRowsAndColumns) {
  Grid f;
  QAccessibleInterface* table = Face(f.grid);
  EXPECT_EQ(Name(f.Child(4, 3)), "12.5");
  f.grid->SetCols(6);
  f.grid->SetTextMatrix(0, 5, "هـ");
  f.grid->SetTextMatrix(3, 4, "7");
  EXPECT_EQ(table->childCount(), 5 * 6);
  EXPECT_EQ(Name(f.Child(0, 5)), "هـ");
  EXPECT_EQ(Name(f.Child(3, 4)), "7");
  EXPECT_EQ(Name(f.Child(4, 3)), "12.5");
  EXPECT_EQ(table->indexOfChild(f.Child(4, 3)), 4 * 6 + 3);

  QAccessibleInterface* last = f.Child(4, 3);
  f.grid->SetRows(3);
  EXPECT_EQ(table->childCount(), 3 * 6);
  EXPECT_EQ(table->child(3 * 6), nullptr);
  EXPECT_FALSE(last->isValid()) << "its row is gone";
  EXPECT_EQ(table->indexOfChild(last), -1);
}

// A shown bound grid over a few rows, with the empty line for a new row at its foot.
class BoundGridNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestDatabase(dir_.File("grid.db"));
    database_ = db::Database::Open(dir_.File("grid.db"));
    database_->Execute("create table t (n NUMERIC, name TEXT)");
    database_->Execute("insert into t values (1, 'أحمد'), (2, 'منى'), (3, null)");
    source_.SetDatabase(database_);
    source_.SetRecordSource("select * from t");
    form_.resize(500, 300);
    grid_ = new forms::BoundGrid(&form_);
    grid_->setGeometry(10, 10, 400, 250);
    grid_->SetCaption("عمليات الري");
    grid_->SetColumns({{"الرقم", "n", ""}, {"الاسم", "name", ""}});
    grid_->SetAllowAddNew(true);
    grid_->SetDataSource(&source_);
    source_.Refresh();
    form_.ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  TempDir dir_;
  std::shared_ptr<db::Database> database_;
  forms::DataSource source_;
  forms::Form form_;
  forms::BoundGrid* grid_ = nullptr;
};

TEST_F(BoundGridNamesTest, TheTableTheCornerTheHeadingsAndTheRecordSelectorsHaveNames) {
  QAccessibleInterface* table = Face(grid_->View());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Name(table), "عمليات الري");
  ASSERT_EQ(table->childCount(), (4 + 1) * (2 + 1)) << "three rows and the new line";
  std::vector<std::string> unnamed;
  for (int i = 0; i < table->childCount(); ++i) {
    QAccessibleInterface* child = table->child(i);
    ASSERT_NE(child, nullptr) << i;
    if (child->role() != QAccessible::Cell && Name(child).empty()) {
      unnamed.push_back(std::to_string(i));
    }
  }
  EXPECT_EQ(unnamed, std::vector<std::string>{});
  EXPECT_EQ(Name(table->child(0)), "عمليات الري") << "the corner";
  EXPECT_EQ(Name(table->child(1)), "الرقم");
  EXPECT_EQ(Name(table->child(2)), "الاسم");
  EXPECT_EQ(Name(table->child(2 * 3 + 2)), "منى");
  EXPECT_EQ(Name(table->child(2 * 3)), "2") << "a row's selector";
  EXPECT_EQ(Name(table->child(4 * 3)), "*") << "the new line's";
  // Right to left: the first column's heading at the right of the second's.
  EXPECT_GT(table->child(1)->rect().left(), table->child(2)->rect().left());
}

}  // namespace
