// A form open and waiting for the user holds no read of the database file: another program
// (the expert system, an SQLite tool) writes it at once.
#include <sqlite3.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "farmdb/climate/frmClimate.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/sitedata/frmSW.h"
#include "farmdb/sitedata/frmsoilana.h"
#include "farmdb/sitedata/frmwatana.h"
#include "tests/support/other_program.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/start_form.h"

namespace {

constexpr const char* kFarm = "10, 100, 1";

class IdleReadsTest : public guitest::StartFormTest {
 protected:
  void SetUp() override {
    StartFormTest::SetUp();
    // The chosen farm has rows in every table its forms show.
    Exec(std::string("insert into soil_table (gid, did, fid, texture, ph) values (") + kFarm +
         ", 'رملية', 7)");
    Exec(std::string("insert into water_table (gid, did, fid, eciw) values (") + kFarm + ", 0.8)");
    for (int month = 1; month <= 12; ++month) {
      Exec(std::string("insert into climate_table (gid, did, fid, month, avg_tc) values (") +
           kFarm + ", " + std::to_string(month) + ", 20)");
    }
    Exec(std::string("insert into soil_analysis_table (gid, did, fid, soil_analysis) values (") +
         kFarm + ", 'نعم')");
    Exec(std::string("insert into water_analysis_table (gid, did, fid, water_analysis) values (") +
         kFarm + ", 'نعم')");
    ChooseGreenhouse();
    other_ = std::make_unique<OtherProgram>(dir_.File("db2_97.mdb"));
    for (const char* form : {"frmSW", "frmClimate", "frmsoilana", "frmwatana"}) {
      dialogs_.LetBe(form);
    }
  }
  void TearDown() override {
    other_.reset();
    StartFormTest::TearDown();
  }

  // Clicks the opener; while the form it shows modally waits for the user, runs `meanwhile`,
  // then closes the form.
  void WhileShown(QWidget* opener, const std::function<void(QWidget&)>& meanwhile) {
    bool done = false;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* shown = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
      if (shown == nullptr || !shown->isVisible() || done) return;
      done = true;
      look.stop();
      guitest::WaitForUser();
      meanwhile(*shown);
      shown->Unload();
    });
    look.start();
    Activate();
    QTest::mouseClick(opener, Qt::LeftButton);
    look.stop();
    Settle();
    ASSERT_TRUE(done) << "no form was shown";
  }

  // Another program's write, without waiting for a lock.
  int WriteFromAnotherProgram() {
    return other_->Write(
        "update select_table set sid = sid; insert into sector_table values "
        "(99, 'قطاع آخر'); delete from sector_table where sid = 99");
  }

  std::unique_ptr<OtherProgram> other_;
};

TEST_F(IdleReadsTest, TheStartFormWaitingForTheUserHoldsNoRead) {
  guitest::WaitForUser();
  EXPECT_EQ(WriteFromAnotherProgram(), SQLITE_OK);
}

TEST_F(IdleReadsTest, EachDataFormWaitingForTheUserHoldsNoRead) {
  struct Case {
    const char* form;
    QWidget* opener;
  };
  const Case cases[] = {{"frmSW", form_->a2},
                        {"frmClimate", form_->a3},
                        {"frmsoilana", form_->CmdYes11},
                        {"frmwatana", form_->CmdYes22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    int written = -1;
    WhileShown(c.opener, [&](QWidget& shown) {
      EXPECT_EQ(shown.objectName().toStdString(), c.form);
      written = WriteFromAnotherProgram();
    });
    EXPECT_EQ(written, SQLITE_OK);
  }
}

}  // namespace
