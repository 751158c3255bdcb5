#pragma once
// A shown right-to-left form holding a 5 x 4 cell grid with one fixed row and column, the
// clicks on its cells counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/forms/cell_grid.h"
#include "platform/forms/form.h"

namespace gridtest {

struct GridForm {
  forms::Form form;
  forms::CellGrid* grid;
  int clicks = 0;
  GridForm() {
    form.resize(400, 300);
    grid = new forms::CellGrid(&form);
    grid->setGeometry(10, 20, 300, 200);
    grid->SetRows(5);
    grid->SetCols(4);
    grid->SetFormatString("الرقم|أ|ب|ج");
    QObject::connect(grid, &forms::CellGrid::Click, [this] { ++clicks; });
    form.ShowModeless();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  QRect CellRect(int row, int col) const {
    return grid->visualRect(grid->model()->index(row - 1, col - 1));
  }
  void Click(int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(row, col).center());
  }
};

}  // namespace gridtest
