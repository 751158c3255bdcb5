// The climate grid: its load, the cell editor, the save's tests and the replacement of the
// farm's twelve months.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <ostream>
#include <tuple>

#include "farmdb/climate/frmClimate.h"
#include "platform/forms/screen_room.h"
#include "platform/forms/twips.h"
#include "tests/farmdb/climate/climate_fixture.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using climatetest::ClimateDbTest;

// The where-clause that selects the farm the form works on unless a test calls ChooseFarm first.
// It begins with a space so it can be appended straight after a table name, as in "select count(*)
// from climate_table" + kFarm.
constexpr const char* kFarm = " where gid = 10 and did = 100 and fid = 1";
// The nine value columns of climate_table, in the order of the grid's columns 1 to 9. kValues[col
// - 1] gives the stored column of grid column col, so column 5 is ra.
const std::vector<std::string> kValues = {"avg_tc", "avg_rh", "ash", "msh", "ra",
                                          "dws",    "max_rh", "mws", "nws"};
// The message text expected whenever something that is not a number reaches the editor, when typed
// or copied in and again at save. The trailing space is part of the compared text.
constexpr const char* kLetters = "لا يسمح بأدخال حروف هجاء ";
// The message text of a save that has written the farm's months.
constexpr const char* kSaved = "تم تخزين بيانات المناخ";
// Label4's caption when the farm has no rows of its own and the grid shows the directorate's
// reference months instead.
constexpr const char* kReferenceHint = "هذه بيانات المحافظة إذا كانت مناسبة لك إحفظها";
// Label4's caption when neither the farm nor its directorate has rows, so every value cell starts
// empty.
constexpr const char* kNoDataHint =
    "لا توجد بيانات متاحة للمناخ. من فضلك ادخل البيانات المناسبة لك ثم إحفظها";

// Adds the form's lifetime and user-like helpers to the database fixture. Tests open the form, act
// on it through mouse and key events, and then read back its cells, its dialogs and the stored
// rows. form_ is the only state the helpers share.
class ClimateGridTest : public ClimateDbTest {
 protected:
  // The form is hidden and destroyed before the base fixture's teardown runs, so nothing in the
  // form outlives the fixture's database.
  void TearDown() override {
    if (form_) form_->hide();
    form_.reset();
    ClimateDbTest::TearDown();
  }

  // Each call builds a new form, so a test that reopens calls Unload and then Open, and the
  // assignment destroys the previous form. Keys and clicks go only to an active window, so the
  // helper waits for activation. A failed ASSERT here returns only from this helper.
  void Open() {
    form_ = std::make_unique<farmdb::frmClimate>();
    form_->ShowModeless();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // The form is made active again only when no modal dialog is up, so a message box that is
  // showing keeps its focus.
  void Activate() {
    if (QApplication::activeWindow() != form_.get() && !QApplication::activeModalWidget()) {
      QApplication::setActiveWindow(form_.get());
    }
  }

  // Row 0 holds the headings and column 0 holds the month names, so the values lie in rows 1 to 12
  // and columns 1 to 9.
  std::string Cell(int row, int col) const { return form_->MSFlexGrid2->TextMatrix(row, col); }

  // Grid coordinates count the heading row and the month column, but the model's indexes do not,
  // hence row - 1 and col - 1: ClickCell(3, 2) clicks model index (2, 1). scrollTo runs first so
  // that the clicked point lies inside the viewport.
  void ClickCell(int row, int col) {
    Activate();
    auto* grid = form_->MSFlexGrid2;
    const QModelIndex index = grid->model()->index(row - 1, col - 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    Settle();
  }

  // The user clicks into the editor and types after its text.
  void TypeInEditor(const std::string& keys) {
    Activate();
    // The click gives the editor the focus, which ClickCell alone does not do. End makes the keys
    // append: typing "1" and then "2" gives "12".
    QTest::mouseClick(form_->Text1, Qt::LeftButton);
    QTest::keyClick(form_->Text1, Qt::Key_End);
    TypeKeys(form_->Text1, keys);
  }

  // The OK answer is queued before the click because the save shows its message box while the
  // click is still being handled.
  void ClickSave() {
    Activate();
    dialogs_.Queue(guitest::Answer::Ok);
    QTest::mouseClick(form_->Save, Qt::LeftButton);
    Settle();
  }

  // The farm's stored months, each as its month and nine value texts.
  std::vector<std::vector<std::string>> FarmMonths(const std::string& where = kFarm) {
    std::vector<std::string> columns = {"month"};
    columns.insert(columns.end(), kValues.begin(), kValues.end());
    return Rows("select * from climate_table" + where + " order by month", columns);
  }

  // A farm row of a month with values for the named columns (the others without a value).
  static void AddFarmMonth(const std::string& month,
                           const std::vector<std::pair<std::string, std::string>>& values) {
    std::string columns = "gid, did, fid, month";
    std::string row = "10, 100, 1, " + month;
    for (const auto& [column, value] : values) {
      columns += ", " + column;
      row += ", " + value;
    }
    Exec("insert into climate_table (" + columns + ") values (" + row + ")");
  }

  // A key pressed where the focus is, as the user presses it.
  static void Press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {}) {
    // The focus is read again before each press, so a press that moves the focus sends the next
    // one to the new widget. times = 0 presses nothing, which ArrowTo relies on for row or column
    // 1.
    for (int i = 0; i < times; ++i) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      QTest::keyClick(focused, key, modifiers);
      Settle();
    }
  }

  // Tab until the grid has the focus.
  void TabToGrid() {
    Activate();
    // At most ten Tabs are tried, so a focus chain that never reaches the grid fails the assertion
    // instead of looping forever.
    for (int i = 0; i < 10 && QApplication::focusWidget() != form_->MSFlexGrid2; ++i) {
      Press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), form_->MSFlexGrid2);
  }

  // From the first cell the grid starts on, the arrows go to the cell (right to left: the next
  // column is to the left).
  void ArrowTo(int row, int col) {
    // Precondition: the current cell is (1, 1), as it is just after TabToGrid. ArrowTo(3, 9)
    // presses Down twice and Left eight times.
    ASSERT_EQ(form_->MSFlexGrid2->Row(), 1);
    ASSERT_EQ(form_->MSFlexGrid2->Col(), 1);
    Press(Qt::Key_Down, row - 1);
    Press(Qt::Key_Left, col - 1);
    ASSERT_EQ(form_->MSFlexGrid2->Row(), row);
    ASSERT_EQ(form_->MSFlexGrid2->Col(), col);
  }

  static std::string AccessibleName(QWidget* control) {
    // An empty text stands for a widget without an accessible interface.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : std::string();
  }

  // Owned by the fixture, and null until Open.
  std::unique_ptr<farmdb::frmClimate> form_;
};

TEST_F(ClimateGridTest, GridHasMonthNamesAndHeadings) {
  Open();
  auto* grid = form_->MSFlexGrid2;
  // 13 rows are the heading row and twelve months. 10 columns are the month column and nine
  // values.
  EXPECT_EQ(grid->Rows(), 13);
  EXPECT_EQ(grid->Cols(), 10);
  EXPECT_EQ(Cell(0, 0), "    الشهر    ");
  EXPECT_EQ(Cell(0, 1), "متوسط درجة الحرارة(درجة)");
  EXPECT_EQ(Cell(0, 9), "سرعة الرياح الليلية(ك/ساعة)");
  EXPECT_EQ(Cell(1, 0), "يناير");
  EXPECT_EQ(Cell(12, 0), "ديسمبر");
  for (int col = 0; col <= 9; ++col) {
    EXPECT_EQ(grid->ColAlignment(col), forms::CellAlign::CenterCenter);
  }
  // The editor stays hidden until a cell is clicked.
  EXPECT_FALSE(form_->Text1->isVisible());
  EXPECT_EQ(form_->windowTitle().toStdString(), "بيانات المناخ");
}

TEST_F(ClimateGridTest, TheWholeYearIsInViewWithoutScrolling) {
  Open();
  auto* grid = form_->MSFlexGrid2;
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  for (int month = 1; month <= 12; ++month) {
    for (int col = 1; col <= 9; ++col) {
      EXPECT_TRUE(grid->CellInView(month, col)) << month << "," << col;
    }
  }
  // Every month name and heading shows whole.
  const QFontMetrics metrics = grid->fontMetrics();
  for (int month = 1; month <= 12; ++month) {
    const QString name = QString::fromStdString(Cell(month, 0));
    // The month texts are measured against the vertical header's width, so a name wider than its
    // header fails here.
    EXPECT_LT(metrics.horizontalAdvance(name), grid->verticalHeader()->width()) << month;
  }
  for (int col = 1; col <= 9; ++col) {
    // Each heading may wrap but must fit, centred, within its column's width (model column col -
    // 1) and the header's height.
    const QRect heading(0, 0, grid->columnWidth(col - 1), grid->horizontalHeader()->height());
    const QRect needed = metrics.boundingRect(heading, Qt::AlignCenter | Qt::TextWordWrap,
                                              QString::fromStdString(Cell(0, col)));
    EXPECT_TRUE(heading.contains(needed)) << col;
  }
  // The grid, the hint and the buttons lie within the form, on a 1280 x 1024 screen.
  for (QWidget* control :
       std::initializer_list<QWidget*>{form_->Frame1, form_->Label4, form_->Save, form_->Quit}) {
    EXPECT_TRUE(form_->rect().contains(control->geometry())) << control->objectName().toStdString();
  }
  EXPECT_TRUE(form_->Frame1->rect().contains(grid->geometry()));
  EXPECT_LT(form_->Frame1->geometry().bottom(), form_->Label4->geometry().top());
  // Checks the form's size on a 1280 x 1024 screen.
  EXPECT_LE(form_->width(), 1260);
  EXPECT_LE(form_->height(), 960);
}

TEST_F(ClimateGridTest, FarmRowsAreShownAndEverySaveLeavesExactlyTwelve) {
  for (int m = 1; m <= 12; ++m) {
    // avg_tc is m + 20, so March holds 23. Every month holds ra 33.6, which makes columns 5 to 9
    // show.
    AddFarmMonth(std::to_string(m), {{"avg_tc", std::to_string(m + 20)}, {"ra", "33.6"}});
  }
  Open();
  EXPECT_EQ(form_->Label4->Caption(), "");
  EXPECT_EQ(Cell(3, 1), "23");
  EXPECT_EQ(Cell(3, 5), "33.6");
  EXPECT_EQ(Cell(3, 2), "");

  // Three saves in a row each leave 12 rows, so a save replaces the farm's months instead of
  // adding to them.
  for (int save = 0; save < 3; ++save) {
    ClickSave();
    EXPECT_EQ(dialogs_.Texts().back(), kSaved);
    EXPECT_EQ(Count(std::string("select count(*) from climate_table") + kFarm), 12);
  }
  const auto months = FarmMonths();
  ASSERT_EQ(months.size(), 12u);
  // March keeps 23 and 33.6, and the empty cells come back as empty texts.
  EXPECT_EQ(months[2], (std::vector<std::string>{"3", "23", "", "", "", "33.6", "", "", "", ""}));
}

// The farm has no rows, so the values come from the reference rows of directorate 100, counted at
// the end.
TEST_F(ClimateGridTest, ReferenceMonthsAreOfferedAndSavedAsTheFarms) {
  Open();
  EXPECT_EQ(form_->Label4->Caption(), kReferenceHint);
  EXPECT_EQ(Cell(1, 1), "11");
  EXPECT_EQ(Cell(1, 5), "21");
  EXPECT_EQ(Cell(1, 9), "4");
  // Month 12 has no ra: its columns 5 to 9 stay empty although dws to nws hold values.
  EXPECT_EQ(Cell(12, 4), "12");
  for (int col = 5; col <= 9; ++col) EXPECT_EQ(Cell(12, col), "") << col;

  ClickSave();
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  // After the save the months are the farm's own, and the hint is cleared.
  EXPECT_EQ(form_->Label4->Caption(), "");
  const auto months = FarmMonths();
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months[0],
            (std::vector<std::string>{"1", "11", "51", "8", "12", "21", "10", "80", "5", "4"}));
  EXPECT_EQ(months[11],
            (std::vector<std::string>{"12", "22", "62", "8", "12", "", "", "", "", ""}));
  // Saving the offered months leaves the reference table's twelve rows as they were.
  EXPECT_EQ(Count("select count(*) from climate_ref_table where gid = 10 and did = 100"), 12);
}

TEST_F(ClimateGridTest, WithoutAnyDataTheHintAsksAndAnEmptySaveWritesTwelveEmptyMonths) {
  // A farm in directorate 101, which has no reference rows, so nothing is offered.
  ChooseFarm(10, 101, 4);
  Open();
  EXPECT_EQ(form_->Label4->Caption(), kNoDataHint);
  for (int col = 1; col <= 9; ++col) EXPECT_EQ(Cell(1, col), "");

  ClickSave();
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  EXPECT_EQ(Count("select count(*) from climate_table where gid = 10 and did = 101 and fid = 4"),
            12);
  // Empty cells are stored without a value and come back as empty cells.
  EXPECT_EQ(Count("select count(*) from climate_table where fid = 4 and avg_tc is null and "
                  "nws is null and ra is null"),
            12);
  // Reopening shows the farm's own, now empty, months, so Label4 no longer asks for data.
  form_->Unload();
  Open();
  EXPECT_EQ(form_->Label4->Caption(), "");
  EXPECT_EQ(Cell(6, 3), "");
}

TEST_F(ClimateGridTest, RecordsFillOnlyTheirMonthAndALaterRecordOfAMonthWins) {
  // Months 0, 13 and 6.5 are not among the grid's twelve rows. The loop at the end checks that
  // they filled nothing.
  AddFarmMonth("0", {{"avg_tc", "1"}});
  AddFarmMonth("13", {{"avg_tc", "2"}});
  AddFarmMonth("6.5", {{"avg_tc", "3"}});
  AddFarmMonth("2", {{"avg_tc", "20"}, {"ra", "30"}, {"dws", "7"}, {"nws", "9"}});
  AddFarmMonth("2", {{"avg_tc", "25"}, {"avg_rh", "60"}, {"dws", "8"}});  // no ra
  AddFarmMonth("3", {{"ra", "31"}, {"mws", "6"}});
  Open();
  // February gets 20 from its first record and then 25 from the second. nws 9 is only in the first
  // record, so it stays.
  EXPECT_EQ(Cell(2, 1), "25") << "the later record wins where it has a value";
  EXPECT_EQ(Cell(2, 2), "60");
  EXPECT_EQ(Cell(2, 6), "8") << "also without ra";
  EXPECT_EQ(Cell(2, 5), "30") << "a value the later record lacks stays";
  EXPECT_EQ(Cell(2, 9), "9");
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(Cell(3, 8), "6");
  // Every month other than February and March stays empty, including those the stray months 0, 13
  // and 6.5 could have reached.
  for (int m = 1; m <= 12; ++m) {
    if (m == 2 || m == 3) continue;
    for (int col = 1; col <= 9; ++col) EXPECT_EQ(Cell(m, col), "") << m << "," << col;
  }
}

// A value without a value in a later record of a month leaves the cell as the earlier record
// filled it, in columns 1 to 4 and, when the later record has its ra, in columns 5 to 9.
TEST_F(ClimateGridTest, AStoredNullLeavesItsCellAsItWas) {
  AddFarmMonth("2",
               {{"avg_tc", "20"}, {"avg_rh", "55"}, {"ra", "30"}, {"dws", "7"}, {"max_rh", "70"}});
  // NULL is unquoted, so the database stores a null. The traced results: avg_tc stays 20, avg_rh
  // becomes 60, ra becomes 31, dws stays 7 and max_rh becomes 75.
  AddFarmMonth(
      "2", {{"avg_tc", "NULL"}, {"avg_rh", "60"}, {"ra", "31"}, {"dws", "NULL"}, {"max_rh", "75"}});
  Open();
  EXPECT_EQ(Cell(2, 1), "20");
  EXPECT_EQ(Cell(2, 2), "60");
  EXPECT_EQ(Cell(2, 5), "31");
  EXPECT_EQ(Cell(2, 6), "7");
  EXPECT_EQ(Cell(2, 7), "75");
}

TEST_F(ClimateGridTest, SavingWhatWasLoadedKeepsEveryStoredValue) {
  // Months with ra empty and values after it, months with a few values, and a second farm of
  // the same directorate with the same months.
  const std::vector<std::vector<std::pair<std::string, std::string>>> months = {
      {{"avg_tc", "20"}, {"dws", "12"}, {"max_rh", "70"}, {"mws", "3"}, {"nws", "2"}},
      {{"avg_tc", "21.5"},
       {"avg_rh", "55"},
       {"ash", "8"},
       {"msh", "12"},
       {"ra", "30"},
       {"dws", "10"},
       {"max_rh", "80"},
       {"mws", "5"},
       {"nws", "4"}},
      {{"nws", "7"}},
  };
  for (int m = 1; m <= 12; ++m) {
    // Month 1 takes the first set, month 2 the second, and months 3 to 12 the third (nws only).
    const auto& values = months[static_cast<std::size_t>(std::min(m, 3) - 1)];
    AddFarmMonth(std::to_string(m), values);
    std::string columns = "gid, did, fid, month";
    std::string row = "10, 100, 2, " + std::to_string(m);
    for (const auto& [column, value] : values) {
      columns += ", " + column;
      // " + 1" makes the SQL store every value of farm 2 one higher, so farm 2's rows differ from
      // farm 1's and any change to them shows.
      row += ", " + value + " + 1";
    }
    Exec("insert into climate_table (" + columns + ") values (" + row + ")");
  }
  const auto before = FarmMonths();
  const auto otherFarm = FarmMonths(" where gid = 10 and did = 100 and fid = 2");
  // The ten-text layout of January: ra at index 5 is empty, while dws 12 and the values after it
  // are stored.
  ASSERT_EQ(before[0], (std::vector<std::string>{"1", "20", "", "", "", "", "12", "70", "3", "2"}));
  Open();
  EXPECT_EQ(Cell(1, 6), "12") << "shown although ra is empty";
  ClickSave();
  // Exactly one dialog, the saved message: every loaded value passes the range tests.
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kSaved});
  // The save writes back every value as it was loaded, including 21.5, the empties and the values
  // after an empty ra.
  EXPECT_EQ(FarmMonths(), before);
  EXPECT_EQ(FarmMonths(" where gid = 10 and did = 100 and fid = 2"), otherFarm);
}

// The save's test of one cell: month 1 holds the text in the column, every other cell is empty.
struct RangeCase {
  // The grid column tested, 1 to 9.
  int col;
  const char* text;
  // Whether the save accepts the text.
  bool passes;
};

// Lets the test framework print a case by its column and text in failure messages.
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "column " << c.col << " holding " << c.text;
}

class ClimateRangeTest : public ClimateGridTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ClimateRangeTest, SaveTestsTheColumnsRange) {
  const RangeCase& c = GetParam();
  // errors[col - 1] is the message that a failing value in column col brings.
  const char* const errors[] = {"لا يسمح النظام بادخال متوسط درجة الحرارة اكثر من 40",
                                " يسمح النظام بادخال متوسط الرطوبة النسبية من 0 الى 100",
                                " لا يسمح النظام بادخال عدد ساعات سطوع الشمس الفعلية اكثر من 15",
                                "لا يسمح النظام بادخال عدد ساعات سطوع الشمس القصوى اكثر من 15",
                                " يسمح النظام بادخال قيمة الاشعاع الذاتى من 0 الى 100",
                                "يسمح النظام بادخال سرعة الرياح اليومية من 0 الى 100",
                                "يسمح النظام بادخال الحد الأقصى للرطوبة النسبية من 0 الى 100",
                                "يسمح النظام بادخال متوسط سرعة الرياح من 0 الى 100",
                                "يسمح النظام بادخال سرعة الرياح الليلة من 0 الى 100"};
  // ra is given too, so that the load shows the columns 5 to 9.
  std::vector<std::pair<std::string, std::string>> values = {
      {kValues[static_cast<std::size_t>(c.col - 1)], c.text}};
  // When column 5 is tested, the tested value is ra itself.
  if (c.col != 5) values.emplace_back("ra", "1");
  AddFarmMonth("1", values);
  Open();
  ASSERT_EQ(Cell(1, c.col), c.text);

  ClickSave();
  // One dialog only: either the saved message or the first error, never both.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  if (c.passes) {
    EXPECT_EQ(dialogs_.Shown()[0].text, kSaved);
    EXPECT_EQ(FarmMonths().size(), 12u);
  } else {
    EXPECT_EQ(dialogs_.Shown()[0].text, errors[c.col - 1]);
    EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
    // A refused save writes nothing, so the single row added above is all that remains.
    EXPECT_EQ(FarmMonths().size(), 1u) << "nothing is written";
  }
}

// The traced edges: column 1 refuses 0, -3 and 40.01 but takes 0.5 and 40. Columns 3 and 4 refuse
// 0 but take 15. Columns 2 and 5 to 9 take values from 0 to 100 and refuse 100.01 and negatives.
INSTANTIATE_TEST_SUITE_P(Edges, ClimateRangeTest,
                         ::testing::Values(RangeCase{1, "0", false}, RangeCase{1, "0.5", true},
                                           RangeCase{1, "40", true}, RangeCase{1, "40.01", false},
                                           RangeCase{1, "-3", false}, RangeCase{2, "0", true},
                                           RangeCase{2, "100", true}, RangeCase{2, "100.01", false},
                                           RangeCase{2, "-0.5", false}, RangeCase{3, "0", false},
                                           RangeCase{3, "15", true}, RangeCase{3, "15.01", false},
                                           RangeCase{4, "0", false}, RangeCase{4, "15", true},
                                           RangeCase{4, "15.01", false}, RangeCase{4, "-1", false},
                                           RangeCase{5, "0", true}, RangeCase{5, "100", true},
                                           RangeCase{5, "100.01", false}, RangeCase{5, "-1", false},
                                           RangeCase{6, "0", true}, RangeCase{6, "100.01", false},
                                           RangeCase{7, "100", true}, RangeCase{7, "-2", false},
                                           RangeCase{8, "0", true}, RangeCase{8, "100.01", false},
                                           RangeCase{9, "100", true},
                                           RangeCase{9, "-0.01", false}));

TEST_F(ClimateGridTest, TheFirstFailingCellInMonthOrderIsReported) {
  // January's nws (column 9) and February's avg_tc (column 1) both fail.
  AddFarmMonth("1", {{"ra", "1"}, {"nws", "101"}});
  AddFarmMonth("2", {{"avg_tc", "50"}});
  Open();
  ClickSave();
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  // January's column 9 is reported ahead of February's column 1, so all of one month is tested
  // before the next.
  EXPECT_EQ(dialogs_.Texts()[0], "يسمح النظام بادخال سرعة الرياح الليلة من 0 الى 100");
  // Nothing is written: only the two rows added here remain.
  EXPECT_EQ(FarmMonths().size(), 2u);
}

TEST_F(ClimateGridTest, AStoredTextThatIsNoNumberIsRefusedOnClickAndAtSave) {
  // The quotes make the database hold a text that is not a number.
  AddFarmMonth("4", {{"avg_rh", "'رطب'"}});
  Open();
  ASSERT_EQ(Cell(4, 2), "رطب");
  ClickCell(4, 2);
  // The click copies the cell's text into the editor, which tests it as if it had been typed.
  ASSERT_EQ(dialogs_.Texts().size(), 1u) << "copying the text into the editor tests it";
  EXPECT_EQ(dialogs_.Texts()[0], kLetters);
  EXPECT_EQ(Cell(4, 2), "رطب");

  ClickSave();
  ASSERT_EQ(dialogs_.Texts().size(), 2u);
  EXPECT_EQ(dialogs_.Texts()[1], kLetters);
  EXPECT_EQ(FarmMonths().size(), 1u);
}

TEST_F(ClimateGridTest, TypedNumbersGoIntoTheCellAndLettersAreRefused) {
  ChooseFarm(10, 101, 4);
  Open();
  ClickCell(3, 2);
  // ClickCell shows the editor, but the focus stays where it was.
  EXPECT_TRUE(form_->Text1->isVisible());
  EXPECT_FALSE(form_->Text1->hasFocus()) << "the editor waits for a click";
  TypeInEditor("1");
  EXPECT_EQ(Cell(3, 2), "1");
  TypeInEditor("2");
  EXPECT_EQ(Cell(3, 2), "12");
  // The letter is refused with kLetters, and the cell keeps "12".
  TypeInEditor("a");
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_EQ(dialogs_.Texts()[0], kLetters);
  EXPECT_EQ(Cell(3, 2), "12");
  EXPECT_FALSE(form_->Text1->isVisible()) << "the dialog took the focus from the editor";

  ClickCell(5, 4);
  TypeInEditor("007");
  // The cell gets the number "7" while the editor still holds the typed "007".
  EXPECT_EQ(Cell(5, 4), "7") << "written plainly";
  EXPECT_EQ(form_->Text1->Text(), "007") << "the editor keeps what was typed";

  ClickSave();
  EXPECT_EQ(dialogs_.Texts().back(), kSaved);
  const auto months = FarmMonths(" where gid = 10 and did = 101 and fid = 4");
  ASSERT_EQ(months.size(), 12u);
  // months[2][2] is March's avg_rh, and months[4][4] is May's msh.
  EXPECT_EQ(months[2][2], "12");
  EXPECT_EQ(months[4][4], "7");
}

TEST_F(ClimateGridTest, ErasingNeverEmptiesACell) {
  ChooseFarm(10, 101, 4);
  Open();
  ClickCell(1, 1);
  TypeInEditor("25");
  ASSERT_EQ(Cell(1, 1), "25");
  // The first Backspace turns "25" into "2" in the cell as well.
  QTest::keyClick(form_->Text1, Qt::Key_Backspace);
  EXPECT_EQ(Cell(1, 1), "2");
  // The second Backspace empties the editor, yet the cell keeps "2".
  QTest::keyClick(form_->Text1, Qt::Key_Backspace);
  EXPECT_EQ(Cell(1, 1), "2");

  ClickCell(2, 1);
  TypeInEditor("25");
  form_->Text1->selectAll();
  // Deleting the whole selected text leaves the cell at "25".
  QTest::keyClick(form_->Text1, Qt::Key_Delete);
  EXPECT_EQ(Cell(2, 1), "25");
}

TEST_F(ClimateGridTest, TheEditorLiesOverTheClickedCellShiftedByItsColumnsDivisor) {
  Open();
  // divisors[col - 1] is the divisor of column col.
  const double divisors[] = {4.5, 5, 6.9, 7.8, 4.2, 5.5, 6.2, 4.5, 4.2};
  auto* grid = form_->MSFlexGrid2;
  for (const auto& [row, col] : {std::pair{2, 1}, std::pair{7, 3}, std::pair{11, 5}}) {
    ClickCell(row, col);
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
    EXPECT_EQ(form_->EditRow, row);
    EXPECT_EQ(form_->EditCol, col);
    EXPECT_TRUE(form_->Text1->isVisible());
    // The expected rectangle in twips, converted by TwipsRect. For example, with ColPos 1000 and
    // CellWidth 900 in column 1, left = 120 + 1000 + 900 / 4.5 = 1320.
    const int top = 720 + 360 + grid->CellTop();
    const double left = 120 + grid->ColPos(col) + grid->CellWidth() / divisors[col - 1];
    EXPECT_EQ(form_->Text1->geometry(),
              forms::TwipsRect(static_cast<int>(std::lround(left)), top, grid->CellWidth(), 280))
        << row << "," << col;
    // The cell's own place, as the user sees it.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1))
                           .translated(grid->viewport()->mapTo(form_.get(), QPoint(0, 0)));
    // Whatever the horizontal offset, the editor must be on the same row as the cell the user
    // sees.
    EXPECT_EQ(form_->Text1->y(), cell.y()) << "on the row of the cell";
  }
  // December's ra, offered from the reference months, stays as it was after the click copied it
  // into the editor.
  EXPECT_EQ(Cell(11, 5), "31") << "the editor's copy of the text changes nothing";
}

TEST_F(ClimateGridTest, KeysOnTheGridNeverSendTheEditorsTextToAnotherCell) {
  struct Case {
    const char* what;
    // Pressed on the grid, which has the focus after the click.
    int key;       // pressed on the grid, which has the focus after the click
    // The cell that the current cell would move to.
    int otherRow;  // the cell the current cell would reach
    int otherCol;
    // March's temperature after 9 is typed into the editor.
    const char* cell;  // March's temperature after 9 is typed into the editor
  };
  const Case cases[] = {
      // The digit begins the edit of the current cell; it looks for no cell.
      {"a digit, which starts the text of January's humidity", Qt::Key_5, 1, 2, "59"},
      {"the arrow down", Qt::Key_Down, 4, 1, "139"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    ClickCell(3, 1);
    ASSERT_EQ(Cell(3, 1), "13");
    // The other cell's text is kept so that the test can show it is untouched after the typing.
    const std::string other = Cell(c.otherRow, c.otherCol);
    const QRect editor = form_->Text1->geometry();
    QTest::keyClick(form_->MSFlexGrid2, static_cast<Qt::Key>(c.key));
    Settle();
    EXPECT_EQ(form_->Text1->geometry(), editor) << "the editor stays over its cell";
    TypeInEditor("9");
    // After Down, the editor still holds "13", and 9 makes "139" in March, not in April.
    EXPECT_EQ(Cell(3, 1), c.cell);
    EXPECT_EQ(Cell(c.otherRow, c.otherCol), other);
    // Unload lets the next case open a fresh form on the same stored data.
    form_->Unload();
  }
  // Typing looks for no cell: the current cell stays where it was.
  Open();
  ClickCell(3, 1);
  QTest::keyClick(form_->MSFlexGrid2, Qt::Key_5);
  // The current cell is checked apart from the editor's text: (3, 1) after the digit.
  EXPECT_EQ(form_->MSFlexGrid2->Row(), 3);
  EXPECT_EQ(form_->MSFlexGrid2->Col(), 1);
}

TEST_F(ClimateGridTest, TheEditorFollowsItsCellWhenTheGridScrollsAndHidesWithIt) {
  Open();
  // A grid too small for the year, as a large font would make it.
  auto* grid = form_->MSFlexGrid2;
  // Halving the grid forces a vertical scroll bar.
  grid->resize(grid->width() / 2, grid->height() / 2);
  Settle();
  ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
  // A row only partly in view: the grid brings it into view a moment after the click.
  int row = 1;
  while (row < 12 && grid->CellInView(row + 1, 2)) ++row;
  ++row;
  const QModelIndex index = grid->model()->index(row - 1, 1);
  const QRect before = grid->visualRect(index);
  ASSERT_LT(before.top(), grid->viewport()->height());
  // The click lands 2 pixels inside the row's top edge, which is within the viewport.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    QPoint(before.center().x(), before.top() + 2));
  ASSERT_TRUE(form_->Text1->isVisible());
  // Waits past the double-click interval, after which the grid scrolls the clicked row into view.
  QTest::qWait(QApplication::doubleClickInterval() + 300);
  const QRect cell =
      grid->visualRect(index).translated(grid->viewport()->mapTo(form_.get(), QPoint()));
  // Proves that the grid moved, so the following check is about following the scroll.
  ASSERT_NE(cell.top(), before.translated(grid->viewport()->mapTo(form_.get(), QPoint())).top())
      << "the grid scrolled";
  EXPECT_TRUE(form_->Text1->isVisible());
  EXPECT_EQ(form_->Text1->y(), cell.y()) << "on its cell's row";

  // The wheel takes the cell out of view, and the editor with it.
  QWheelEvent wheel(QPointF(10, 10), grid->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                    QPoint(0, -120 * 12), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &wheel);
  Settle();
  ASSERT_FALSE(grid->CellInView(row, 2));
  EXPECT_FALSE(form_->Text1->isVisible());
}

TEST_F(ClimateGridTest, TheEditorHidesWhenItLosesTheFocus) {
  Open();
  ClickCell(1, 1);
  QTest::mouseClick(form_->Text1, Qt::LeftButton);
  ASSERT_TRUE(form_->Text1->hasFocus());
  // Moving the focus to Quit as a mouse would is enough for the editor to hide.
  form_->Quit->setFocus(Qt::MouseFocusReason);
  Settle();
  EXPECT_FALSE(form_->Text1->isVisible());
}

TEST_F(ClimateGridTest, CellsAreStoredAsNumbersAndEmptyCellsWithoutAValue) {
  ChooseFarm(10, 101, 4);
  Open();
  ClickCell(1, 1);
  TypeInEditor("33.6");
  ClickCell(1, 2);
  TypeInEditor("60");
  ClickSave();
  // typeof is SQLite's: 33.6 is stored as real and 60 as integer, and the untouched ash stays
  // null.
  EXPECT_EQ(Count("select count(*) from climate_table where fid = 4 and month = 1 and "
                  "typeof(avg_tc) = 'real' and avg_tc = 33.6 and typeof(avg_rh) = 'integer' "
                  "and avg_rh = 60 and ash is null"),
            1);
}

TEST_F(ClimateGridTest, AFailureDuringSaveLeavesTheFarmsOldMonths) {
  for (int m = 1; m <= 12; ++m) AddFarmMonth(std::to_string(m), {{"avg_tc", "30"}});
  // The trigger aborts the insert of July, so the save fails partway through its twelve inserts.
  Exec(
      "create trigger fail_july before insert on climate_table when new.month = 7 "
      "begin select raise(abort, 'injected'); end");
  const auto before = FarmMonths();
  Open();
  ClickCell(1, 2);
  TypeInEditor("1");
  ClickSave();
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  // The one dialog is the database error, which carries the trigger's text and the form's own
  // message.
  EXPECT_NE(dialogs_.Texts()[0].find("injected"), std::string::npos) << dialogs_.Texts()[0];
  EXPECT_NE(dialogs_.Texts()[0].find("تعذر تنفيذ العملية على قاعدة البيانات"), std::string::npos);
  // The months before July and the earlier deletion are undone, so the stored months match the
  // snapshot.
  EXPECT_EQ(FarmMonths(), before) << "the deletion and the months before July are undone";
}

TEST_F(ClimateGridTest, QuitWritesNothing) {
  Open();
  ClickCell(1, 1);
  TypeInEditor("5");
  Activate();
  QTest::mouseClick(form_->Quit, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(form_->isVisible());
  // The farm had no rows before; the edited cell and the offered months are not stored by Quit.
  EXPECT_EQ(FarmMonths().size(), 0u);
}

// From the keyboard alone: the key that brings the editor over the current cell, what is typed
// into it then, and the cell's text.
struct EditByKeys {
  // The test's name and the printed case.
  const char* name;
  // The key pressed on the grid to bring up the editor.
  Qt::Key key;
  // What is typed into the editor after it opens.
  const char* typed;
  // The text the cell must hold afterwards.
  const char* cell;
};

// Prints a case by its name in the test framework's messages.
void PrintTo(const EditByKeys& c, std::ostream* os) { *os << c.name; }

class ClimateKeyboardTest : public ClimateGridTest,
                            public ::testing::WithParamInterface<EditByKeys> {};

TEST_P(ClimateKeyboardTest, AValueTypedWithTheKeyboardAloneLandsInTheChosenCellOfTheChosenFarm) {
  const EditByKeys& c = GetParam();
  // A second farm of the same directorate, with the same months.
  for (int m = 1; m <= 12; ++m) {
    // The second farm's rows are compared at the end, so a save that reached them would show.
    Exec("insert into climate_table (gid, did, fid, month, avg_tc, ra, nws) values (10, 100, 2, " +
         std::to_string(m) + ", 30, 20, 6)");
  }
  const std::string otherFarm =
      "select * from climate_table where gid = 10 and did = 100 and fid = 2 order by month";
  const auto otherBefore = guitest::StoredRows(otherFarm);
  Open();
  TabToGrid();
  // March's night wind, offered from the reference months.
  ArrowTo(3, 9);
  // March's nws from the reference months.
  ASSERT_EQ(Cell(3, 9), "4");

  Press(c.key);
  ASSERT_TRUE(form_->Text1->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), form_->Text1) << "the editor has the focus";
  // The name is the month, a separator and the column's heading.
  EXPECT_EQ(AccessibleName(form_->Text1), "مارس، سرعة الرياح الليلية(ك/ساعة)");
  TypeKeys(form_->Text1, c.typed);
  EXPECT_EQ(Cell(3, 9), c.cell);

  // Enter gives the focus back to the grid, on the same cell.
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form_->MSFlexGrid2);
  EXPECT_FALSE(form_->Text1->isVisible());
  EXPECT_EQ(form_->MSFlexGrid2->Row(), 3);
  EXPECT_EQ(form_->MSFlexGrid2->Col(), 9);

  // Tab leaves the grid for Save, which Enter presses.
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->Save);
  dialogs_.Queue(guitest::Answer::Ok);
  Press(Qt::Key_Return);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kSaved});
  const auto months = FarmMonths();
  ASSERT_EQ(months.size(), 12u);
  // March keeps every offered value except nws, which is now the typed one.
  EXPECT_EQ(months[2],
            (std::vector<std::string>{"3", "13", "53", "8", "12", "23", "10", "80", "5", c.cell}));
  // February's and April's nws stay at 4, so only March's cell changed.
  EXPECT_EQ(months[1][9], "4");
  EXPECT_EQ(months[3][9], "4");
  EXPECT_EQ(months[2][8], "5") << "the cell beside it";
  // The other farm's rows are unchanged.
  EXPECT_EQ(guitest::StoredRows(otherFarm), otherBefore);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClimateKeyboardTest,
                         ::testing::Values(
                             // The editor comes with its text selected: what is typed replaces it.
                             EditByKeys{"Enter", Qt::Key_Return, "42", "42"},
                             EditByKeys{"KeypadEnter", Qt::Key_Enter, "42", "42"},
                             EditByKeys{"F2", Qt::Key_F2, "42", "42"},
                             EditByKeys{"Space", Qt::Key_Space, "42", "42"},
                             // A digit typed on the grid is the first typed into the editor.
                             EditByKeys{"TypedDigit", Qt::Key_7, "5", "75"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ClimateGridTest, LeavingTheEditorByKeyGivesTheFocusBackToTheGridOnItsCell) {
  struct Leave {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Shift+Tab and Backtab are both tried with Shift, so either key event leaves the editor the
  // same way.
  const Leave leaves[] = {{"Escape", Qt::Key_Escape, {}},
                          {"Tab", Qt::Key_Tab, {}},
                          {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
                          {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier}};
  // A farm with no data, so the neighbouring cell (2, 3) starts empty and any value carried into
  // it would show.
  ChooseFarm(10, 101, 4);
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.what);
    Open();
    TabToGrid();
    ArrowTo(2, 4);
    Press(Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), form_->Text1);
    TypeKeys(form_->Text1, "3");
    Press(leave.key, 1, leave.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), form_->MSFlexGrid2);
    EXPECT_FALSE(form_->Text1->isVisible());
    EXPECT_EQ(form_->MSFlexGrid2->Row(), 2);
    EXPECT_EQ(form_->MSFlexGrid2->Col(), 4);
    // Even Escape keeps the typed "3": the cell follows the editor while typing.
    EXPECT_EQ(Cell(2, 4), "3");
    // Tab leaves the editor without moving the value or the focus to the next cell.
    EXPECT_EQ(Cell(2, 3), "");
    form_->Unload();
  }

  // A letter brings the error; when it closes, the focus is on the grid, on the same cell.
  Open();
  TabToGrid();
  ArrowTo(5, 2);
  Press(Qt::Key_Return);
  TypeKeys(form_->Text1, "6");
  // The letter after "6" brings the error; the cell keeps "6".
  TypeKeys(form_->Text1, "a");
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kLetters});
  // The form is activated again after the dialog closes, before the focus is read.
  Activate();
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), form_->MSFlexGrid2);
  EXPECT_FALSE(form_->Text1->isVisible());
  EXPECT_EQ(form_->MSFlexGrid2->Row(), 5);
  EXPECT_EQ(form_->MSFlexGrid2->Col(), 2);
  EXPECT_EQ(Cell(5, 2), "6");
}

TEST_F(ClimateGridTest, TheEditorIsNamedByTheMonthAndColumnOfItsCell) {
  Open();
  // Each name is the month's row text, a separator and the column's heading, as in the keyboard
  // test.
  for (const auto& [row, col, name] : {std::tuple{1, 1, "يناير، متوسط درجة الحرارة(درجة)"},
                                       std::tuple{12, 5, "ديسمبر، الاشعاع الذاتى(وحدة)"},
                                       std::tuple{7, 2, "يوليو، متوسط الرطوبة النسبية(%)"}}) {
    ClickCell(row, col);
    ASSERT_TRUE(form_->Text1->isVisible());
    EXPECT_EQ(AccessibleName(form_->Text1), name);
  }
}

// The room of a small screen: 1024 x 768 at 150 %, and 800 x 600.
struct SmallScreen {
  const char* name;
  // The screen's available area in logical pixels.
  QRect available;
};

void PrintTo(const SmallScreen& c, std::ostream* os) { *os << c.name; }

class ClimateSmallScreenTest : public ClimateGridTest,
                               public ::testing::WithParamInterface<SmallScreen> {
 protected:
  // The screen room override is cleared after the base teardown, so later tests see the real
  // screen.
  void TearDown() override {
    ClimateGridTest::TearDown();
    forms::SetScreenRoom(std::nullopt);
  }

  // Whether the whole of a part of a control (in its own coordinates) is seen in the window.
  bool Seen(QWidget* control, const QRect& part) const {
    QRect seen(control->mapTo(form_.get(), part.topLeft()), part.size());
    for (QWidget* up = control; up != form_.get(); up = up->parentWidget()) {
      seen &= QRect(up->mapTo(form_.get(), QPoint(0, 0)), up->size());
    }
    return seen.size() == part.size();
  }
  bool CurrentCellSeen() const {
    auto* grid = form_->MSFlexGrid2;
    // visualRect is in viewport coordinates, so the viewport is the control passed to Seen.
    const QRect cell = grid->visualRect(grid->currentIndex());
    return Seen(grid->viewport(), cell);
  }
};

TEST_P(ClimateSmallScreenTest, TheFormStaysInTheRoomAndTheKeyboardKeepsWhatItReachesInView) {
  // The title bar and borders around the form: 4 pixels on each side and 30 at the top.
  const QMargins frame(4, 30, 4, 4);
  forms::SetScreenRoom(forms::ScreenRoom{GetParam().available, frame});
  Open();
  EXPECT_TRUE(GetParam().available.contains(form_->geometry().marginsAdded(frame)))
      << "the window with its title bar and borders is on the screen";

  TabToGrid();
  EXPECT_TRUE(CurrentCellSeen());
  // Left moves to the next column in this right-to-left grid, walking from column 2 to 9 across
  // January.
  for (int col = 2; col <= 9; ++col) {
    Press(Qt::Key_Left);
    ASSERT_EQ(form_->MSFlexGrid2->Col(), col);
    EXPECT_TRUE(CurrentCellSeen()) << "column " << col;
  }
  // Down then walks column 9 from February to December.
  for (int row = 2; row <= 12; ++row) {
    Press(Qt::Key_Down);
    EXPECT_TRUE(CurrentCellSeen()) << "month " << row;
  }
  // Enter opens the editor over December's column 9 cell.
  Press(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), form_->Text1);
  EXPECT_TRUE(Seen(form_->Text1, form_->Text1->rect())) << "the editor over December's cell";
  // The second Enter closes the editor and gives the focus back to the grid.
  Press(Qt::Key_Return);

  // Save and Quit, reached by Tab, are in view.
  for (QWidget* button : std::initializer_list<QWidget*>{form_->Save, form_->Quit}) {
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(Seen(button, button->rect())) << button->objectName().toStdString();
  }
}

// Both rooms are smaller than the 1280 x 1024 screen the unscaled layout is checked against.
INSTANTIATE_TEST_SUITE_P(Rooms, ClimateSmallScreenTest,
                         ::testing::Values(SmallScreen{"At150Percent", QRect(0, 0, 683, 512)},
                                           SmallScreen{"Screen800x600", QRect(0, 0, 800, 600)}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
