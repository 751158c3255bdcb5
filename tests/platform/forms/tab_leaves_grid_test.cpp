// The cell grid from the keyboard: Tab and Shift+Tab leave it for the window's next and
// previous control from any cell, the arrows move between its cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/forms/cell_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace {

struct Way {
  const char* name;
  int row, col;  // the current cell, the fixed ones counted
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool forward;  // reaches the box after the grid, else the box before it
};

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

class CellGridTabTest : public ::testing::TestWithParam<Way> {
 protected:
  CellGridTabTest() {
    form_.resize(400, 300);
    before_ = new forms::TextBox(&form_);
    before_->setGeometry(10, 10, 100, 24);
    grid_ = new forms::CellGrid(&form_);
    grid_->setGeometry(10, 40, 300, 200);
    grid_->SetRows(5);
    grid_->SetCols(4);
    after_ = new forms::TextBox(&form_);
    after_->setGeometry(10, 250, 100, 24);
    form_.ShowModeless();
    QApplication::setActiveWindow(&form_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  // A key pressed on the widget that has the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }

  forms::Form form_;
  forms::TextBox* before_;
  forms::CellGrid* grid_;
  forms::TextBox* after_;
};

TEST_P(CellGridTabTest, TabLeavesTheGridFromAnyCell) {
  const Way& way = GetParam();
  QTest::mouseClick(before_, Qt::LeftButton);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid_) << "Tab from the box before enters the grid";
  grid_->SetRow(way.row);
  grid_->SetCol(way.col);
  // The arrows move between cells and keep the focus in the grid.
  Press(way.row == 1 ? Qt::Key_Down : Qt::Key_Up);
  EXPECT_EQ(grid_->Row(), way.row == 1 ? 2 : way.row - 1);
  Press(way.row == 1 ? Qt::Key_Up : Qt::Key_Down);
  EXPECT_EQ(grid_->Row(), way.row);
  ASSERT_EQ(QApplication::focusWidget(), grid_);

  Press(way.key, way.modifiers);
  EXPECT_EQ(QApplication::focusWidget(), way.forward ? after_ : before_);
  EXPECT_EQ(grid_->Row(), way.row);
  EXPECT_EQ(grid_->Col(), way.col);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CellGridTabTest,
    ::testing::Values(
        Way{"TabFromTheFirstCell", 1, 1, Qt::Key_Tab, Qt::NoModifier, true},
        Way{"TabFromTheLastCell", 4, 3, Qt::Key_Tab, Qt::NoModifier, true},
        Way{"ShiftTabFromTheFirstCell", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, false},
        Way{"ShiftTabFromTheLastCell", 4, 3, Qt::Key_Backtab, Qt::ShiftModifier, false}),
    [](const ::testing::TestParamInfo<Way>& way) { return std::string(way.param.name); });

}  // namespace
