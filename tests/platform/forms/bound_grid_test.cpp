// The bound grid: rows read a page at a time as they come into view, the source's current
// row left alone, the long date form, and the grid's permissions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_grid.h"
#include "platform/forms/datasource.h"
#include "tests/support/test_db.h"

namespace {

using forms::BoundGridModel;

// A thousand rows, with n from 1 to 1000, each named "row n" and holding the same day-first date,
// so grid row i holds n = i + 1. The third column carries the long date format.
class BoundGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestDatabase(dir_.File("grid.db"));
    database_ = db::Database::Open(dir_.File("grid.db"));
    database_->Execute("create table t (n NUMERIC, name TEXT, day TEXT)");
    database_->Execute(
        "with recursive k(i) as (select 1 union all select i + 1 from k where i < 1000) "
        "insert into t select i, 'row ' || i, '20/05/2003' from k");
    source_.SetDatabase(database_);
    source_.SetRecordSource("select * from t");
    grid_.SetColumns({{"الرقم", "n", ""}, {"الاسم", "name", ""}, {"اليوم", "day", "Long Date"}});
    grid_.SetDataSource(&source_);
  }

  BoundGridModel* Model() { return grid_.Model(); }
  std::string Shown(int row, int column) {
    return Model()->index(row, column).data().toString().toStdString();
  }
  // Pulls pages until the model says nothing remains, so rowCount then equals the query's row
  // count.
  void FetchAll() {
    while (Model()->canFetchMore(QModelIndex())) Model()->fetchMore(QModelIndex());
  }

  TempDir dir_;
  std::shared_ptr<db::Database> database_;
  forms::DataSource source_;
  forms::BoundGrid grid_;
};

// Refresh loads only the first page, and each fetchMore adds one page, until all 1000 rows are in
// and canFetchMore turns false.
TEST_F(BoundGridTest, ShowsTheFirstPageOnlyUntilMoreIsWanted) {
  source_.Refresh();
  EXPECT_EQ(Model()->rowCount(), BoundGridModel::kPageRows);
  EXPECT_TRUE(Model()->canFetchMore(QModelIndex()));
  EXPECT_EQ(Shown(0, 1), "row 1");
  Model()->fetchMore(QModelIndex());
  EXPECT_EQ(Model()->rowCount(), 2 * BoundGridModel::kPageRows);
  FetchAll();
  EXPECT_EQ(Model()->rowCount(), 1000);
  EXPECT_FALSE(Model()->canFetchMore(QModelIndex()));
  // Rows far apart are read again when they come back into view.
  EXPECT_EQ(Shown(999, 1), "row 1000");
  EXPECT_EQ(Shown(3, 1), "row 4");
  EXPECT_EQ(Shown(700, 0), "701");
  EXPECT_EQ(Shown(5, 2), "20 مايو، 2003");
}

// After the grid reads row 900 for display, the source's recordset still stands on its first row
// (n = 1). After a full walk of that recordset, rows near and far still show right.
TEST_F(BoundGridTest, ReadingForTheViewLeavesTheSourceOnItsRow) {
  source_.Refresh();
  FetchAll();
  EXPECT_EQ(Shown(900, 1), "row 901");
  EXPECT_EQ(source_.Recordset()->Field("n").AsNumber(), 1);
  // Whoever else walks the source (a printout, say) does not confuse the grid.
  db::Recordset* rs = source_.Recordset();
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
  }
  EXPECT_EQ(Shown(10, 1), "row 11");
  EXPECT_EQ(Shown(950, 1), "row 951");
}

TEST_F(BoundGridTest, FollowsTheSourceWhenItIsPointedElsewhere) {
  source_.Refresh();
  // n > 995 leaves 996 to 1000, which is five rows.
  source_.SetRecordSource("select * from t where n > ?", {std::int64_t{995}});
  source_.Refresh();
  FetchAll();
  EXPECT_EQ(Model()->rowCount(), 5);
  EXPECT_EQ(Shown(0, 1), "row 996");
  source_.SetRecordSource("select * from t where n < 0");
  source_.Refresh();
  EXPECT_EQ(Model()->rowCount(), 0);
}

// The new line appears only once AllowAddNew is set and the source is refreshed. It sits after the
// last row (index 3 of 4) and stays editable even with updates off.
TEST_F(BoundGridTest, NewLineAndEditingFollowThePermissions) {
  source_.SetRecordSource("select * from t where n <= 3");
  source_.Refresh();
  EXPECT_EQ(Model()->rowCount(), 3);
  EXPECT_TRUE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
  grid_.SetAllowUpdate(false);
  EXPECT_FALSE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
  grid_.SetAllowAddNew(true);
  source_.Refresh();
  EXPECT_EQ(Model()->rowCount(), 4);
  EXPECT_EQ(Model()->NewRowLine(), 3);
  EXPECT_TRUE(Model()->flags(Model()->index(3, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(grid_.AllowDelete());
}

TEST(FormatCellTest, LongDateShowsDatesAndLeavesOtherValuesAsTheyAre) {
  struct Case {
    db::Value value;
    const char* format;
    const char* shown;
  };
  // Both slash orders read as the same date, and the day is written with two digits. Text that is
  // no date passes through, empty and null show as empty, and without a format a value shows as
  // its plain text.
  const Case cases[] = {
      {db::Value("20/05/2003"), "Long Date", "20 مايو، 2003"},
      {db::Value("2003/05/20"), "Long Date", "20 مايو، 2003"},
      {db::Value(rt::Date{2024, 1, 5}), "Long Date", "05 يناير، 2024"},
      {db::Value("no date"), "Long Date", "no date"},
      {db::Value(""), "Long Date", ""},
      {db::Value(), "Long Date", ""},
      {db::Value("20/05/2003"), "", "20/05/2003"},
      {db::Value(33.6), "", "33.6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::FormatCell(c.value, c.format), c.shown) << c.value.AsText();
  }
}

}  // namespace
