// A report search longer than one page of the grid, waiting for the user, holds no read of the
// database file; scrolling on still shows every row the search found.
#include <sqlite3.h>

#include <string>

#include "farmdb/shell/Module1.h"
#include "platform/db/transaction.h"
#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support/other_program.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using reptest::ReportFormTest;

TEST_F(ReportFormTest, ASearchLongerThanAPageWaitingForTheUserHoldsNoRead) {
  {
    db::Transaction rows(*farmdb::AppDb);
    for (int id = 100; id < 300; ++id) {
      Exec(
          "insert into irrigation_op_table (gid, did, fid, ioid, date1, remark1) values "
          "(10, 100, 1, " +
          std::to_string(id) + ", '10/03/2024', 'n" + std::to_string(id) + "')");
    }
    rows.Commit();
  }
  ChooseKind("رى");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  forms::BoundGrid* grid = form_->DBGridIrr;
  ASSERT_TRUE(grid->Model()->canFetchMore(QModelIndex())) << "the search fits in one page";

  guitest::WaitForUser();
  OtherProgram other(dir_.File("db2_97.mdb"));
  EXPECT_EQ(other.Write("insert into irrigation_op_table (gid, did, fid, ioid, date1, remark1) "
                        "values (10, 100, 1, 999, '20/03/2024', 'later')"),
            SQLITE_OK);

  // The rows found by the search, in their order; the one added since is not among them.
  ASSERT_EQ(GridRows(grid), 203);
  EXPECT_EQ(Cell(grid, 0, "remark1"), "r2");
  EXPECT_EQ(Cell(grid, 3, "remark1"), "n100");
  EXPECT_EQ(Cell(grid, 202, "remark1"), "n299");
}

}  // namespace
