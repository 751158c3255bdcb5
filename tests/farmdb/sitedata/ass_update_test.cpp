// Update of the site assessment: four values tested against their ranges in a fixed order,
// then the stored row edited; driven by typing and clicks.
#include <ostream>
#include <string>
#include <vector>

#include "tests/farmdb/sitedata/ass_fixture.h"

namespace {

using guitest::Answer;
using guitest::AssessmentTest;
using Texts = std::vector<std::string>;

// Each range message ends in a space and names bounds of 0.01 and the top of the range; the texts
// must match exactly.
constexpr const char* kBoron = "البورون من 0.01 إلى 5 ";
constexpr const char* kRsc = "كربونات الصوديوم المتبقية من 0.01 إلى 5 ";
constexpr const char* kCarbonate = "نسبة كربونات الكالسيوم من 0.01 إلى 100 ";
constexpr const char* kSar = "نسبة الصوديوم المتبادل من 0.01 إلى 100 ";
constexpr const char* kUpdated = "تم تعديل السجل فى جدول تقييم الموقع ";
// This is the all-1 row each test inserts; finding it unchanged after an update means nothing was
// written.
constexpr const char* kStoredRow = "10 100 1 '1' 1 1 1 1 1 1 1";

struct UpdateCase {
  std::string name;
  std::string boron, rsc, carbonate, sar;
  // The name is used as the test's suffix and in failure output.
  std::string shown;  // the one message of the update
};

// gtest prints a failing case by its name through PrintTo.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateRangeTest : public AssessmentTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateRangeTest, TestsTheFourValuesInOrderBeforeEditing) {
  const UpdateCase& c = GetParam();
  Exec("insert into soil_assessment_table values (10, 100, 1, '1', 1, 1, 1, 1, 1, 1, 1)");
  Open();
  // The other four boxes get fixed values, because only boron, RSC, carbonate and SAR are
  // range-tested.
  TypeAll(c.boron, c.rsc, "7", c.sar, "80", c.carbonate, "41", "18");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Update);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, c.shown);
  // A success must change the row; a refusal must leave it exactly as inserted.
  if (c.shown == kUpdated) {
    EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
    EXPECT_EQ(dialogs_.Shown()[0].picture, "information");
    EXPECT_NE(StoredRow(), kStoredRow);
  } else {
    EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
    EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
    EXPECT_EQ(StoredRow(), kStoredRow);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, UpdateRangeTest,
    ::testing::Values(
        UpdateCase{"LowerEndsPass", "0.01", "0.01", "0.01", "0.01", kUpdated},
        UpdateCase{"UpperEndsPass", "5", "5", "100", "100", kUpdated},
        UpdateCase{"BoronZero", "0", "1", "1", "1", kBoron},
        UpdateCase{"BoronAboveFive", "5.01", "1", "1", "1", kBoron},
        UpdateCase{"BoronEmpty", "", "1", "1", "1", kBoron},
        UpdateCase{"BoronWithLetters", "2ppm", "1", "1", "1", kBoron},
        UpdateCase{"RscZero", "1", "0", "1", "1", kRsc},
        UpdateCase{"RscAboveFive", "1", "5.01", "1", "1", kRsc},
        UpdateCase{"CarbonateZero", "1", "1", "0", "1", kCarbonate},
        UpdateCase{"CarbonateAboveHundred", "1", "1", "100.01", "1", kCarbonate},
        UpdateCase{"SarZero", "1", "1", "1", "0", kSar},
        UpdateCase{"SarAboveHundred", "1", "1", "1", "100.01", kSar},
        UpdateCase{"SarEmpty", "1", "1", "1", "", kSar},
        // Several wrong values: only the first in the order boron, RSC, carbonate, SAR.
        UpdateCase{"AllWrongShowsBoron", "9", "9", "200", "200", kBoron},
        UpdateCase{"RscBeforeCarbonate", "1", "9", "200", "200", kRsc},
        UpdateCase{"CarbonateBeforeSar", "1", "1", "200", "200", kCarbonate},
        // A numeric text with a thousands comma is taken at its whole value.
        UpdateCase{"ThousandsCommaCountsWhole", "1", "1", "1,000", "1", kCarbonate}),
    [](const auto& row) { return row.param.name; });

TEST_F(AssessmentTest, UpdateWritesTheKeyAndAllEightValues) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '1', 1, 1, 1, 1, 1, 1, 1)");
  Exec("insert into soil_assessment_table values (10, 100, 2, '1', 1, 1, 1, 1, 1, 1, 1)");
  Open();
  // The four ranged values are valid. The others store their leading number: "3abc" gives 3, ""
  // gives 0, "x" gives 0.
  TypeAll("0.5", "2.5", "3abc", "12", "", "25", "39.5", "x");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{kUpdated});
  EXPECT_EQ(StoredRow(), "10 100 1 '0.5' 2.5 3 12 0 25 39.5 0");
  // Only the chosen farm's row changes; the fid 2 row keeps its rsc of 1.
  EXPECT_EQ(Count("select count(*) from soil_assessment_table where fid = 2 and rsc = 1"), 1);
}

TEST_F(AssessmentTest, UpdateWithoutAStoredRowSaysSoAndStoresNothing) {
  Open();
  TypeAll("1", "1", "1", "1", "1", "1", "1", "1");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Update);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  // Update never inserts: without a stored row it reports that there is nothing to edit.
  EXPECT_EQ(dialogs_.Shown()[0].text, "لا توجد بيانات للتعديل");
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
  EXPECT_EQ(Rows(), 0);
}

TEST_F(AssessmentTest, AFailingUpdateIsReportedAndLeavesTheRowWhole) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '1', 1, 1, 1, 1, 1, 1, 1)");
  Open();
  Exec(
      "create trigger refuse before update on soil_assessment_table begin"
      " select raise(abort, 'injected'); end");
  TypeAll("2", "2", "2", "2", "2", "2", "2", "2");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Update);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("injected"), std::string::npos);
  EXPECT_EQ(StoredRow(), kStoredRow);
}

}  // namespace
