// The soil and water boxes' checks while typing and on leaving a box, run through the form
// with real typing and focus changes, reading the messages that the dialog shows.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "tests/farmdb/sitedata/frmSW_fixture.h"

namespace {

using farmdb::frmSW;
using guitest::SoilWaterTest;
using Box = forms::TextBox* frmSW::*;
using Texts = std::vector<std::string>;

// Returns the case's own name as the test's suffix, so each name must be unique within its suite
// and use only letters, digits and underscores.
template <typename Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

// ---- Typing ---------------------------------------------------------------------------------

struct TypingCase {
  std::string name;
  // A pointer to a member of frmSW, so a case can name a box before any form exists; it is applied
  // to sw_ only once Open has built the form.
  Box box;
  std::string typed;
  // Every message text the dialog showed, in order; an empty list means no message at all.
  Texts shown;
};

// GoogleTest prints a parameter through PrintTo when a case fails; printing the name avoids a byte
// dump of the struct and its member pointer.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingTest : public SoilWaterTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, ATextThatIsNotNumericIsReportedAndKept) {
  const TypingCase& c = GetParam();
  Open();
  // Type clicks into the box, empties it and types the text, so the typing check runs on each
  // prefix of the text as it grows.
  Type(sw_.get()->*c.box, c.typed);
  EXPECT_EQ(dialogs_.Texts(), c.shown);
  // The message took the focus from the box: its leaving check met the message and showed
  // nothing more.
  EXPECT_EQ((sw_.get()->*c.box)->Text(), c.typed);
  // Once the message has closed, farmdb::MsgShowing is expected to read 0 again.
  EXPECT_EQ(farmdb::MsgShowing, 0);
}

// The typing check's text; the ph box's case expects it with a leading space, and every other box
// expects it without one.
constexpr const char* kNotNumeric = "ادخل القيمة الرقمية الصحيحة";

// Each case types a letter after a digit, so only the typed prefix that ends in the letter fails.
// The negative case warns once: "-" alone is refused, but "-2" is numeric and brings no second
// message.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypingTest,
    ::testing::Values(
        TypingCase{"PhWithALetter", &frmSW::ph, "7a", {" " + std::string(kNotNumeric)}},
        TypingCase{"EcWithALetter", &frmSW::ec, "1x", {kNotNumeric}},
        TypingCase{"EciwWithALetter", &frmSW::eciw, "0.5x", {kNotNumeric}},
        TypingCase{"GroundWaterWithALetter", &frmSW::water_table_level, "3m", {kNotNumeric}},
        TypingCase{"FcWithALetter", &frmSW::fc, "2o", {kNotNumeric}},
        TypingCase{"PwpWithALetter", &frmSW::pwp, "1z", {kNotNumeric}},
        TypingCase{"SpWithALetter", &frmSW::sp, "4q", {kNotNumeric}},
        TypingCase{"SbdWithALetter", &frmSW::sbd, "1y", {kNotNumeric}},
        TypingCase{"DecimalPasses", &frmSW::ec, "1.25", {}},
        // The sign alone, before its digit, is not numeric yet.
        TypingCase{"NegativeWarnsAtItsSign", &frmSW::water_table_level, "-2", {kNotNumeric}}),
    NameOf<TypingCase>);

TEST_F(SoilWaterTest, TheTextureTakesAnyTypedTextWithoutAMessage) {
  Open();
  // Typing into the texture runs no numeric check, and moving on to ph runs no leaving check on
  // the texture.
  Type(sw_->texture, "رملي");
  Leave(sw_->ph);
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// ---- Leaving --------------------------------------------------------------------------------

struct LeavingCase {
  std::string name;
  std::vector<std::pair<Box, std::string>> preset;  // other boxes, as a stored row fills them
  Box box;
  std::string typed;
  // The messages expected from leaving alone, because the typing step must have shown none.
  Texts shown;
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingTest : public SoilWaterTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, LeavingTheBoxReportsItsFirstFailingCheck) {
  const LeavingCase& c = GetParam();
  Open();
  // SetText fills the other boxes directly, so neither their typing checks nor their leaving
  // checks run.
  Preset(c.preset);
  Type(sw_.get()->*c.box, c.typed);
  // This guards against typing messages being mixed into the leaving ones. The streamed text is
  // built only when the assertion fails, and the list is not empty then.
  ASSERT_TRUE(dialogs_.Shown().empty()) << dialogs_.Texts().front();
  // With no argument, the focus moves on to the texture box, which runs the left box's leaving
  // check.
  Leave();
  EXPECT_EQ(dialogs_.Texts(), c.shown);
  for (const auto& shown : dialogs_.Shown()) EXPECT_EQ(shown.title, "خــــطـــــأ");
  EXPECT_EQ((sw_.get()->*c.box)->Text(), c.typed) << "the text stays as typed";
  // Rows counts only the chosen farm's rows, so a zero means leaving a box wrote nothing.
  EXPECT_EQ(Rows("soil_table"), 0) << "leaving stores nothing";
}

// The expected texts must match exactly, leading and trailing spaces included; the eciw and fc
// range texts end in a space.
const std::string kPhRange = "يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10";
const std::string kEcRange = "يسمح النظام بادخال قيمة ملوحة التربة من 0.3 الى 5";
const std::string kEciwRange = "يسمح النظام بادخال قيمة ملوحة مياه الرى من 0.1 الى 3.5 ";
const std::string kFcRange = "يسمح النظام بادخال السعة الحقلية من 5 الى 50 ";
const std::string kPwpRange = "يسمح النظام بادخال نقطة الذبول من 2 الى 40";
const std::string kSpRange = "يسمح النظام بادخال درجة تشبع التربة من 10 الى 80";
const std::string kSbdRange = "يسمح النظام بادخال الكثافة الظاهرية للتربة من 0.5 الى 2.5";
const std::string kFcNotAbovePwp =
    "لا يسمح النظام بادخال السعة الحقلية اقل من او تساوى نقطة الذبول";
const std::string kFcNotBelowSp =
    " لا يسمح النظام بادخال السعة الحقلية اكبر من او تساوى درجة تشبع التربة";
const std::string kPwpNotBelowFc =
    "لا يسمح النظام بادخال نقطة الذبول اكبر من او تساوى السعة الحقلية";
const std::string kSpNotAboveFc =
    "لا يسمح النظام بادخال درجة تشبع التربة اقل من او تساوى السعة الحقلية";

// The bounds are inclusive: "6" and "10" pass, while "5.99" and "10.01" fail. An empty box passes
// for ph, ec, eciw, sp and sbd, but fc and pwp refuse an empty box with their own texts, which
// begin with a space.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LeavingTest,
    ::testing::Values(LeavingCase{"PhEmptyPasses", {}, &frmSW::ph, "", {}},
                      LeavingCase{"PhLowestPasses", {}, &frmSW::ph, "6", {}},
                      LeavingCase{"PhHighestPasses", {}, &frmSW::ph, "10", {}},
                      LeavingCase{"PhBelow", {}, &frmSW::ph, "5.99", {kPhRange}},
                      LeavingCase{"PhAbove", {}, &frmSW::ph, "10.01", {kPhRange}},
                      LeavingCase{"EcLowestPasses", {}, &frmSW::ec, "0.3", {}},
                      LeavingCase{"EcHighestPasses", {}, &frmSW::ec, "5", {}},
                      LeavingCase{"EcBelow", {}, &frmSW::ec, "0.29", {kEcRange}},
                      LeavingCase{"EcEmptyPasses", {}, &frmSW::ec, "", {}},
                      LeavingCase{"EciwLowestPasses", {}, &frmSW::eciw, "0.1", {}},
                      LeavingCase{"EciwHighestPasses", {}, &frmSW::eciw, "3.5", {}},
                      LeavingCase{"EciwBelow", {}, &frmSW::eciw, "0.09", {kEciwRange}},
                      LeavingCase{"EciwAbove", {}, &frmSW::eciw, "3.51", {kEciwRange}},
                      LeavingCase{"EciwEmptyPasses", {}, &frmSW::eciw, "", {}},
                      LeavingCase{"FcEmpty", {}, &frmSW::fc, "", {" ادخل السعة الحقلية"}},
                      LeavingCase{"FcLowestPasses", {}, &frmSW::fc, "5", {}},
                      LeavingCase{"FcHighestPasses", {}, &frmSW::fc, "50", {}},
                      LeavingCase{"FcAbove", {}, &frmSW::fc, "50.5", {kFcRange}},
                      LeavingCase{"PwpEmpty", {}, &frmSW::pwp, "", {" ادخل نقطة الذبول"}},
                      LeavingCase{"PwpLowestPasses", {}, &frmSW::pwp, "2", {}},
                      LeavingCase{"PwpHighestPasses", {}, &frmSW::pwp, "40", {}},
                      LeavingCase{"PwpBelow", {}, &frmSW::pwp, "1.9", {kPwpRange}},
                      LeavingCase{"SpEmptyPasses", {}, &frmSW::sp, "", {}},
                      LeavingCase{"SpLowestPasses", {}, &frmSW::sp, "10", {}},
                      LeavingCase{"SpHighestPasses", {}, &frmSW::sp, "80", {}},
                      LeavingCase{"SpAbove", {}, &frmSW::sp, "81", {kSpRange}},
                      LeavingCase{"SbdEmptyPasses", {}, &frmSW::sbd, "", {}},
                      LeavingCase{"SbdLowestPasses", {}, &frmSW::sbd, "0.5", {}},
                      LeavingCase{"SbdHighestPasses", {}, &frmSW::sbd, "2.5", {}},
                      LeavingCase{"SbdBelow", {}, &frmSW::sbd, "0.49", {kSbdRange}}),
    NameOf<LeavingCase>);

// fc must be strictly above pwp and strictly below sp, and each rule is tested only when the other
// box has text. sp is compared only when pwp is filled: with pwp empty, fc 20 passes against sp
// 15. A range failure is shown alone, without a cross rule.
INSTANTIATE_TEST_SUITE_P(
    CrossRules, LeavingTest,
    ::testing::Values(
        LeavingCase{"FcBelowPwp", {{&frmSW::pwp, "30"}}, &frmSW::fc, "20", {kFcNotAbovePwp}},
        LeavingCase{"FcEqualToPwp", {{&frmSW::pwp, "20"}}, &frmSW::fc, "20", {kFcNotAbovePwp}},
        LeavingCase{"FcEqualToSp",
                    {{&frmSW::pwp, "10"}, {&frmSW::sp, "20"}},
                    &frmSW::fc,
                    "20",
                    {kFcNotBelowSp}},
        LeavingCase{
            "FcBetweenPasses", {{&frmSW::pwp, "10"}, {&frmSW::sp, "40"}}, &frmSW::fc, "20", {}},
        LeavingCase{"FcWithoutPwpTestsNoSp", {{&frmSW::sp, "15"}}, &frmSW::fc, "20", {}},
        LeavingCase{
            "FcOutOfRangeTestsNoCrossRule", {{&frmSW::pwp, "30"}}, &frmSW::fc, "4", {kFcRange}},
        LeavingCase{"PwpAboveFc", {{&frmSW::fc, "20"}}, &frmSW::pwp, "30", {kPwpNotBelowFc}},
        LeavingCase{"PwpEqualToFc", {{&frmSW::fc, "20"}}, &frmSW::pwp, "20", {kPwpNotBelowFc}},
        LeavingCase{"PwpWithoutFcPasses", {}, &frmSW::pwp, "30", {}},
        LeavingCase{"SpBelowFc", {{&frmSW::fc, "20"}}, &frmSW::sp, "15", {kSpNotAboveFc}},
        LeavingCase{"SpEqualToFc", {{&frmSW::fc, "20"}}, &frmSW::sp, "20", {kSpNotAboveFc}},
        LeavingCase{"SpAboveFcPasses", {{&frmSW::fc, "20"}}, &frmSW::sp, "30", {}}),
    NameOf<LeavingCase>);

// A text that is not numeric: the typing check warns, and leaving gives the box's range error
// where the value must be numeric, and the number of its text elsewhere.
TEST_F(SoilWaterTest, ANonNumericTextFailsTheRangeOfTheBoxesThatNeedANumber) {
  Open();
  // Typing "7a" shows the typing warning, which the next line clears so that only the leaving
  // message is compared.
  Type(sw_->ph, "7a");
  dialogs_.Clear();
  Leave();
  // ph does not read "7a" as 7: leaving gives its range message.
  EXPECT_EQ(dialogs_.Texts(), Texts{kPhRange});

  // The saturation is read leniently: 15 and letters is 15.
  Type(sw_->sp, "15a");
  dialogs_.Clear();
  Leave();
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// Leaving fc (20) with the wilting point empty and saturation 15 shows nothing; leaving the
// saturation then refuses it.
TEST_F(SoilWaterTest, TheSaturationRuleIsTestedWhenTheSaturationIsLeft) {
  Open();
  Preset({{&frmSW::sp, "15"}});
  Type(sw_->fc, "20");
  // Leaving fc for sp tests no sp rule, because pwp is empty.
  Leave(sw_->sp);
  EXPECT_TRUE(dialogs_.Shown().empty());
  // Leaving sp runs sp's own rule against fc: 15 is not above 20, so sp is refused.
  Leave(sw_->texture);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSpNotAboveFc});
}

}  // namespace
