// The operation forms write only the chosen farm's rows: the next id, the same-date question,
// Update and Delete look at the chosen farm alone. A neighbouring farm of the same directorate,
// holding the same ids on the same dates, must keep every row exactly as it was.
#include <string>
#include <vector>

#include "tests/farmdb/operations/operation_fixture.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using guitest::Answer;
using Rows = std::vector<guitest::StoredRow>;

const std::vector<std::string> kForms{"frmIrr",    "frmFer",    "frmCare",
                                      "frmProtec", "frmDIaTre", "frmHarv"};

constexpr const char* kSameDateQuestion = "هناك عملية بنفس التاريخ هل تريدالتسجيل";

class FarmIsolationTest : public optest::OperationFormTest,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    const auto form = optest::MakeForm(GetParam());
    table_ = form->Kind().table;
    id_ = form->Kind().idColumn;
    date_ = form->Kind().dateColumn;
  }

  // A row of a farm of directorate 100 (governorate 10), stored by another program. The
  // neighbour's rows go in first, so that a statement missing the farm key meets them first.
  void Store(int fid, int id, const std::string& date, const std::string& advisor) {
    Exec("insert into " + table_ + " (gid, did, fid, " + id_ + ", " + date_ +
         ", advisor) values (10, 100, " + std::to_string(fid) + ", " + std::to_string(id) + ", '" +
         date + "', '" + advisor + "')");
  }

  // Every column of every row of a farm, in id order.
  Rows FarmRows(int fid) {
    return guitest::StoredRows("select * from " + table_ +
                               " where gid = 10 and did = 100 and fid = " + std::to_string(fid) +
                               " order by " + id_);
  }

  // The chosen farm's ids and dates, in id order: "1 01/01/2024, 2 ...".
  std::string IdsAndDates() {
    std::string text;
    for (const auto& row : FarmRows(1)) {
      if (!text.empty()) text += ", ";
      text += row.at(id_) + " " + row.at(date_);
    }
    return text;
  }

  // The user types a date and a quantity and leaves the boxes.
  void Enter(const std::string& date, const std::string& quantity) {
    TypeInto(Form().Kind().dateBox, date);
    TypeInto(Form().Kind().quantityBox, quantity);
    LeaveTo();
  }

  // The neighbouring farm 10/100/2: ids 1, 2, 3 and 7; its first three dates are the chosen
  // farm's dates.
  void StoreNeighbour() {
    Store(2, 1, "01/01/2024", "الجار 1");
    Store(2, 2, "02/01/2024", "الجار 2");
    Store(2, 3, "03/01/2024", "الجار 3");
    Store(2, 7, "09/09/2024", "الجار 7");
  }

  // The neighbour's rows and two rows of the chosen farm stored, and the form opened on the
  // chosen farm's first row; gives the neighbour's rows as they were.
  Rows OpenBesideTheNeighbour() {
    StoreNeighbour();
    Store(1, 1, "01/01/2024", "المزرعة 1");
    Store(1, 2, "02/01/2024", "المزرعة 2");
    Rows neighbour = FarmRows(2);
    Open(GetParam());
    return neighbour;
  }

  std::string table_, id_, date_;
};

// The chosen farm starts with no row while its neighbour holds ids up to 7: its ids start at 1,
// and only its own dates bring the same-date question.
TEST_P(FarmIsolationTest, SaveNumbersAndAsksWithinTheChosenFarmOnly) {
  StoreNeighbour();
  const Rows neighbour = FarmRows(2);
  Open(GetParam());

  Enter("01/01/2024", "1");  // a date of the neighbour only
  Click(Form().Save);
  Enter("09/09/2024", "2");  // the date of the neighbour's largest id
  Click(Form().Save);
  EXPECT_EQ(IdsAndDates(), "1 01/01/2024, 2 09/09/2024");
  for (const std::string& text : dialogs_.Texts()) EXPECT_NE(text, kSameDateQuestion);

  // The farm's own date now: asked, and Yes stores the next id of the farm.
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(Form().NewRec);
  Enter("01/01/2024", "3");
  Click(Form().Save);
  ASSERT_FALSE(dialogs_.Texts().empty());
  EXPECT_EQ(dialogs_.Texts()[0], kSameDateQuestion);
  EXPECT_EQ(IdsAndDates(), "1 01/01/2024, 2 09/09/2024, 3 01/01/2024");

  EXPECT_EQ(FarmRows(2), neighbour);
}

TEST_P(FarmIsolationTest, UpdateStoresOverTheShownRowOfTheChosenFarmOnly) {
  const Rows neighbour = OpenBesideTheNeighbour();
  ASSERT_EQ(Shown(Form().Kind().dateBox), "01/01/2024");

  Enter("05/01/2024", "9");
  Click(Form().Update);
  EXPECT_EQ(IdsAndDates(), "1 05/01/2024, 2 02/01/2024");
  EXPECT_EQ(FarmRows(1).at(0).at("advisor"), "المزرعة 1");
  EXPECT_EQ(FarmRows(2), neighbour);
}

TEST_P(FarmIsolationTest, DeleteRemovesTheShownRowOfTheChosenFarmOnly) {
  const Rows neighbour = OpenBesideTheNeighbour();
  ASSERT_EQ(Shown(Form().Kind().dateBox), "01/01/2024");

  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(Form().Delete);
  EXPECT_EQ(IdsAndDates(), "2 02/01/2024");
  EXPECT_EQ(FarmRows(2), neighbour);
}

INSTANTIATE_TEST_SUITE_P(Forms, FarmIsolationTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<std::string>& form) {
                           return form.param;
                         });

}  // namespace
