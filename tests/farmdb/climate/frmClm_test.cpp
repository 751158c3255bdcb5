// The single-month climate form: a month's stored or reference values, Save, Update and the
// month's deletion, and the checks in their order.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <memory>
#include <ostream>

#include "farmdb/climate/frmClm.h"
#include "farmdb/shell/farm_key.h"
#include "tests/farmdb/climate/climate_fixture.h"

namespace {

using climatetest::ClimateDbTest;

// Column names handed to Rows in the table's own column order, matching the 13 values of each
// insert; FarmRows rows are read by index, so rows[0][3] is month and rows[0][12] is nws.
const std::vector<std::string> kColumns = {"gid", "did", "fid", "month",  "avg_tc", "avg_rh", "ash",
                                           "msh", "ra",  "dws", "max_rh", "mws",    "nws"};
// Compared exactly against the shown message text, trailing space included.
constexpr const char* kSaved = "تم تخزين السجل فى جدول المناخ ";
// Expected whenever a box is empty or does not parse as a number, e.g. an empty nws or "3a" in ra.
constexpr const char* kNotNumeric = "ادخل القيمة الرقمية الصحيحة";

// Owns one frmClm per test and drives it only through keyboard and mouse; dialogs_ must be given
// an answer before each action that may raise a message box, because that box appears while the
// click is still running.
class SingleMonthTest : public ClimateDbTest {
 protected:
  // The form is hidden and destroyed before the base fixture tears down, so it is gone before
  // whatever the base releases.
  void TearDown() override {
    if (form_) form_->hide();
    form_.reset();
    ClimateDbTest::TearDown();
  }

  // The form is shown modelessly, so the test keeps control and waits until the form is the active
  // window before any key or click is sent.
  void Open() {
    form_ = std::make_unique<farmdb::frmClm>();
    form_->ShowModeless();
    Activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // Activation is forced only while no modal widget is up, so a message box that is showing keeps
  // the focus and takes the queued answer.
  void Activate() {
    if (QApplication::activeWindow() != form_.get() && !QApplication::activeModalWidget()) {
      QApplication::setActiveWindow(form_.get());
    }
  }

  // The user opens the month list from the keyboard, moves to the month and takes it.
  void PickMonth(int m) {
    // F4 opens the combo's popup list; the rows there are zero-based, so month m sits on row m -
    // 1.
    Activate();
    form_->month->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->month, Qt::Key_F4);
    QAbstractItemView* view = form_->month->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const int from = view->currentIndex().row();
    // Only one of the two loops runs; from row 0 (month 1) to m = 5 it presses Down four times,
    // and from row 6 back to m = 3 it presses Up four times.
    for (int row = from; row < m - 1; ++row) QTest::keyClick(view, Qt::Key_Down);
    for (int row = from; row > m - 1; --row) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    // Settle lets the form react to the new month (loading values, maybe raising a message) before
    // the month text is checked.
    Settle();
    ASSERT_EQ(form_->month->Text(), std::to_string(m));
  }

  // The old text is selected and deleted first so the typed text replaces it; an empty text leaves
  // the box empty.
  void TypeInto(forms::TextBox* box, const std::string& text) {
    Activate();
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    TypeKeys(box, text);
  }

  // Box order avg_tc, avg_rh, ash, msh, ra, dws, max_rh, mws, nws matches kColumns after month, so
  // Shown() lines up with FarmRows columns 4 to 12.
  std::vector<forms::TextBox*> Boxes() const {
    auto* f = form_.get();
    return {f->avg_tc, f->avg_rh, f->ash, f->msh, f->ra, f->dws, f->max_rh, f->mws, f->nws};
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (auto* box : Boxes()) texts.push_back(box->Text());
    return texts;
  }
  // Types a whole valid month: avg_tc 20, avg_rh 50, ash 8, msh 12, ra 10, dws 6, max_rh 80,
  // mws 5, nws 4.
  void TypeValidMonth() {
    // Paired by index with Boxes(); each value lies inside the ranges the check cases probe, e.g.
    // ra 10 within 3 to 17 and ash 8 within 5 to 17.
    const char* values[] = {"20", "50", "8", "12", "10", "6", "80", "5", "4"};
    for (std::size_t i = 0; i < 9; ++i) TypeInto(Boxes()[i], values[i]);
  }

  // The answer is queued before the click because any message box opens during the click; Settle
  // afterwards lets the form finish its work.
  void Click(QWidget* button, guitest::Answer answer = guitest::Answer::Ok) {
    Activate();
    dialogs_.Queue(answer);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  // The where clause is pasted into the SQL as given; the default is the farm that tests not
  // calling ChooseFarm insert their rows under.
  std::vector<std::vector<std::string>> FarmRows(
      const std::string& where = "gid = 10 and did = 100 and fid = 1") {
    return Rows("select * from climate_table where " + where + " order by month", kColumns);
  }

  std::unique_ptr<farmdb::frmClm> form_;
};

// The only row belongs to farm 7/7/7, so month 1 of the chosen farm must open with nine empty
// boxes and no message.
TEST_F(SingleMonthTest, LoadsWithMonthOneAndEmptyBoxes) {
  Exec("insert into climate_table values (7, 7, 7, 1, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Open();
  EXPECT_EQ(form_->windowTitle().toStdString(), " بيانات المناخ");
  EXPECT_EQ(form_->Label1->Caption(), " بيانات المناخ <اسم المزرعة>");
  EXPECT_EQ(form_->month->Text(), "1");
  EXPECT_EQ(form_->month->count(), 12);
  EXPECT_EQ(Shown(), std::vector<std::string>(9, "")) << "no other farm's row shows";
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(SingleMonthTest, AMonthWithStoredValuesShowsThem) {
  // A stored row for month 3 of the default farm; the boxes show it in column order.
  Exec("insert into climate_table values (10, 100, 1, 3, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Open();
  PickMonth(3);
  EXPECT_EQ(form_->month->Text(), "3");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"30", "60", "9", "12", "15", "8", "90", "6", "5"}));
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// No stored row for month 5, so the form falls back to reference values and says so in an
// information box, answered by the Ok queued just before PickMonth.
TEST_F(SingleMonthTest, AMonthWithOnlyReferenceValuesShowsThemAndSaveStoresThemAsTheFarms) {
  Open();
  dialogs_.Queue(guitest::Answer::Ok);
  PickMonth(5);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, "هذه هى بيانات المحافظة ");
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "information");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"15", "55", "8", "12", "25", "10", "80", "5", "4"}));

  // The reference ra lies outside this form's own range: the user changes it.
  Click(form_->Save);
  // The reference ra of 25 is above this form's limit, so the first Save is refused before
  // anything is stored.
  EXPECT_EQ(dialogs_.Texts().back(), "الأشعاع الذاتى من 3 إلى 17 ");
  TypeInto(form_->ra, "12");
  TypeInto(form_->avg_tc, "16.5");
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  // The row is stored under the chosen farm's keys with month 5, mixing the typed ra and avg_tc
  // with the remaining reference values.
  EXPECT_EQ(FarmRows(),
            (std::vector<std::vector<std::string>>{
                {"10", "100", "1", "5", "16.5", "55", "8", "12", "12", "10", "80", "5", "4"}}));
  // The reference row itself keeps its avg_tc of 15; Save writes to climate_table only.
  EXPECT_EQ(Count("select count(*) from climate_ref_table where month = 5 and avg_tc = 15"), 1);
}

// Month 1 loads a stored row first, so the later empty boxes prove that a month with neither a
// stored row nor a message clears the previous month's values.
TEST_F(SingleMonthTest, AMonthWithoutAnyValuesEmptiesTheBoxes) {
  ChooseFarm(10, 101, 4);
  Exec("insert into climate_table values (10, 101, 4, 1, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Open();
  PickMonth(1);
  ASSERT_EQ(form_->avg_tc->Text(), "30");
  PickMonth(2);
  EXPECT_EQ(form_->month->Text(), "2");
  EXPECT_EQ(Shown(), std::vector<std::string>(9, ""));
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(SingleMonthTest, SaveAddsAMonthOnceAndUpdateChangesIt) {
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(7);
  TypeValidMonth();
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  EXPECT_EQ(dialogs_.Shown().back().picture, "information");
  const std::string farm = "gid = 10 and did = 101 and fid = 4";
  // Written in the order avg_tc, avg_rh, ash, msh, ra, max_rh, mws, dws, nws, as numbers.
  EXPECT_EQ(FarmRows(farm),
            (std::vector<std::vector<std::string>>{
                {"10", "101", "4", "7", "20", "50", "8", "12", "10", "6", "80", "5", "4"}}));
  // climate_table holds only this one row here, so a count of 1 means month and avg_tc were stored
  // as numbers, not text.
  EXPECT_EQ(Count("select count(*) from climate_table where typeof(avg_tc) in ('integer', "
                  "'real') and typeof(month) in ('integer', 'real')"),
            1);

  // A second Save of the same farm and month is refused with an error, and the row count stays at
  // 1.
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), " السجل موجود من قبل فى جدول المناخ ");
  EXPECT_EQ(dialogs_.Shown().back().picture, "error");
  EXPECT_EQ(dialogs_.Shown().back().title, "خــــطـــــأ");
  EXPECT_EQ(FarmRows(farm).size(), 1u);

  // Update rewrites the existing row in place; column 12 is nws.
  TypeInto(form_->nws, "7.25");
  Click(form_->Update);
  EXPECT_EQ(dialogs_.Texts().back(), "تم تعديل السجل فى جدول المناخ ");
  const auto rows = FarmRows(farm);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][12], "7.25");
}

// Update finds no row for month 9 and inserts none, so the farm still has no rows.
TEST_F(SingleMonthTest, UpdateOfAMonthWithoutARowSaysSoAndStoresNothing) {
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(9);
  TypeValidMonth();
  Click(form_->Update);
  EXPECT_EQ(dialogs_.Texts().back(), "لا يوجد سجل لهذا الشهر فى جدول المناخ");
  EXPECT_EQ(dialogs_.Shown().back().picture, "error");
  EXPECT_TRUE(FarmRows("fid = 4").empty());
}

TEST_F(SingleMonthTest, DeleteMonthAsksThenRemovesOnlyThatMonth) {
  Exec("insert into climate_table values (10, 100, 1, 3, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Exec("insert into climate_table values (10, 100, 1, 4, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Open();
  PickMonth(3);

  // Answering No to the question leaves both rows and the boxes as they were.
  dialogs_.Queue(guitest::Answer::No);
  form_->DeleteMonth();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, "هل تريد الغاء السجل");
  EXPECT_EQ(dialogs_.Shown()[0].title, "استفسار");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "");
  EXPECT_EQ(FarmRows().size(), 2u);
  EXPECT_EQ(form_->avg_tc->Text(), "30");

  // Yes answers the repeated question and Ok the confirmation, giving three dialogs in all, the
  // third an information box.
  dialogs_.Queue({guitest::Answer::Yes, guitest::Answer::Ok});
  form_->DeleteMonth();
  ASSERT_EQ(dialogs_.Shown().size(), 3u);
  EXPECT_EQ(dialogs_.Shown()[2].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[2].picture, "information");
  const auto rows = FarmRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][3], "4");
  // Only month 3 is removed and its boxes are cleared; month 4 of the same farm remains.
  EXPECT_EQ(Shown(), std::vector<std::string>(9, ""));
}

// A neighbouring farm of the same directorate holds the same month: Save, Update and the
// deletion see and change the chosen farm's month only, and the neighbour's rows stay as they
// were.
TEST_F(SingleMonthTest, EveryWriteStaysWithTheChosenFarmsMonth) {
  // Same gid and did as the chosen farm but fid 5; its rows are captured before any write so they
  // can be compared afterwards.
  const std::string neighbour = "gid = 10 and did = 101 and fid = 5";
  Exec("insert into climate_table values (10, 101, 5, 3, 30, 60, 9, 12, 15, 8, 90, 6, 5)");
  Exec("insert into climate_table values (10, 101, 5, 4, 31, 61, 9, 12, 15, 8, 90, 6, 5)");
  const auto before = FarmRows(neighbour);
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(3);
  EXPECT_EQ(Shown(), std::vector<std::string>(9, "")) << "the neighbour's month is not shown";

  TypeValidMonth();
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  TypeInto(form_->nws, "7");
  Click(form_->Update);
  EXPECT_EQ(dialogs_.Texts().back(), "تم تعديل السجل فى جدول المناخ ");
  const std::string farm = "gid = 10 and did = 101 and fid = 4";
  EXPECT_EQ(FarmRows(farm),
            (std::vector<std::vector<std::string>>{
                {"10", "101", "4", "3", "20", "50", "8", "12", "10", "6", "80", "5", "7"}}));
  EXPECT_EQ(FarmRows(neighbour), before);

  dialogs_.Queue({guitest::Answer::Yes, guitest::Answer::Ok});
  form_->DeleteMonth();
  EXPECT_TRUE(FarmRows(farm).empty());
  EXPECT_EQ(FarmRows(neighbour), before);
}

// One box's text in an otherwise valid month, and what Save says.
struct CheckCase {
  // Object name of the box; findChild looks the box up by it.
  const char* box;
  const char* text;
  // The expected message text, compared exactly.
  const char* message;  // nullptr: stored
};

// Gives each case a readable label in the test output instead of raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.box << " holding " << c.text; }

class SingleMonthCheckTest : public SingleMonthTest,
                             public ::testing::WithParamInterface<CheckCase> {};

// Only one box differs from a valid month, so exactly one dialog is expected, either the saved
// message or that box's error.
TEST_P(SingleMonthCheckTest, SaveChecksTheBox) {
  const CheckCase& c = GetParam();
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(2);
  TypeValidMonth();
  TypeInto(form_->findChild<forms::TextBox*>(c.box), c.text);
  Click(form_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  if (c.message == nullptr) {
    EXPECT_EQ(dialogs_.Shown()[0].text, kSaved);
    EXPECT_EQ(FarmRows("fid = 4").size(), 1u);
  } else {
    EXPECT_EQ(dialogs_.Shown()[0].text, c.message);
    EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
    EXPECT_TRUE(FarmRows("fid = 4").empty());
    // A refused Save leaves the user's text in the box rather than clearing or correcting it.
    EXPECT_EQ(form_->findChild<forms::TextBox*>(c.box)->Text(), c.text) << "the box keeps it";
  }
}

// Cases sit on the limits: avg_tc 0 and 40 are stored and 40.5 refused, so both ends are
// inclusive; likewise ash 5 and 17 pass while 4.9 fails, and dws 100 passes while -1 fails.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SingleMonthCheckTest,
    ::testing::Values(CheckCase{"avg_tc", "40", nullptr}, CheckCase{"avg_tc", "0", nullptr},
                      CheckCase{"avg_tc", "40.5", "متوسط درجه الحرارة من 0 إلى 40 "},
                      CheckCase{"avg_rh", "100.01", "متوسط الرطوبة النسبية من 0 إلى 100 "},
                      CheckCase{"ash", "5", nullptr}, CheckCase{"ash", "17", nullptr},
                      CheckCase{"ash", "4.9", "عدد ساعات سطوع الشمس الفعلى من 5 إلى 17 "},
                      CheckCase{"msh", "17.5", "عدد ساعات سطوع الشمس القصوى من 5 إلى 17 "},
                      CheckCase{"ra", "3", nullptr},
                      CheckCase{"ra", "2.9", "الأشعاع الذاتى من 3 إلى 17 "},
                      CheckCase{"dws", "100", nullptr},
                      CheckCase{"dws", "-1", " سرعة الرياح اليومية من 0 إلى 100 "},
                      CheckCase{"max_rh", "101", "الحد الأقصى للرطوبة النسبية من 0 إلى 100 "},
                      CheckCase{"mws", "-0.5", "متوسط سرعة الرياح من 0 إلى 100 "},
                      CheckCase{"nws", "100.5", " سرعة الرياح الليلية من 0 إلى 100 "},
                      CheckCase{"nws", "", kNotNumeric}, CheckCase{"ra", "3a", kNotNumeric}));

// An empty avg_rh together with an out-of-range avg_tc of 99 yields the numeric message, so every
// numeric test runs before any range test.
TEST_F(SingleMonthTest, NumericTestsComeBeforeRangesAndRangesRunInTheirOrder) {
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(2);
  TypeValidMonth();
  TypeInto(form_->avg_rh, "");
  TypeInto(form_->avg_tc, "99");
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), kNotNumeric);

  TypeInto(form_->avg_rh, "50");
  // With avg_tc 99 and dws 500 both out of range, only avg_tc's message appears, so avg_tc is
  // checked before dws and nothing is stored.
  TypeInto(form_->dws, "500");
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts().back(), "متوسط درجه الحرارة من 0 إلى 40 ");
  EXPECT_TRUE(FarmRows("fid = 4").empty());
}

// Two neighbours in the order of the range checks, both out of range: the message shown is
// that of the one checked first.
struct OrderCase {
  // The box checked earlier; its message is the one expected.
  const char* first;
  const char* firstText;
  const char* second;
  const char* secondText;
  const char* message;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.first << " before " << c.second; }

class SingleMonthOrderTest : public SingleMonthTest,
                             public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SingleMonthOrderTest, TheFirstRangeInOrderIsTheOneReported) {
  const OrderCase& c = GetParam();
  ChooseFarm(10, 101, 4);
  Open();
  PickMonth(2);
  TypeValidMonth();
  // The second box is typed first, so the message reported depends on the order of the checks, not
  // on the order of typing.
  TypeInto(form_->findChild<forms::TextBox*>(c.second), c.secondText);
  TypeInto(form_->findChild<forms::TextBox*>(c.first), c.firstText);
  Click(form_->Save);
  // Texts() must equal exactly one message, so Save stops at the first failing range and shows no
  // others.
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{c.message});
  EXPECT_TRUE(FarmRows("fid = 4").empty());
}

// The chain fixes the check order as avg_tc, avg_rh, ash, msh, ra, max_rh, mws, nws, dws, which
// differs from the box order where dws follows ra.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, SingleMonthOrderTest,
    ::testing::Values(
        OrderCase{"avg_tc", "41", "avg_rh", "101", "متوسط درجه الحرارة من 0 إلى 40 "},
        OrderCase{"avg_rh", "101", "ash", "4", "متوسط الرطوبة النسبية من 0 إلى 100 "},
        OrderCase{"ash", "4", "msh", "18", "عدد ساعات سطوع الشمس الفعلى من 5 إلى 17 "},
        OrderCase{"msh", "18", "ra", "2", "عدد ساعات سطوع الشمس القصوى من 5 إلى 17 "},
        OrderCase{"ra", "2", "max_rh", "101", "الأشعاع الذاتى من 3 إلى 17 "},
        OrderCase{"max_rh", "101", "mws", "101", "الحد الأقصى للرطوبة النسبية من 0 إلى 100 "},
        OrderCase{"mws", "101", "nws", "101", "متوسط سرعة الرياح من 0 إلى 100 "},
        OrderCase{"nws", "101", "dws", "101", " سرعة الرياح الليلية من 0 إلى 100 "}),
    [](const ::testing::TestParamInfo<OrderCase>& c) {
      // Names such as "avg_tcBeforeavg_rh"; they stay unique because each case has a different
      // first box.
      return std::string(c.param.first) + "Before" + c.param.second;
    });

}  // namespace
