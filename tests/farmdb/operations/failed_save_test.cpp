// An operation form tells a database failure through the standard message box, in the user's
// words; the refused save stores nothing and the next one stores.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "tests/farmdb/operations/operation_fixture.h"
#include "tests/support/other_program.h"

namespace {

using optest::OperationFormTest;

TEST_F(OperationFormTest, ASaveRefusedWhileAnotherProgramReadsIsToldInTheStandardBox) {
  sqlite3_busy_timeout(farmdb::AppDb->handle(), 20);
  Open("frmIrr");
  TypeInto("DateM", "05/03/2024");
  TypeInto("water_qty", "12");
  LeaveTo();
  OtherProgram other(dir_.File("db2_97.mdb"));
  other.HoldRead();
  Click(Form().Save);
  other.EndRead();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].text,
            "تعذر تنفيذ العملية على قاعدة البيانات: ملف قاعدة البيانات مقفل من برنامج آخر، أعد "
            "المحاولة بعد قليل");
  EXPECT_EQ(dialogs_.Shown()[0].buttons, std::vector<std::string>{"موافق"});
  EXPECT_EQ(other.Number("select count(*) from irrigation_op_table"), 0);

  dialogs_.Clear();
  Click(Form().Save);
  EXPECT_EQ(other.Number("select count(*) from irrigation_op_table where gid = 10 and did = 100 "
                         "and fid = 1 and ioid = 1 and water_qty = 12"),
            1);
}

}  // namespace
