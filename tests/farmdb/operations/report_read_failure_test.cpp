// The report when a row it lists can no longer be read (another program deleted it): the grid
// tells it once and goes on showing every row it can; a print that meets it is no report.
#include <QFile>
#include <QTableView>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "tests/farmdb/operations/report_fixture.h"

namespace reptest {
namespace {

class ReportReadFailureTest : public ReportFormTest {
 protected:
  // The chosen farm gets `rows` more harvest rows dated 15/03/2024, ids 6 on, remark
  // "r<id>", and the user searches the whole of March: the rows with ids 2, 3, 4, then 6 on.
  void SearchManyHarvestRows(int rows) {
    if (rows > 0) {
      Exec("with recursive n(id) as (select 6 union all select id + 1 from n where id < " +
           std::to_string(5 + rows) +
           ") insert into harvest_op_table (gid, did, fid, hoid, date, remark) "
           "select 10, 100, 1, id, '15/03/2024', 'r' || id from n");
    }
    ChooseKind("حصاد");
    TypeDate(form_->Date1, "01/03/2024");
    TypeDate(form_->Date2, "31/03/2024");
    Click(form_->Search1);
    ASSERT_TRUE(form_->DBGridHarv->isVisible());
  }

  QTableView* View() { return form_->DBGridHarv->View(); }

  // The user presses a key in the grid, as many times.
  void PressInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1) {
    View()->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < times; ++i) {
      QTest::keyClick(View(), key, modifiers);
      Settle();
    }
  }

  // The user goes to the foot of the grid until every row has been read.
  void ScrollToTheLastRow() {
    for (int i = 0; i < 20 && form_->DBGridHarv->Model()->canFetchMore(QModelIndex()); ++i) {
      PressInGrid(Qt::Key_End, Qt::ControlModifier);
    }
    ASSERT_FALSE(form_->DBGridHarv->Model()->canFetchMore(QModelIndex()));
  }

  // Room for every message the grid would show.
  void AwaitMessages() {
    QTest::qWait(300);
    Settle();
  }

  // Another program deletes a row from the database file.
  void DeleteBehindTheFormsBack(int hoid) {
    auto other = db::Database::Open(dir_.File("db2_97.mdb"));
    other->Execute(
        "delete from harvest_op_table where gid = 10 and did = 100 and fid = 1 and "
        "hoid = " +
        std::to_string(hoid));
  }
};

TEST_F(ReportReadFailureTest, ARowDeletedByAnotherProgramIsToldOnceWhenScrolledBackTo) {
  SearchManyHarvestRows(700);
  // To the foot of the grid: every row is read, and the first pages are no longer held.
  ScrollToTheLastRow();
  AwaitMessages();
  ASSERT_TRUE(dialogs_.Shown().empty());

  DeleteBehindTheFormsBack(3);  // the second line of the grid
  PressInGrid(Qt::Key_Home, Qt::ControlModifier);
  PressInGrid(Qt::Key_PageDown, Qt::NoModifier, 3);
  PressInGrid(Qt::Key_Home, Qt::ControlModifier);
  AwaitMessages();

  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  // The grid shows what it can: the rows around the deleted one, and the deleted row empty.
  EXPECT_EQ(Cell(form_->DBGridHarv, 0, "remark"), "r2");
  EXPECT_EQ(Cell(form_->DBGridHarv, 1, "remark"), "");
  EXPECT_EQ(Cell(form_->DBGridHarv, 2, "remark"), "r4");
  EXPECT_EQ(Cell(form_->DBGridHarv, 3, "remark"), "r6");
  EXPECT_EQ(dialogs_.Shown().size(), 1u);

  // A new search lists the rows that remain, and has nothing to tell.
  Click(form_->Search1);
  PressInGrid(Qt::Key_PageDown, Qt::NoModifier, 2);
  AwaitMessages();
  EXPECT_EQ(Cell(form_->DBGridHarv, 1, "remark"), "r4");
  EXPECT_EQ(GridRows(form_->DBGridHarv), 2 + 700);
  EXPECT_EQ(dialogs_.Shown().size(), 1u);
}

TEST_F(ReportReadFailureTest, ARowDeletedBeforeItsPageIsReadLeavesTheRowsAfterItListed) {
  SearchManyHarvestRows(300);
  ASSERT_TRUE(form_->DBGridHarv->Model()->canFetchMore(QModelIndex()));
  // The row with id 100 lies on the grid's second page, not read yet. It goes through the
  // program's own connection, which first reads the keys of the rows the grid has not reached.
  Exec("delete from harvest_op_table where gid = 10 and did = 100 and fid = 1 and hoid = 100");
  ScrollToTheLastRow();
  AwaitMessages();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  // Every row is still listed, the last one included.
  EXPECT_EQ(GridRows(form_->DBGridHarv), 3 + 300);
  EXPECT_EQ(Cell(form_->DBGridHarv, 3 + 300 - 1, "remark"), "r305");
  EXPECT_EQ(Cell(form_->DBGridHarv, 3 + 100 - 6, "remark"), "");
  EXPECT_EQ(Cell(form_->DBGridHarv, 3 + 101 - 6, "remark"), "r101");
  EXPECT_EQ(dialogs_.Shown().size(), 1u);
}

TEST_F(ReportReadFailureTest, APrintThatFailsLeavesNoReportFileAndNoNoticeOfOne) {
  SearchManyHarvestRows(0);
  DeleteBehindTheFormsBack(3);
  Click(form_->Print1);
  AwaitMessages();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 0);
  EXPECT_FALSE(form_->ReportPrinter().DocumentOpen());

  dialogs_.Clear();
  Click(form_->Quit);
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir_.File("تقرير العمليات.pdf"))));
}

TEST_F(ReportReadFailureTest, AFailedPrintDropsOnlyItsOwnLines) {
  // A whole report first: every harvest row, before any search.
  ChooseKind("حصاد");
  Click(form_->Print1);
  ASSERT_EQ(form_->ReportPrinter().LinesPrinted(), 2 + 7);
  // Then a print of 2000 rows of which one near the end went: more lines than the printer
  // keeps in memory before the failure.
  SearchManyHarvestRows(2000);
  Exec("delete from harvest_op_table where gid = 10 and did = 100 and fid = 1 and hoid = 1900");
  Click(form_->Print1);
  AwaitMessages();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2 + 7);

  // Closing hands over the whole report printed first.
  dialogs_.Clear();
  Click(form_->Quit);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(dir_.File("تقرير العمليات.pdf"))));
}

}  // namespace
}  // namespace reptest
