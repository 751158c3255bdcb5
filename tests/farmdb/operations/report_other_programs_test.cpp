// The report's grid while other programs write the file: an operation of another farm that takes
// the rowid of a listed row is neither shown, nor edited, nor printed; rows that a compaction of
// the file renumbers are listed once each, and a value typed while it happened is not stored in
// another row.
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <sqlite3.h>

#include <algorithm>

#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support/other_program.h"
#include "tests/support_gui/farm_forms.h"

namespace reptest {
namespace {

class ReportOtherProgramsTest : public ReportFormTest {
 protected:
  forms::BoundGrid* Grid() { return form_->DBGridHarv; }
  QTableView* View() { return Grid()->View(); }

  void SearchMarch() {
    ChooseKind("حصاد");
    TypeDate(form_->Date1, "01/03/2024");
    TypeDate(form_->Date2, "31/03/2024");
    Click(form_->Search1);
    ASSERT_TRUE(Grid()->isVisible());
  }
  // The harvest rows of a farm of directorate 100, whole, in key order.
  std::string FarmRows(OtherProgram& other, int fid) {
    return other.Text(
        "select group_concat(r, '|') from (select rowid || ':' || gid || ',' || fid || ',' || hoid "
        "|| ',' || date || ',' || ifnull(remark, '-') as r from harvest_op_table where gid = 10 "
        "and did = 100 and fid = " +
        std::to_string(fid) + " order by rowid)");
  }
  // Every remark the grid lists, read as the view reads them.
  std::vector<std::string> ListedRemarks() {
    std::vector<std::string> remarks;
    for (int row = 0; row < GridRows(Grid()); ++row) remarks.push_back(Cell(Grid(), row, "remark"));
    return remarks;
  }
  int RemarkColumn() {
    const auto& columns = Grid()->Model()->Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].dataField == "remark") return static_cast<int>(c);
    }
    return -1;
  }
  // The program handles what came, then waits for the user (and so pauses its reads).
  void Wait() {
    Settle();
    guitest::WaitForUser();
  }
};

TEST_F(ReportOtherProgramsTest, AnotherFarmsOperationInAListedRowidIsNeitherEditedNorPrinted) {
  // The chosen farm's operation 3 is the table's last row; the grid lists 2, 4 and 3.
  Exec("delete from harvest_op_table where gid = 10 and did = 100 and fid = 1 and hoid = 3");
  Exec("insert into harvest_op_table (gid, did, fid, hoid, date, remark) values "
       "(10, 100, 1, 3, '15/03/2024', 'r3')");
  SearchMarch();
  ASSERT_EQ(GridRows(Grid()), 3);
  ASSERT_EQ(Cell(Grid(), 2, "remark"), "r3");
  Wait();

  // Another copy of the program deletes it and records an operation of farm 2, same id, same
  // date: the engine gives it the freed rowid.
  OtherProgram other(dir_.File("db2_97.mdb"));
  const long long rowid = other.Number("select max(rowid) from harvest_op_table");
  ASSERT_EQ(other.Write("delete from harvest_op_table where gid = 10 and did = 100 and fid = 1 "
                        "and hoid = 3"),
            SQLITE_OK);
  ASSERT_EQ(other.Write("insert into harvest_op_table (gid, did, fid, hoid, date, remark) values "
                        "(10, 100, 2, 3, '15/03/2024', 'n2')"),
            SQLITE_OK);
  ASSERT_EQ(other.Number("select fid from harvest_op_table where rowid = " +
                         std::to_string(rowid)),
            2);
  const std::string farm2 = FarmRows(other, 2);

  EditCell(Grid(), 2, RemarkColumn(), "تعديل");
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("لم يعد السجل موجودا"), std::string::npos)
      << dialogs_.Shown()[0].text;
  EXPECT_EQ(FarmRows(other, 2), farm2);
  EXPECT_NE(Cell(Grid(), 2, "remark"), "n2");

  // The print meets the place of a row that is no longer the farm's: it is no report.
  dialogs_.Clear();
  Click(form_->Print1);
  Wait();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("لم يعد السجل موجودا"), std::string::npos);
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 0);
  EXPECT_EQ(FarmRows(other, 2), farm2);
}

class ReportCompactedTest : public ReportOtherProgramsTest {
 protected:
  void SetUp() override {
    ReportOtherProgramsTest::SetUp();
    // An older file: the table has no index, so that a compaction renumbers its rows. Farm 1
    // gets operations 6 on in March, between farm 2's with the same ids and dates.
    Exec("drop index harvest_op_farm");
    Exec("with recursive n(id) as (select 6 union all select id + 1 from n where id < " +
         std::to_string(5 + kMore) +
         "), f(fid) as (select 1 union all select 2) insert into harvest_op_table (gid, did, "
         "fid, hoid, date, remark) select 10, 100, fid, id, '15/03/2024', 'r' || id || '-' || "
         "fid from n, f order by id, fid");
  }
  static std::vector<std::string> Expected() {
    std::vector<std::string> remarks{"r2", "r3", "r4"};
    for (int id = 6; id <= 5 + kMore; ++id) remarks.push_back("r" + std::to_string(id) + "-1");
    return remarks;
  }
  // Another program deletes operations (farm 2's first lies below every listed row but the
  // first three) and compacts the file.
  void DeleteAndCompact(OtherProgram& other, const std::string& which = "fid = 2 and hoid = 1") {
    const long long before = other.Number(
        "select rowid from harvest_op_table where fid = 1 and gid = 10 and hoid = 300");
    ASSERT_EQ(other.Write("delete from harvest_op_table where gid = 10 and did = 100 and (" +
                          which + ")"),
              SQLITE_OK);
    ASSERT_EQ(other.Write("vacuum"), SQLITE_OK);
    ASSERT_NE(other.Number("select rowid from harvest_op_table where fid = 1 and gid = 10 and "
                           "hoid = 300"),
              before);
  }
  // The user goes to the foot of the grid and back to its head.
  void PressInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    View()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(View(), key, modifiers);
    Settle();
  }

  static constexpr int kMore = 700;  // more rows than the grid holds pages of
};

TEST_F(ReportCompactedTest, RowsRenumberedByACompactionAreListedOnceEachAndEditedInTheirPlace) {
  SearchMarch();
  for (int i = 0; i < 20 && Grid()->Model()->canFetchMore(QModelIndex()); ++i) {
    PressInGrid(Qt::Key_End, Qt::ControlModifier);
  }
  ASSERT_FALSE(Grid()->Model()->canFetchMore(QModelIndex()));
  Wait();
  OtherProgram other(dir_.File("db2_97.mdb"));
  DeleteAndCompact(other);

  PressInGrid(Qt::Key_Home, Qt::ControlModifier);
  Wait();
  EXPECT_EQ(ListedRemarks(), Expected());
  EXPECT_TRUE(dialogs_.Shown().empty());

  // An edit lands on the row shown at its place, and on no other farm's.
  const std::string farm2 = FarmRows(other, 2);
  EditCell(Grid(), 1, RemarkColumn(), "تعديل");
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(other.Text("select group_concat(fid || ':' || hoid) from harvest_op_table where "
                       "remark = 'تعديل'"),
            "1:3");
  EXPECT_EQ(FarmRows(other, 2), farm2);
}

TEST_F(ReportCompactedTest, AValueTypedWhileTheRowsWereRenumberedIsNotStored) {
  SearchMarch();
  // The user opens the remark of the grid's second line and types.
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    View()->visualRect(View()->model()->index(1, RemarkColumn())).center());
  Settle();
  QTest::keyClick(View(), Qt::Key_F2);
  Settle();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, View());
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  TypeKeys("تعديل");
  Wait();

  // The listed row before it goes too: its place now holds the next row.
  OtherProgram other(dir_.File("db2_97.mdb"));
  DeleteAndCompact(other, "fid = 2 and hoid = 1 or fid = 1 and hoid = 2");
  const std::string farm1 = FarmRows(other, 1);
  const std::string farm2 = FarmRows(other, 2);
  // Still typing, the user scrolls the grid with the wheel: rows not held are read, and found
  // renumbered.
  for (int i = 0; i < 60; ++i) {
    const QPoint at = View()->viewport()->rect().center();
    QWheelEvent wheel(at, View()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View()->viewport(), &wheel);
    Settle();
  }
  ASSERT_EQ(QApplication::focusWidget(), editor);
  QTest::keyClick(editor, Qt::Key_Return);
  Wait();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("أعاد برنامج آخر ترقيم"), std::string::npos)
      << dialogs_.Shown()[0].text;
  EXPECT_EQ(FarmRows(other, 1), farm1);
  EXPECT_EQ(FarmRows(other, 2), farm2);
}

}  // namespace
}  // namespace reptest
