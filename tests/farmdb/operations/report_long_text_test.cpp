// A cell of the report's grid whose stored text is longer than a line box holds by default
// (32,767 characters): opened in its editor and left unchanged, the row stays as it was.
#include <QApplication>
#include <QString>
#include <QTableView>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "tests/farmdb/operations/report_fixture.h"

namespace reptest {
namespace {

TEST_F(ReportFormTest, ALongTextOpenedInItsCellAndEnteredUnchangedIsStoredWhole) {
  QString text;
  for (int i = 0; text.size() < 40000; ++i) text += QStringLiteral("ملاحظة%1 ").arg(i);
  text.truncate(40000);
  const std::string remark = text.toStdString();
  // The chosen farm's row with id 3, and a second farm's row with the same id and date.
  Exec("update harvest_op_table set remark = '" + remark +
       "' where gid = 10 and did = 100 and fid = 1 and hoid = 3");
  Exec(
      "insert into harvest_op_table (gid, did, fid, hoid, date, remark) values (10, 100, 2, 3, "
      "'15/03/2024', '" +
      remark + "')");
  const auto stored = [](int fid) {
    auto rs = farmdb::AppDb->OpenRecordset(
        "select remark from harvest_op_table where gid = 10 and did = 100 and hoid = 3 and fid = " +
        std::to_string(fid));
    return rs->Field("remark").AsText();
  };
  ASSERT_EQ(stored(1), remark);

  ChooseKind("حصاد");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  ASSERT_EQ(Cell(form_->DBGridHarv, 1, "remark"), remark);

  // The user opens the remark of the row in its editor and enters it as it stands.
  QTableView* view = form_->DBGridHarv->View();
  const QModelIndex cell = view->model()->index(1, 0);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    view->visualRect(cell).center());
  Settle();
  ASSERT_EQ(view->currentIndex(), cell);
  QTest::keyClick(view, Qt::Key_F2);
  Settle();
  ASSERT_NE(QApplication::focusWidget(), view);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();

  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_TRUE(stored(1) == remark) << QString::fromStdString(stored(1)).size() << " characters";
  EXPECT_TRUE(stored(2) == remark) << QString::fromStdString(stored(2)).size() << " characters";
  EXPECT_TRUE(Cell(form_->DBGridHarv, 1, "remark") == remark);
}

}  // namespace
}  // namespace reptest
