// The farm boxes' checks while typing and on leaving a box, run through the form with real
// typing and focus changes, reading the messages that the dialog shows.
#include <QApplication>
#include <ostream>

#include <string>
#include <utility>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "tests/support_gui/start_form.h"

namespace {

using farmdb::frmPlant;
using guitest::Answer;
using guitest::StartFormTest;
using Box = forms::TextBox* frmPlant::*;
using Texts = std::vector<std::string>;

// The name of a table row in the test's name.
template <typename Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& row) {
  // Google Test takes this as the name generator, so each instance is named after its row, such as
  // Plants540AtUpperBound; the names must be unique and made only of letters, digits and
  // underscores.
  return row.param.name;
}

// The layouts that decide which boxes are shown.
enum class Layout { AfterStart, GreenhouseDrip, OpenFieldDrip, OpenFieldFlooding };

// Tests drive the form through a layout, then preset or type texts; boxes are reached through
// member pointers so that a table row can name the box it concerns.
class ChecksTest : public StartFormTest {
 protected:
  // Picks the farm type and irrigation method each layout needs; the picks change which boxes the
  // form shows and which leaving checks apply.
  void Lay(Layout layout) {
    switch (layout) {
      // Nothing is picked: the form keeps what it shows after the start, with no farm type chosen.
      case Layout::AfterStart:
        break;
      case Layout::GreenhouseDrip:
        Pick(form_->type1, "صوب");
        Pick(form_->irrigation_method, "تنقيط");
        break;
      case Layout::OpenFieldDrip:
        Pick(form_->type1, "حقل مكشوف");
        Pick(form_->irrigation_method, "تنقيط");
        break;
      case Layout::OpenFieldFlooding:
        Pick(form_->type1, "حقل مكشوف");
        Pick(form_->irrigation_method, "غمر");
        Pick(form_->control_of_water, "لا");  // enables the interval box
        break;
    }
  }
  void Preset(const std::vector<std::pair<Box, std::string>>& boxes) {
    // SetText is used rather than typing, yet the typing check still runs on set texts, which is
    // why the parameterised test asserts that the preset showed nothing.
    for (const auto& [box, text] : boxes) (form_.get()->*box)->SetText(text);
  }
  // Reads the box that a member pointer names on this test's form.
  forms::TextBox* Get(Box box) { return form_.get()->*box; }
};

// ---- Leaving checks -------------------------------------------------------------------------

constexpr const char* kAreaFirst = "ادخل مساحة المزرعة اولا ";
// The greenhouse message differs from the open-field one only by a second trailing blank, so the
// expected text tells which branch produced it.
constexpr const char* kOpenFieldManure = "لا يسمح النظام بادخال كمية السماد العضوى اكثر من ";
constexpr const char* kGreenhouseManure = "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  ";
constexpr const char* kPlasticAge = "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات ";
constexpr const char* kRows = "يسمح النظام بادخال المسافات بين الصفوف من 70 الى 90 ";
constexpr const char* kPlants = "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50";
constexpr const char* kFlow = "يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10";
constexpr const char* kTenDays = " لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 10 ايام";
constexpr const char* kSevenDays = "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 7 ايام";

// The bounds are spliced into the question as given, with no blank before "الى" or before the
// question; 100 plants, for instance, expect DripperQuestion("50", "200").
std::string DripperQuestion(const std::string& lo, const std::string& hi) {
  return "يسمح النظام بادخال عدد النقاطات من " + lo + "الى " + hi + "هل تريد الاستمرار ?ه";
}
// The two blanks before the upper bound are part of the plants error and are kept exactly.
std::string PlantsError(const std::string& lo, const std::string& hi) {
  return "يسمح النظام بادخال عدد النباتات من " + lo + "الى  " + hi;
}

// One leaving check: lay out the form, pick a manure kind if given, preset other boxes, type into
// one box and leave it; shown is the whole list of dialogs expected, empty for none.
struct LeavingCase {
  const char* name;
  Layout layout;
  std::vector<std::pair<Box, std::string>> preset;  // texts set before the box is typed
  std::string manureKind;                           // picked when not empty
  Box box;                                          // typed into, then left
  std::string typed;
  Texts shown;  // every dialog shown, in order
};

// Google Test prints a failing parameter with PrintTo, so a failure names the row instead of
// dumping the struct's bytes.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

// Each instance runs one row of kLeavingCases through the shared ChecksTest helpers.
class LeavingCheckTest : public ChecksTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingCheckTest, ShowsItsMessageAndLeavesTheText) {
  const LeavingCase& c = GetParam();
  Lay(c.layout);
  if (!c.manureKind.empty()) Pick(form_->organic_manure_name, c.manureKind);
  Preset(c.preset);
  ASSERT_TRUE(dialogs_.Shown().empty()) << "the preset itself showed a message";

  TypeInto(Get(c.box), c.typed);
  // The focus leaves the typed box, which runs its leaving check.
  LeaveTo();

  // Texts compares the whole sequence of dialogs, so an extra message or one out of order fails.
  EXPECT_EQ(dialogs_.Texts(), c.shown);
  if (!dialogs_.Shown().empty() && !c.shown.empty()) {
    // A message that asks whether to go on is a question titled "استفسار"; every other one is an
    // error.
    const bool question = c.shown.back().find("هل تريد الاستمرار") != std::string::npos;
    EXPECT_EQ(dialogs_.Shown().back().title, question ? "استفسار" : "خــــطـــــأ");
  }
  EXPECT_EQ(Get(c.box)->Text(), c.typed) << "a check never changes the text";
  // The preset boxes keep their texts too, so no check rewrites another box.
  for (const auto& [box, text] : c.preset) EXPECT_EQ(Get(box)->Text(), text);
}

// Worked bounds: for 100 m2 the plant bounds are 1000 x 100 / 540 = 185.2 and 1700 x 100 / 540 =
// 314.8, cut down to 180 and 310; for 20000 m2 they are 37030 and 62960, both above 32767. For 101
// plants the dripper floor is 50.5, written as 50 in the question though a typed 50 is still below
// it, while 49.5 rounds to the even 50 and passes. In the open field, 70 x 30 = 2100 gives
// 14,700,000 / 2100 = 7000 and 58,800,000 / 2100 = 28000.
const LeavingCase kLeavingCases[] = {
    // Plants count: 1,000 to 1,700 plants for every 540 m2, bounds cut down to tens.
    {"Plants540AtUpperBound",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}},
     "",
     &frmPlant::nt,
     "1700",
     {}},
    {"Plants540AboveUpperBound",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}},
     "",
     &frmPlant::nt,
     "1701",
     {PlantsError("1000", "1700")}},
    {"Plants100BelowCutBound",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "100"}},
     "",
     &frmPlant::nt,
     "179",
     {PlantsError("180", "310")}},
    {"Plants1000AboveCutBound",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "1000"}},
     "",
     &frmPlant::nt,
     "3141",
     {PlantsError("1850", "3140")}},
    {"PlantsBoundsBeyond16BitsInFull",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "20000"}},
     "",
     &frmPlant::nt,
     "1",
     {PlantsError("37030", "62960")}},
    {"PlantsTinyAreaWhateverTheCount",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "3"}},
     "",
     &frmPlant::nt,
     "1000",
     {"من فضلك ادخل مساحة المزرعة الصحيحة "}},
    {"PlantsTinyAreaEvenWhenEmpty",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "3"}},
     "",
     &frmPlant::nt,
     "",
     {"من فضلك ادخل مساحة المزرعة الصحيحة "}},
    {"PlantsWithoutArea", Layout::GreenhouseDrip, {}, "", &frmPlant::nt, "1200", {kAreaFirst}},
    {"PlantsEmptyInRangeArea",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}},
     "",
     &frmPlant::nt,
     "",
     {}},

    // Drippers per greenhouse: half to twice the plants; the count rounded half to even.
    {"GreenhouseDrippersAtHalf",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "50",
     {}},
    {"GreenhouseDrippersAtTwice",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "200",
     {}},
    {"GreenhouseDrippersBelowHalf",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "49",
     {DripperQuestion("50", "200")}},
    {"GreenhouseDrippersAboveTwice",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "201",
     {DripperQuestion("50", "200")}},
    {"GreenhouseDrippersHalfRoundsToEven",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "49.5",
     {}},
    {"GreenhouseDrippersExactBoundWrittenDown",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "101"}},
     "",
     &frmPlant::number_of_dripper,
     "50",
     {DripperQuestion("50", "202")}},
    {"GreenhouseDrippersWithoutPlants",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}},
     "",
     &frmPlant::number_of_dripper,
     "50",
     {"ادخل عدد النباتات اولا "}},
    {"DrippersWithoutArea",
     Layout::GreenhouseDrip,
     {{&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "50",
     {kAreaFirst}},
    {"DrippersEmpty",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "",
     {"أدخل عدد النقاطات"}},
    {"DrippersBeyond32Bits",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}},
     "",
     &frmPlant::number_of_dripper,
     "5000000000",
     {"أدخل عدد النقاطات الصحيح "}},

    // Drippers per feddan: 14,700,000 / (r x t) to 58,800,000 / (r x t).
    {"OpenFieldDrippersAtLowerBound",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "7000",
     {}},
    {"OpenFieldDrippersAtUpperBound",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "28000",
     {}},
    {"OpenFieldDrippersBelow",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "6999",
     {DripperQuestion("7000", "28000")}},
    {"OpenFieldDrippersAbove",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "28001",
     {DripperQuestion("7000", "28000")}},
    {"OpenFieldDrippersWithoutPlantSpacing",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}},
     "",
     &frmPlant::number_of_dripper,
     "7000",
     {"ادخل المسافة بين النباتات اولا "}},
    {"OpenFieldDrippersWithoutRowSpacing",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "7000",
     {"ادخل المسافة بين الصفوف اولا "}},
    {"OpenFieldDrippersZeroSpacingAsksNothing",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "0"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "5",
     {}},
    {"DrippersWithNoFarmTypeAskNothing",
     Layout::AfterStart,
     {{&frmPlant::area1, "2"}, {&frmPlant::r_dist, "70"}, {&frmPlant::t_dist, "30"}},
     "",
     &frmPlant::number_of_dripper,
     "5",
     {}},

    // Manure limit.
    {"OpenFieldCattleAtLimit",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "60",
     {}},
    {"OpenFieldCattleAboveLimit",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "60.5",
     {std::string(kOpenFieldManure) + "60"}},
    {"OpenFieldOtherAtLimit",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "حمام",
     &frmPlant::organic_manure_qty,
     "30",
     {}},
    {"OpenFieldOtherAboveLeavingLimit",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "حمام",
     &frmPlant::organic_manure_qty,
     "31",
     {std::string(kOpenFieldManure) + "30"}},
    {"GreenhouseCattleAtLimit",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "1000"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "15",
     {}},
    {"GreenhouseCattleAboveLimit",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "1000"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "15.5",
     {std::string(kGreenhouseManure) + "15"}},
    {"GreenhouseOtherAtLimit",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "1000"}},
     "دجاج بياض",
     &frmPlant::organic_manure_qty,
     "8",
     {}},
    {"GreenhouseOtherAboveLimit",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "1000"}},
     "دجاج بياض",
     &frmPlant::organic_manure_qty,
     "9",
     {std::string(kGreenhouseManure) + "8"}},
    {"GreenhouseLimitHalfDownToEven",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "300"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "4.2",
     {std::string(kGreenhouseManure) + "4"}},
    {"GreenhouseLimitHalfUpToEven",
     Layout::GreenhouseDrip,
     {{&frmPlant::area1, "500"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "8",
     {}},
    {"ManureWithoutKind",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "",
     &frmPlant::organic_manure_qty,
     "10",
     {"ادخل نوع السماد العضوى"}},
    {"ManureWithoutFarmType",
     Layout::AfterStart,
     {{&frmPlant::area1, "2"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "1000",
     {}},
    {"ManureEmpty",
     Layout::OpenFieldDrip,
     {{&frmPlant::area1, "2"}},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "",
     {"ادخل كمية السماد العضوى "}},
    {"ManureWithoutArea",
     Layout::OpenFieldDrip,
     {},
     "أبقار",
     &frmPlant::organic_manure_qty,
     "10",
     {kAreaFirst}},

    // Plastic age 0 to 3 years; typing the minus sign alone is first a typing error.
    {"PlasticAgeNegative",
     Layout::GreenhouseDrip,
     {},
     "",
     &frmPlant::plastic_age,
     "-1",
     {"ادخل عمر البلاستيك الصحيح ", kPlasticAge}},
    {"PlasticAgeZero", Layout::GreenhouseDrip, {}, "", &frmPlant::plastic_age, "0", {}},
    {"PlasticAgeThree", Layout::GreenhouseDrip, {}, "", &frmPlant::plastic_age, "3", {}},
    {"PlasticAgeAboveThree",
     Layout::GreenhouseDrip,
     {},
     "",
     &frmPlant::plastic_age,
     "3.5",
     {kPlasticAge}},
    {"PlasticAgeEmpty",
     Layout::GreenhouseDrip,
     {},
     "",
     &frmPlant::plastic_age,
     "",
     {"ادخل عمر البلاستيك الصحيح "}},

    // Spacings; an empty box counts as 0.
    {"RowsEmpty", Layout::OpenFieldDrip, {}, "", &frmPlant::r_dist, "", {kRows}},
    {"RowsLowest", Layout::OpenFieldDrip, {}, "", &frmPlant::r_dist, "70", {}},
    {"RowsHighest", Layout::OpenFieldDrip, {}, "", &frmPlant::r_dist, "90", {}},
    {"RowsBelow", Layout::OpenFieldDrip, {}, "", &frmPlant::r_dist, "69.5", {kRows}},
    {"RowsAbove", Layout::OpenFieldDrip, {}, "", &frmPlant::r_dist, "91", {kRows}},
    {"PlantSpacingEmpty", Layout::OpenFieldDrip, {}, "", &frmPlant::t_dist, "", {kPlants}},
    {"PlantSpacingLowest", Layout::OpenFieldDrip, {}, "", &frmPlant::t_dist, "25", {}},
    {"PlantSpacingHighest", Layout::OpenFieldDrip, {}, "", &frmPlant::t_dist, "50", {}},
    {"PlantSpacingBelow", Layout::OpenFieldDrip, {}, "", &frmPlant::t_dist, "24", {kPlants}},
    {"PlantSpacingAbove", Layout::OpenFieldDrip, {}, "", &frmPlant::t_dist, "50.5", {kPlants}},

    // Dripper flow 2 to 10 litres per hour.
    {"FlowEmpty",
     Layout::GreenhouseDrip,
     {},
     "",
     &frmPlant::rate_of_dripper_flow,
     "",
     {"أدخل معدل تصريف النقاط"}},
    {"FlowLowest", Layout::GreenhouseDrip, {}, "", &frmPlant::rate_of_dripper_flow, "2", {}},
    {"FlowHighest", Layout::GreenhouseDrip, {}, "", &frmPlant::rate_of_dripper_flow, "10", {}},
    {"FlowBelow", Layout::GreenhouseDrip, {}, "", &frmPlant::rate_of_dripper_flow, "1.5", {kFlow}},
    {"FlowAbove", Layout::GreenhouseDrip, {}, "", &frmPlant::rate_of_dripper_flow, "11", {kFlow}},

    // Irrigation interval by the planting month.
    {"JanuaryTenDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "15/01/2004"}},
     "",
     &frmPlant::user_suggested_interval,
     "10",
     {}},
    {"JanuaryElevenDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "15/01/2004"}},
     "",
     &frmPlant::user_suggested_interval,
     "11",
     {kTenDays}},
    {"JuneEightDaysYearFirstDate",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "2003/06/20"}},
     "",
     &frmPlant::user_suggested_interval,
     "8",
     {kSevenDays}},
    {"JuneSevenDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "20/06/2003"}},
     "",
     &frmPlant::user_suggested_interval,
     "7",
     {}},
    {"EndOfMarchTenDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "31/03/2004"}},
     "",
     &frmPlant::user_suggested_interval,
     "10",
     {}},
    {"StartOfAprilEightDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "01/04/2004"}},
     "",
     &frmPlant::user_suggested_interval,
     "8",
     {kSevenDays}},
    {"OctoberElevenDays",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "01/10/2004"}},
     "",
     &frmPlant::user_suggested_interval,
     "11",
     {kTenDays}},
    {"IntervalEmptyPasses",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "20/06/2003"}},
     "",
     &frmPlant::user_suggested_interval,
     "",
     {}},
    {"IntervalWithoutDate",
     Layout::OpenFieldFlooding,
     {},
     "",
     &frmPlant::user_suggested_interval,
     "5",
     {"لابد من ادخال تاريخ الزراعة اولا"}},
    {"IntervalWithNoDate",
     Layout::OpenFieldFlooding,
     {{&frmPlant::plantation_date, "31/02/2003"}},
     "",
     &frmPlant::user_suggested_interval,
     "30",
     {"تاريخ الزراعه غير صحيح "}},
};

// The manure rows trace a greenhouse cattle limit of 15 for 1000 m2: 300 m2 gives 4.5, rounded
// half to even down to 4, so 4.2 is refused; 500 m2 gives 7.5, rounded up to 8, so 8 passes. The
// interval rows allow 10 days for planting in January, at the end of March and in October, and 7
// from the start of April and in June, with day-first and year-first dates both read.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingCheckTest, ::testing::ValuesIn(kLeavingCases),
                         NameOf<LeavingCase>);

// ---- Typing check ---------------------------------------------------------------------------

struct TypingCase {
  // Each row names a box and the exact message, blanks included, that its typing check shows for a
  // text that is not a number.
  const char* name;
  Box box;
  const char* error;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// Each instance types into one box of kTypingCases right after the start, with no layout picked.
class TypingCheckTest : public ChecksTest, public ::testing::WithParamInterface<TypingCase> {};

// Every box is shown after the start; a text that stops being a number is reported with the
// box's own text, once, and the text stays.
TEST_P(TypingCheckTest, NonNumericTextIsReportedWithTheBoxText) {
  const TypingCase& c = GetParam();
  // The 7 alone is a number, so only the second key makes the text stop being one; a single
  // expected message means the check reports it once.
  TypeInto(Get(c.box), "7a");
  EXPECT_EQ(dialogs_.Texts(), Texts{c.error});
  ASSERT_FALSE(dialogs_.Shown().empty());
  // The typing error is titled as an error, not as a question.
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  // The check reports the text but never clears or trims it.
  EXPECT_EQ(Get(c.box)->Text(), "7a");
}

// The messages differ per box and in their blanks; comparing them exactly catches a box that shows
// another box's message.
const TypingCase kTypingCases[] = {
    {"area1", &frmPlant::area1, "مساحة المزرعة غير صحيحة"},
    {"nt", &frmPlant::nt, "أدخل عدد النباتات صحيح"},
    {"number_of_dripper", &frmPlant::number_of_dripper, "أدخل عدد النقاطات الصحيح "},
    {"organic_manure_qty", &frmPlant::organic_manure_qty, "أدخل كمية السماد العضوى الصحيحة"},
    {"plastic_age", &frmPlant::plastic_age, "ادخل عمر البلاستيك الصحيح "},
    {"r_dist", &frmPlant::r_dist, "ادخل المسافه بين الصفوف الصحيحة "},
    {"rate_of_dripper_flow", &frmPlant::rate_of_dripper_flow,
     "أدخل القيمة الرقمية الصحيحة لمعدل تصريف النقاط "},
    {"t_dist", &frmPlant::t_dist, " ادخل المسافه بين النباتات الصحيحة "},
    {"user_suggested_interval", &frmPlant::user_suggested_interval,
     "ادخل مناوبات الرى بالغمر الصحيح"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TypingCheckTest, ::testing::ValuesIn(kTypingCases),
                         NameOf<TypingCase>);

TEST_F(ChecksTest, TypingAcceptsNumbersAndIgnoresHiddenAndEmptyBoxes) {
  // Blanks, a sign, a thousands comma, a decimal point and an exponent still read as a number and
  // raise nothing.
  form_->area1->SetText(" -1,250.5e1 ");
  TypeInto(form_->plastic_age, "2.5");
  Pick(form_->type1, "صوب");
  form_->t_dist->SetText("abc");  // hidden by the greenhouse layout
  // An empty box is not checked while typing; empty boxes are met by the leaving checks instead.
  form_->nt->SetText("");
  // None of the texts above shows a message, not even "abc" in the hidden box.
  EXPECT_TRUE(dialogs_.Texts().empty());
  form_->nt->SetText("abc");  // a text set by the form is checked too
  EXPECT_EQ(dialogs_.Texts(), Texts{"أدخل عدد النباتات صحيح"});
}

TEST_F(ChecksTest, LoadingReportsAStoredTextAndClearingForANewRecordReportsNothing) {
  // A word stored in the farm's number column is loaded into its box and reported by the typing
  // check as the farm is chosen.
  Exec("update farm_table set organic_manure_qty = 'كثير' where fid = 1 and gid = 10");
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
  EXPECT_EQ(dialogs_.Texts(), Texts{"أدخل كمية السماد العضوى الصحيحة"});
  dialogs_.Clear();
  // The new-record button empties the boxes; the manure box goes from the stored word to empty
  // without a message.
  form_->NewRec_0->click();
  Settle();
  EXPECT_EQ(form_->organic_manure_qty->Text(), "");
  EXPECT_TRUE(dialogs_.Texts().empty());
}

// ---- Checks while another message is up -----------------------------------------------------

// The typing error's dialog takes the focus from the box: the box's leaving check runs while
// the dialog is up, fills the request and shows nothing.
TEST_F(ChecksTest, LeavingCheckUnderATypingErrorShowsNothing) {
  TypeInto(form_->nt, "5x");  // no area: the leaving check would ask for it
  EXPECT_EQ(dialogs_.Texts(), Texts{"أدخل عدد النباتات صحيح"});
  // MsgText holds the area request although Texts holds only the typing error: the leaving check
  // ran and put its message in the request without showing it, and MsgShowing is back at 0
  // afterwards.
  EXPECT_EQ(farmdb::MsgText, kAreaFirst) << "the leaving check ran while the dialog was up";
  EXPECT_EQ(farmdb::MsgShowing, 0);
}

TEST_F(ChecksTest, DripperQuestionUnderATypingErrorReadsNoAnswer) {
  Lay(Layout::GreenhouseDrip);
  Preset({{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}});
  TypeInto(form_->number_of_dripper, "5x");  // 5 drippers, below 50: the question is due
  EXPECT_EQ(dialogs_.Texts(), Texts{"أدخل عدد النقاطات الصحيح "});
  // The dripper question became the request while the typing error was up; MsgResult 0 shows no
  // answer was taken for it, and the box keeps the text as typed.
  EXPECT_EQ(farmdb::MsgText, DripperQuestion("50", "200"));
  EXPECT_EQ(farmdb::MsgResult, 0);
  EXPECT_EQ(form_->number_of_dripper->Text(), "5x");
}

// ---- The dripper question's answer ------------------------------------------------------------

struct AnswerCase {
  // Whether the focus is expected back in the dripper box after the answer.
  const char* name;
  Answer answer;
  bool focusBack;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DripperAnswerTest : public ChecksTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DripperAnswerTest, OnlyNoPutsTheFocusBackAndTheCountStays) {
  const AnswerCase& c = GetParam();
  Lay(Layout::GreenhouseDrip);
  Preset({{&frmPlant::area1, "540"}, {&frmPlant::nt, "100"}});
  TypeInto(form_->number_of_dripper, "49");
  // The queued answer goes to the next dialog, the dripper question raised when the focus leaves
  // the box.
  dialogs_.Queue(c.answer);
  LeaveTo(form_->rate_of_dripper_flow);  // itself checked, under the question: shows nothing

  ASSERT_EQ(dialogs_.Texts(), Texts{DripperQuestion("50", "200")});
  EXPECT_EQ(dialogs_.Shown()[0].title, "استفسار");
  // The start form is made active again and events run, so any focus move the answer calls for has
  // happened before the focus is read.
  Activate();
  Settle();
  // Only No returns the focus to the dripper box; Yes and closing the question leave it in the
  // flow box it was moved to.
  QWidget* expected = c.focusBack ? static_cast<QWidget*>(form_->number_of_dripper)
                                  : static_cast<QWidget*>(form_->rate_of_dripper_flow);
  EXPECT_EQ(QApplication::focusWidget(), expected);
  // No answer changes the typed count.
  EXPECT_EQ(form_->number_of_dripper->Text(), "49");
  EXPECT_EQ(dialogs_.Shown().size(), 1u) << "no further message after the answer";
}

// Closed dismisses the question without Yes or No, and it ends as Yes does: the focus stays where
// it went.
INSTANTIATE_TEST_SUITE_P(Answers, DripperAnswerTest,
                         ::testing::Values(AnswerCase{"No", Answer::No, true},
                                           AnswerCase{"Yes", Answer::Yes, false},
                                           AnswerCase{"Closed", Answer::Close, false}),
                         NameOf<AnswerCase>);

// ---- What the checks leave behind -------------------------------------------------------------

TEST_F(ChecksTest, ReportingALoadedFarmStoresNothing) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");  // 540 m2, 1200 plants
  // Typing then leaving runs both checks; only the leaving one has anything to say about 5000.
  TypeInto(form_->nt, "5000");
  LeaveTo();
  EXPECT_EQ(dialogs_.Texts(), Texts{PlantsError("1000", "1700")});
  EXPECT_EQ(form_->nt->Text(), "5000");
  // The stored count stays 1200: showing a check's message neither saves nor undoes the typed
  // 5000.
  EXPECT_EQ(Count("select no_of_cult from farm_table where gid = 10 and fid = 1"), 1200);
}

TEST_F(ChecksTest, IntervalCheckSetsThePlantingDateOnlyFromADate) {
  Lay(Layout::OpenFieldFlooding);
  // PlantDate starts at a date that no box holds, so any change made by the check can be seen.
  form_->PlantDate = rt::Date{2001, 2, 3};
  form_->plantation_date->SetText("31/02/2003");
  TypeInto(form_->user_suggested_interval, "30");
  LeaveTo();
  EXPECT_EQ(dialogs_.Texts(), Texts{"تاريخ الزراعه غير صحيح "});
  // An impossible date, 31/02/2003, leaves both PlantDate and the box's text as they were.
  EXPECT_EQ(form_->PlantDate, (rt::Date{2001, 2, 3}));
  EXPECT_EQ(form_->plantation_date->Text(), "31/02/2003");

  // A year-first date is read too and becomes the planting date once the interval box is left.
  form_->plantation_date->SetText("2003/06/20");
  TypeInto(form_->user_suggested_interval, "7");
  LeaveTo();
  EXPECT_EQ(form_->PlantDate, (rt::Date{2003, 6, 20}));
}

}  // namespace
