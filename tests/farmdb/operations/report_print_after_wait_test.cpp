// The report printed after its search and a wait for the user (the grid read its first page,
// the program let go of the file meanwhile) holds every row the search found, once, and not a
// row another program added since.
#include <sqlite3.h>

#include <string>

#include "farmdb/shell/Module1.h"
#include "platform/db/transaction.h"
#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support/other_program.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using reptest::ReportFormTest;

TEST_F(ReportFormTest, APrintAfterTheSearchAndAWaitHoldsEveryRowFoundOnce) {
  {
    db::Transaction rows(*farmdb::AppDb);
    for (int id = 100; id < 300; ++id) {
      // The farm's rows among another farm's of the same directorate and dates.
      for (const int fid : {1, 2}) {
        Exec("insert into irrigation_op_table (gid, did, fid, ioid, date1, remark1) values "
             "(10, 100, " +
             std::to_string(fid) + ", " + std::to_string(id) + ", '10/03/2024', 'n" +
             std::to_string(id) + "')");
      }
    }
    rows.Commit();
  }
  ChooseKind("رى");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  ASSERT_TRUE(form_->DBGridIrr->Model()->canFetchMore(QModelIndex())) << "fits in one page";
  guitest::WaitForUser();
  OtherProgram other(dir_.File("db2_97.mdb"));
  ASSERT_EQ(other.Write("insert into irrigation_op_table (gid, did, fid, ioid, date1) values "
                        "(10, 100, 1, 999, '20/03/2024')"),
            SQLITE_OK);

  // Title, header and the 203 rows found; twice over when printed again.
  Click(form_->Print1);
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2 + 203);
  guitest::WaitForUser();
  Click(form_->Print1);
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2 * (2 + 203));
  EXPECT_TRUE(dialogs_.Shown().empty());
  // The file is let go again once the program waits.
  guitest::WaitForUser();
  EXPECT_EQ(other.Write("delete from irrigation_op_table where ioid = 999"), SQLITE_OK);
}

}  // namespace
