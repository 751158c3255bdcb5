// The start form's climate button opens the climate grid for the chosen farm, or refuses.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "farmdb/climate/frmClimate.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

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

  // Looks at the grid while it is up, then closes it with its Quit button.
  std::string seen;
  bool startFormBlocked = false;
  QTimer look;
  look.setInterval(1);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* grid = qobject_cast<farmdb::frmClimate*>(QApplication::activeModalWidget());
    if (grid == nullptr || !grid->isVisible() || !seen.empty()) return;
    seen = grid->MSFlexGrid2->TextMatrix(5, 1);
    startFormBlocked = grid->isModal();
    QTest::mouseClick(grid->Quit, Qt::LeftButton);
  });
  look.start();
  Activate();
  QTest::mouseClick(form_->a3, Qt::LeftButton);
  look.stop();
  Settle();
  EXPECT_EQ(seen, "27");
  EXPECT_TRUE(startFormBlocked);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
