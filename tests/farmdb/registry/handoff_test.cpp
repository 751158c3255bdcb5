// Leaving the program: the question, the completeness check of the chosen farm's profile in
// its order, and the hand-off row that the expert system reads from select_table.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "farmdb/climate/frmClimate.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/sitedata/frmSW.h"
#include "farmdb/sitedata/frmsoilana.h"
#include "farmdb/sitedata/frmwatana.h"
#include "tests/farmdb/registry/handoff_fixture.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/lists.h"

namespace {

using farmtest::HandOffTest;
using farmtest::kHandedOver;
using guitest::Answer;
using Texts = std::vector<std::string>;
using Row = farmtest::HandOffRow;

template <typename Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

constexpr const char* kQuestion = farmtest::kLeaveQuestion;

// ---- The three ways out ---------------------------------------------------------------------

struct LeavingCase {
  std::string name;
  enum { CloseButton, QuitNo, QuitYes } how;
  Texts shown;
  std::vector<Row> handOff;
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingTest : public HandOffTest, public ::testing::WithParamInterface<LeavingCase> {};

// The same complete farm each time: only Quit answered Yes hands it over.
TEST_P(LeavingTest, OnlyQuitAnsweredYesHandsTheCompleteFarmOver) {
  const LeavingCase& c = GetParam();
  StoreProfile(10, 100, 1);
  ChooseGreenhouse();
  dialogs_.Clear();
  switch (c.how) {
    case LeavingCase::CloseButton:
      form_->close();
      Settle();
      break;
    case LeavingCase::QuitNo:
      QuitAnswering(Answer::No);
      break;
    case LeavingCase::QuitYes:
      dialogs_.Queue({Answer::Yes, Answer::Ok});
      Click(form_->Quit);
      break;
  }
  EXPECT_EQ(dialogs_.Texts(), c.shown);
  EXPECT_FALSE(form_->Loaded()) << "the program ends";
  EXPECT_EQ(HandOffRows(), c.handOff);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTest,
    ::testing::Values(LeavingCase{"CloseButton", LeavingCase::CloseButton, {}, {}},
                      LeavingCase{"QuitNo", LeavingCase::QuitNo, {kQuestion}, {}},
                      LeavingCase{"QuitYes",
                                  LeavingCase::QuitYes,
                                  {kQuestion, kHandedOver},
                                  {Row{10, 100, 1, 1}}}),
    NameOf<LeavingCase>);

TEST_F(HandOffTest, TheQuestionAndTheNoticeAreShownAsTheirKinds) {
  StoreProfile(10, 100, 1);
  ChooseGreenhouse();
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "استفسار");
  EXPECT_EQ(dialogs_.Shown()[0].buttons.size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[1].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[1].picture, "information");
}

TEST_F(HandOffTest, TheQuestionClosedWithoutAnAnswerDoesNothing) {
  StoreProfile(10, 100, 1);
  ChooseGreenhouse();
  QuitAnswering(Answer::Close);
  EXPECT_EQ(dialogs_.Texts(), Texts{kQuestion});
  EXPECT_TRUE(form_->Loaded());
  EXPECT_TRUE(HandOffRows().empty());
  EXPECT_EQ(form_->FrmCombo->Text(), "مزرعة الصوب") << "the choice stays";
}

// ---- The profile checked in its order -------------------------------------------------------

struct MissingCase {
  std::string name;
  std::vector<std::string> remove;  // statements run on a complete profile
  std::string shown;                // empty: the farm is handed over
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingPartTest : public HandOffTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPartTest, TheFirstMissingPartIsReportedAndNothingIsWritten) {
  const MissingCase& c = GetParam();
  StoreProfile(10, 100, 1);
  for (const std::string& sql : c.remove) Exec(sql);
  ChooseGreenhouse();
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  if (c.shown.empty()) {
    EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, kHandedOver}));
    EXPECT_EQ(HandOffRows(), std::vector<Row>{(Row{10, 100, 1, 1})});
    return;
  }
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, c.shown}));
  EXPECT_EQ(dialogs_.Shown().back().title, "خــــطـــــأ");
  EXPECT_TRUE(form_->Loaded()) << "the program stays open";
  EXPECT_TRUE(HandOffRows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, MissingPartTest,
    ::testing::Values(
        MissingCase{
            "NoSoil",
            {"delete from soil_table", "delete from water_table", "delete from climate_table"},
            "لم يتم ادخال بيانات التربة بشاشة بيانات التربة والمياه"},
        MissingCase{"SoilWithoutWater",
                    {"delete from water_table", "delete from soil_analysis_table"},
                    "لم يتم ادخال بيانات المياه بشاشة بيانات التربة والمياه"},
        MissingCase{"NoClimate",
                    {"delete from climate_table", "delete from water_analysis_table"},
                    "من فضلك ادخل بيانات المناخ لشهور السنة"},
        MissingCase{"ElevenMonths",
                    {"delete from climate_table where month = 7"},
                    "من فضلك اكمل بيانات المناخ لشهور السنة أولا"},
        MissingCase{"NoSoilAnalysis",
                    {"delete from soil_analysis_table", "delete from water_analysis_table"},
                    "من فضلك ادخل بيانات تحليل التربة "},
        MissingCase{"NoWaterAnalysis",
                    {"delete from water_analysis_table"},
                    "من فضلك ادخل بيانات تحليل المياه"},
        MissingCase{"AnotherFarmsRowsDoNotCount",
                    {"update climate_table set fid = 2 where month = 12"},
                    "من فضلك اكمل بيانات المناخ لشهور السنة أولا"},
        MissingCase{"ThirteenClimateRowsPass",
                    {"insert into climate_table (gid, did, fid, month) values (10, 100, 1, 12)"},
                    ""}),
    NameOf<MissingCase>);

TEST_F(HandOffTest, BothAnalysesAnsweredNoPass) {
  StoreProfile(10, 100, 1);
  Exec("delete from soil_analysis_table");
  Exec("delete from water_analysis_table");
  ChooseGreenhouse();
  Click(form_->CmdNo11);
  Click(form_->CmdNo22);
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, kHandedOver}));
  EXPECT_EQ(HandOffRows(), std::vector<Row>{(Row{10, 100, 1, 1})});
}

// A farm of the chosen directorate that belongs to another governorate is not the farm of
// the lists' governorate: it has no farm row there.
TEST_F(HandOffTest, AFarmNotStoredUnderTheChosenGovernorateIsRefusedFirst) {
  StoreProfile(10, 100, 7);
  ChooseFarm(farmtest::kSector, farmtest::kGovernorate, farmtest::kDirectorate, "مزرعة غريبة");
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, "من فضلك ادخل بيانات المزرعة أولا"}));
  EXPECT_TRUE(HandOffRows().empty());
}

struct NamesCase {
  std::string name;
  int picked;  // lists picked, from the sector down
  std::string shown;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class NamesTest : public HandOffTest, public ::testing::WithParamInterface<NamesCase> {};

// The names are tested before any table is read: with the soil table gone, the name's error
// is still the one shown.
TEST_P(NamesTest, AListLeftEmptyIsReportedBeforeAnyTableIsRead) {
  const NamesCase& c = GetParam();
  if (c.picked >= 1) Pick(form_->SecCombo, farmtest::kSector);
  if (c.picked >= 2) Pick(form_->GovCombo, farmtest::kGovernorate);
  if (c.picked >= 3) Pick(form_->DirCombo, farmtest::kDirectorate);
  Exec("drop table soil_table");
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, c.shown}));
  EXPECT_TRUE(form_->Loaded());
}

INSTANTIATE_TEST_SUITE_P(Lists, NamesTest,
                         ::testing::Values(NamesCase{"NoSector", 0, "ادخل اسم القطاع"},
                                           NamesCase{"NoGovernorate", 1, "ادخل اسم المحافظة"},
                                           NamesCase{"NoDirectorate", 2, "ادخل اسم المركز"},
                                           NamesCase{"NoFarm", 3, "ادخل اسم المزرعه"}),
                         NameOf<NamesCase>);

// A farm just saved is chosen in the farm list by the program, not by a click: the hand-off
// names that farm, whose profile was checked, and not the farm clicked before.
TEST_F(HandOffTest, AFarmJustSavedIsTheFarmHandedOver) {
  StoreProfile(10, 100, 1);
  ChooseGreenhouse();  // farm 1 clicked
  FillGreenhouse("صوبة جديدة", farmtest::kDirectorate);
  dialogs_.Clear();
  dialogs_.Queue(Answer::Ok);
  Click(form_->Save);
  ASSERT_EQ(Count("select fid from farm_table where fname = 'صوبة جديدة'"), 3);
  ASSERT_EQ(form_->FrmCombo->BoundText(), "3");

  // Without its own profile the new farm is refused, although farm 1 is complete.
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(),
            (Texts{kQuestion, "لم يتم ادخال بيانات التربة بشاشة بيانات التربة والمياه"}));
  EXPECT_TRUE(HandOffRows().empty());

  StoreProfile(10, 100, 3);
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Activate();
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, kHandedOver}));
  EXPECT_EQ(HandOffRows(), std::vector<Row>{(Row{10, 100, 1, 3})});
}

// ---- From the sector list to the hand-off row, through the real forms ------------------------

class EndToEndTest : public HandOffTest {
 protected:
  void SetUp() override {
    HandOffTest::SetUp();
    // The data forms are the test's own to work while they are up.
    for (const char* form : {"frmSW", "frmClimate", "frmsoilana", "frmwatana"}) {
      dialogs_.LetBe(form);
    }
  }

  // Clicks the opener and works the form it shows modally; the click returns once the work
  // has closed the form.
  template <typename Shown>
  void Work(QWidget* opener, const std::function<void(Shown&)>& work) {
    bool worked = false;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* shown = dynamic_cast<Shown*>(QApplication::activeModalWidget());
      if (shown == nullptr || !shown->isVisible() || worked) return;
      worked = true;
      look.stop();
      window_ = shown;
      work(*shown);
      window_ = nullptr;
    });
    look.start();
    Activate();
    QTest::mouseClick(opener, Qt::LeftButton);
    look.stop();
    Settle();
    ASSERT_TRUE(worked);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "the form was closed";
  }

  // On the form being worked: the window active again, as after a message closes.
  void Return() {
    if (QApplication::activeWindow() != window_ && QApplication::activeModalWidget() == window_) {
      QApplication::setActiveWindow(window_);
    }
  }
  // The user clicks into a box, empties it and types the text.
  void Key(QWidget* box, const std::string& text) {
    Return();
    guitest::ClickAndType(box, text);
  }
  void Press(QWidget* button) {
    Return();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  void PickOn(QComboBox* list, const std::string& entry) {
    Return();
    ASSERT_TRUE(guitest::PickWithMouse(list, entry)) << entry;
    Settle();
  }

  QWidget* window_ = nullptr;
};

TEST_F(EndToEndTest, AFarmEnteredThroughEveryFormIsHandedOver) {
  // The reference climate of the directorate comes with the database.
  for (int month = 1; month <= 12; ++month) {
    Exec(
        "insert into climate_ref_table (gid, did, month, avg_tc, avg_rh, ash, msh, ra, dws, "
        "max_rh, mws, nws) values (10, 101, " +
        std::to_string(month) + ", 20, 60, 9, 12, 30, 10, 80, 5, 4)");
  }

  // The farm: typed into the start form under its sector, governorate and directorate, saved,
  // then picked in the farm list.
  FillGreenhouse("مزرعة التسليم", farmtest::kEmptyDirectorate);
  dialogs_.Queue(Answer::Ok);
  Click(form_->Save);
  Pick(form_->FrmCombo, "مزرعة التسليم");

  Work<farmdb::frmSW>(form_->a2, [&](farmdb::frmSW& sw) {
    PickOn(sw.texture, "طميية رملية");
    Key(sw.ph, "7.5");
    Key(sw.ec, "1.2");
    Key(sw.water_table_level, "1.5");
    Key(sw.eciw, "0.8");
    Key(sw.fc, "25");
    Key(sw.pwp, "12");
    Key(sw.sp, "40");
    Key(sw.sbd, "1.3");
    dialogs_.Queue(Answer::Ok);
    Press(sw.Save);
    Press(sw.Quit);
  });

  Work<farmdb::frmClimate>(form_->a3, [&](farmdb::frmClimate& climate) {
    // The grid offers the directorate's reference months; the user saves them as they are.
    dialogs_.Queue(Answer::Ok);
    Press(climate.Save);
    Press(climate.Quit);
  });

  Work<farmdb::frmsoilana>(form_->CmdYes11, [&](farmdb::frmsoilana& analysis) {
    PickOn(analysis.soil_ana, "نعم");
    Key(analysis.n, "20");
    dialogs_.Queue(Answer::Ok);
    Press(analysis.Save);
    Press(analysis.Quit);
  });

  Work<farmdb::frmwatana>(form_->CmdYes22, [&](farmdb::frmwatana& analysis) {
    PickOn(analysis.water_ana, "نعم");
    dialogs_.Queue(Answer::Ok);
    Press(analysis.Save);
    Press(analysis.Quit);
  });

  // Each save told the user so, and nothing was refused on the way.
  EXPECT_EQ(dialogs_.Texts(),
            (Texts{"تم تخزين بيانات المزرعــــة ", "تم تخزين بيانات المياه والتربة",
                   "تم تخزين بيانات المناخ", "تم تخزين بيانات تحليل التربة  ",
                   "تم تخزين بيانات تحليل المياه "}));
  const std::string farm = " where gid = 10 and did = 101 and fid = 1";
  EXPECT_EQ(Count("select count(*) from soil_table" + farm), 1);
  EXPECT_EQ(Count("select count(*) from water_table" + farm), 1);
  EXPECT_EQ(Count("select count(*) from climate_table" + farm), 12);
  EXPECT_EQ(Count("select count(*) from soil_analysis_table" + farm), 1);
  EXPECT_EQ(Count("select count(*) from water_analysis_table" + farm), 1);

  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(form_->Quit);
  EXPECT_EQ(dialogs_.Texts(), (Texts{kQuestion, kHandedOver}));
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(HandOffRows(), std::vector<Row>{(Row{10, 101, 1, 1})});
}

}  // namespace
