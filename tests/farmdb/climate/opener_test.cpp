// The start form's climate button opens the climate grid for the chosen farm, or refuses.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "farmdb/climate/frmClimate.h"
#include "tests/farmdb/registry/farm_entry.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

// Clicks the climate button and works the grid while it is up, then closes it with its Quit
// button; the click returns once the grid is closed. False when no grid came up.
bool WorkGrid(QAbstractButton* opener, const std::function<void(farmdb::frmClimate&)>& work) {
  bool worked = false;
  QTimer look;
  look.setInterval(1);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* grid = qobject_cast<farmdb::frmClimate*>(QApplication::activeModalWidget());
    if (grid == nullptr || !grid->isVisible() || worked) return;
    worked = true;
    look.stop();
    work(*grid);
    QTest::mouseClick(grid->Quit, Qt::LeftButton);
  });
  look.start();
  QTest::mouseClick(opener, Qt::LeftButton);
  look.stop();
  return worked;
}

class ClimateOpenerTest : public StartFormTest {};

TEST_F(ClimateOpenerTest, WithoutAChosenFarmTheErrorIsShownAndNothingOpens) {
  Activate();
  QTest::mouseClick(form_->a3, Qt::LeftButton);
  Settle();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].text, "من فضلك ادخل بيانات المزرعة ثم احفظها او اختار مزرعة اولا");
}

TEST_F(ClimateOpenerTest, WithAChosenFarmTheGridOpensModallyForThatFarm) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الحقل");
  Exec("insert into climate_table (gid, did, fid, month, avg_tc) values (10, 100, 2, 5, 27)");
  Exec("insert into climate_table (gid, did, fid, month, avg_tc) values (10, 100, 1, 5, 19)");

  // Looks at the grid while it is up.
  std::string seen;
  bool startFormBlocked = false;
  Activate();
  ASSERT_TRUE(WorkGrid(form_->a3, [&](farmdb::frmClimate& grid) {
    seen = grid.MSFlexGrid2->TextMatrix(5, 1);
    startFormBlocked = grid.isModal();
  }));
  Settle();
  EXPECT_EQ(seen, "27");
  EXPECT_TRUE(startFormBlocked);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A farm just saved is the farm the lists show: the grid reads and writes that farm, whichever
// farm was clicked before (or none), and the farm clicked before keeps its months.
class ClimateOfASavedFarmTest : public farmtest::FarmEntryTest,
                                public ::testing::WithParamInterface<bool> {
 protected:
  // The months of a farm of governorate 10, directorate 100: month and avg_tc of each row.
  std::vector<std::pair<std::string, std::string>> Months(int fid) {
    std::vector<std::pair<std::string, std::string>> months;
    auto rs = farmdb::AppDb->OpenRecordset(
        "select month, avg_tc from climate_table where gid = 10 and did = 100 and fid = " +
        std::to_string(fid) + " order by month");
    for (; !rs->Eof(); rs->MoveNext()) {
      months.emplace_back(rs->Field("month").AsText(), rs->Field("avg_tc").AsText());
    }
    return months;
  }
};

TEST_P(ClimateOfASavedFarmTest, TheGridReadsAndWritesTheFarmJustSaved) {
  const bool clickedBefore = GetParam();
  for (int month = 1; month <= 12; ++month) {
    Exec("insert into climate_table (gid, did, fid, month, avg_tc) values (10, 100, 1, " +
         std::to_string(month) + ", 19)");
  }
  const auto farm1 = Months(1);
  if (clickedBefore) ChooseGreenhouse();
  FillGreenhouse("صوبة جديدة", farmtest::kDirectorate);
  dialogs_.Queue(guitest::Answer::Ok);
  Click(form_->Save);
  ASSERT_EQ(Count("select fid from farm_table where fname = 'صوبة جديدة'"), 3);
  dialogs_.Clear();
  dialogs_.LetBe("frmClimate");

  std::string shown = "?";
  Activate();
  ASSERT_TRUE(WorkGrid(form_->a3, [&](farmdb::frmClimate& grid) {
    shown = grid.MSFlexGrid2->TextMatrix(5, 1);
    auto* cells = grid.MSFlexGrid2;
    const QModelIndex cell = cells->model()->index(0, 0);
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->visualRect(cell).center());
    QTest::mouseClick(grid.Text1, Qt::LeftButton);
    QTest::keyClicks(grid.Text1, "23");
    dialogs_.Queue(guitest::Answer::Ok);
    QTest::mouseClick(grid.Save, Qt::LeftButton);
  }));
  Settle();
  EXPECT_EQ(shown, "") << "the new farm has no months yet";
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المناخ"});
  const auto farm3 = Months(3);
  ASSERT_EQ(farm3.size(), 12u);
  EXPECT_EQ(farm3[0], (std::pair<std::string, std::string>{"1", "23"}));
  EXPECT_EQ(farm3[1], (std::pair<std::string, std::string>{"2", ""}));
  EXPECT_EQ(Months(1), farm1) << "the farm clicked before keeps its months";
  EXPECT_EQ(Count("select count(*) from climate_table where fid = 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(FarmClickedBefore, ClimateOfASavedFarmTest, ::testing::Bool());

}  // namespace
