// The climate grid's save refused while another program reads the file: told once, the farm's
// old months stay, and the next save replaces them.
#include <sqlite3.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "farmdb/climate/frmClimate.h"
#include "tests/farmdb/climate/climate_fixture.h"
#include "tests/support/other_program.h"

namespace {

constexpr const char* kFailed = "تعذر تنفيذ العملية على قاعدة البيانات: ";
constexpr const char* kLocked = "ملف قاعدة البيانات مقفل من برنامج آخر، أعد المحاولة بعد قليل";
constexpr const char* kSaved = "تم تخزين بيانات المناخ";

// A farm's months as another program reads them: "month:avg_tc" in month order.
std::string Months(OtherProgram& other, int fid, int gid = 10) {
  return other.Text(
      "select group_concat(month || ':' || avg_tc, ' ') from (select * from "
      "climate_table where gid = " +
      std::to_string(gid) + " and did = 100 and fid = " + std::to_string(fid) + " order by month)");
}

class ClimateFailedSaveTest : public climatetest::ClimateDbTest {
 protected:
  void SetUp() override {
    ClimateDbTest::SetUp();
    // The farm and its neighbours (the next farm of the directorate, and the farm of another
    // governorate with the same ids) hold twelve months each.
    for (const char* farm : {"10, 100, 1", "10, 100, 2", "11, 100, 1"}) {
      for (int m = 1; m <= 12; ++m) {
        Exec(std::string("insert into climate_table (gid, did, fid, month, avg_tc) values (") +
             farm + ", " + std::to_string(m) + ", 20)");
      }
    }
    farmdb::CurGovernorateId = "10";
    farmdb::CurDirectorateId = "100";
    farmdb::CurFarmId = "1";
    sqlite3_busy_timeout(farmdb::AppDb->handle(), 20);
    form_ = std::make_unique<farmdb::frmClimate>();
    form_->ShowModeless();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // The months change in the file after the grid showed them: the grid's are saved.
    Exec("update climate_table set avg_tc = 30 where gid = 10 and did = 100 and fid = 1");
    other_ = std::make_unique<OtherProgram>(dir_.File("db2_97.mdb"));
  }
  void TearDown() override {
    other_.reset();
    form_->hide();
    form_.reset();
    ClimateDbTest::TearDown();
  }

  void ClickSave() {
    dialogs_.Clear();
    QApplication::setActiveWindow(form_.get());
    QTest::mouseClick(form_->Save, Qt::LeftButton);
    Settle();
  }

  std::unique_ptr<farmdb::frmClimate> form_;
  std::unique_ptr<OtherProgram> other_;
};

TEST_F(ClimateFailedSaveTest, ARefusedSaveKeepsTheOldMonthsAndTheNextSaveReplacesThem) {
  const std::string old = Months(*other_, 1);
  const std::string neighbour = Months(*other_, 2);
  const std::string sameIds = Months(*other_, 1, 11);

  other_->HoldRead();
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{std::string(kFailed) + kLocked});
  other_->EndRead();
  EXPECT_EQ(Months(*other_, 1), old);
  EXPECT_EQ(other_->Write("update sector_table set sname = sname"), SQLITE_OK);

  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kSaved});
  EXPECT_EQ(Months(*other_, 1), "1:20 2:20 3:20 4:20 5:20 6:20 7:20 8:20 9:20 10:20 11:20 12:20");
  EXPECT_EQ(Months(*other_, 2), neighbour);
  EXPECT_EQ(Months(*other_, 1, 11), sameIds);
}

}  // namespace
