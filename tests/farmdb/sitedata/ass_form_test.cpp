// The site assessment form: what it shows when opened, Save, Delete and Quit, driven by
// clicks and typing, reading the message boxes and the rows that land.
#include <string>
#include <vector>

#include "tests/farmdb/sitedata/ass_fixture.h"
#include "tests/support_gui/ink.h"

namespace {

using guitest::Answer;
using guitest::AssessmentTest;
using Texts = std::vector<std::string>;

// Both texts carry a leading or trailing space, and the tests compare message text exactly, so
// those spaces must stay.
constexpr const char* kStored = "تم تخزين السجل فى جدول تقييم الموقع ";
constexpr const char* kExists = " السجل موجود من قبل فى جدول تقييم الموقع ";

TEST_F(AssessmentTest, OpensWithTheFarmsNameAndItsStoredRow) {
  // This row belongs to the neighbouring farm (fid 2). If the form loaded it instead of the chosen
  // farm's row (fid 1), every box would show 4.
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  Exec(
      "insert into soil_assessment_table values (10, 100, 1, '0.5', 1.5, 2, 30, 120, 12.5, 38,"
      " 20)");
  Open();
  EXPECT_EQ(ass_->windowTitle().toStdString(), "تقييم الموقع");
  EXPECT_EQ(ass_->Label1->Caption(), " بيانات تقييم موقع مزرعة   مزرعة الصوب");
  // The boxes are read in the row order that TypeAll uses. Stored numbers come back in plain form,
  // so 2 shows as "2" and 12.5 as "12.5".
  const std::vector<std::string> shown = {
      ass_->Boron->Text(),       ass_->RSC->Text(),           ass_->Chloride_sulphate->Text(),
      ass_->SAR->Text(),         ass_->Profile_depth->Text(), ass_->Ca_carbonate->Text(),
      ass_->Max_d_tc_ss->Text(), ass_->Min_d_rh_ss->Text()};
  EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "1.5", "2", "30", "120", "12.5", "38", "20"}));
}

TEST_F(AssessmentTest, OpensEmptyForAFarmWithoutAnAssessment) {
  // Only the neighbour has a row, so the chosen farm has none and the sampled boxes stay empty.
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  Open();
  for (const auto* box : {ass_->Boron, ass_->RSC, ass_->SAR, ass_->Min_d_rh_ss}) {
    EXPECT_EQ(box->Text(), "");
  }
}

TEST_F(AssessmentTest, SaveOfEmptyBoxesStoresTheKeyAnEmptyBoronAndSevenZeros) {
  Open();
  // The message box is answered from this queue, so the answer must be queued before the click.
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, kStored);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "information");
  // Empty boxes are stored as an empty boron text, while each of the seven numeric columns becomes
  // 0.
  EXPECT_EQ(StoredRow(), "10 100 1 '' 0 0 0 0 0 0 0");

  // A second save finds the row and stores nothing.
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  // Shown() keeps the messages of earlier clicks, so the second save's message is at index 1.
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[1].text, kExists);
  EXPECT_EQ(dialogs_.Shown()[1].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[1].picture, "error");
  EXPECT_EQ(Rows(), 1);
}

TEST_F(AssessmentTest, TheBoxesShowTheirTextsAgainstTheirRightEdge) {
  Open();
  TypeAll("9", "12", "كلوريد", "150", "20", "3", "40.5", "60");
  ActivateForm();
  // Focus moves to Save so that no text cursor is drawn in a box and mistaken for text.
  ass_->Save->setFocus();  // no text cursor in a box
  for (QLineEdit* box : {ass_->Boron, ass_->Chloride_sulphate, ass_->Max_d_tc_ss}) {
    const guitest::Ink ink = guitest::InkOf(box);
    // A negative ink.right means no text was drawn; otherwise the text's rightmost drawn column
    // must lie within 10 pixels of the box's right edge.
    ASSERT_GE(ink.right, 0) << "no text drawn";
    EXPECT_GE(ink.right, box->width() - 10) << box->objectName().toStdString();
  }
}

TEST_F(AssessmentTest, SaveTestsNoRangeAndStoresTheLeadingNumbers) {
  Open();
  TypeAll("9", "12abc", "كلوريد", "150", "1.5e2", "-3", "40.5", "");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kStored});
  // Each number is its text's leading number with no range test: "12abc" gives 12, the Arabic
  // chloride text 0, "1.5e2" 150, "-3" stays -3, and the empty humidity 0. Boron keeps its text
  // '9'.
  EXPECT_EQ(StoredRow(), "10 100 1 '9' 12 0 150 150 -3 40.5 0");
}

// A number no double holds is refused by Save as a number typed wrong, in a box with an update
// range as in any other (Save tests no range: 500 in the same box is stored); Update refuses it
// with the range it tests first. Nothing is stored, and the neighbouring farm's row stays.
TEST_F(AssessmentTest, ANumberBeyondTheRangeOfADoubleIsRefusedAsANumberTypedWrong) {
  constexpr const char* kEnterNumber = "ادخل القيمة الرقمية الصحيحة";
  constexpr const char* kNeighbour = "gid = 10 and did = 100 and fid = 2";
  Exec("insert into soil_assessment_table values (10, 100, 2, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  const auto neighbour =
      guitest::StoredRows("select * from soil_assessment_table where " + std::string(kNeighbour));
  struct Case {
    const char* box;
    // This pointer to member lets one loop run the same steps on each box; ass_.get()->*c.member
    // picks that box on the newly opened form.
    forms::TextBox* farmdb::frmAss::*member;
  };
  const Case cases[] = {
      {"RSC", &farmdb::frmAss::RSC},
      {"SAR", &farmdb::frmAss::SAR},
      {"Profile_depth", &farmdb::frmAss::Profile_depth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Open clears dialogs_ and makes a new form, so each round sees only its own message.
    Open();
    TypeAll("1", "1", "1", "1", "1", "1", "1", "1");
    // 1e309 is above the largest double, about 1.8e308.
    Type(ass_.get()->*c.member, "1e309");
    Click(ass_->Save);
    EXPECT_EQ(dialogs_.Texts(), Texts{kEnterNumber});
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
    EXPECT_EQ(dialogs_.Shown()[0].pictureNames, Texts{"خطأ"});
    // No round stores anything, so the later save below starts with no row.
    EXPECT_EQ(Rows(), 0);
  }
  // The same box takes a number beyond its update range when saved.
  Open();
  // 500 in RSC is above the 0.01 to 5 range that Update tests, yet Save stores it.
  TypeAll("1", "500", "1", "1", "1", "1", "1", "1");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kStored});
  EXPECT_EQ(StoredRow(), "10 100 1 '1' 500 1 1 1 1 1 1");

  // Update tests every number too: the stored row stays as it was.
  Exec("update soil_assessment_table set rsc = 1 where " + std::string(guitest::kGreenhouseKey));
  const struct {
    forms::TextBox* farmdb::frmAss::*member;
    const char* shown;
  } updates[] = {
      {&farmdb::frmAss::RSC, "كربونات الصوديوم المتبقية من 0.01 إلى 5 "},
      {&farmdb::frmAss::Max_d_tc_ss, kEnterNumber},
  };
  for (const auto& u : updates) {
    SCOPED_TRACE(u.shown);
    Open();
    // Only one box is retyped; the rest keep the all-1 values loaded from the row.
    Type(ass_.get()->*u.member, "-1e400");
    Click(ass_->Update);
    EXPECT_EQ(dialogs_.Texts(), Texts{u.shown});
    EXPECT_EQ(StoredRow(), "10 100 1 '1' 1 1 1 1 1 1 1");
  }
  // The neighbour's row, read in full before any round, must be unchanged at the end.
  EXPECT_EQ(
      guitest::StoredRows("select * from soil_assessment_table where " + std::string(kNeighbour)),
      neighbour);
}

TEST_F(AssessmentTest, SaveKeepsTheBoronTextAsTyped) {
  Open();
  TypeAll("بورون '1'", "1", "1", "1", "1", "1", "1", "1");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  // Boron is stored as the typed text, with its single quotes, inside the quotes that StoredRow
  // adds.
  EXPECT_EQ(StoredRow(), "10 100 1 'بورون '1'' 1 1 1 1 1 1 1");
}

TEST_F(AssessmentTest, DeleteAnsweredNoChangesNothing) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Open();
  dialogs_.Queue(Answer::No);
  Click(ass_->Delete);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, "هل تريد الغاء السجل");
  EXPECT_EQ(dialogs_.Shown()[0].title, "استفسار");
  // The question box has no picture, unlike the information and error boxes.
  EXPECT_EQ(dialogs_.Shown()[0].picture, "");
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(ass_->Boron->Text(), "0.5");
}

TEST_F(AssessmentTest, DeleteClosedWithoutAnAnswerChangesNothing) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Open();
  // Closing the question without choosing is handled like No.
  dialogs_.Queue(Answer::Close);
  Click(ass_->Delete);
  EXPECT_EQ(dialogs_.Texts(), Texts{"هل تريد الغاء السجل"});
  EXPECT_EQ(Rows(), 1);
}

TEST_F(AssessmentTest, DeleteAnsweredYesRemovesOnlyTheFarmsRowAndEmptiesTheBoxes) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  // A farm of another governorate with the same did and fid. Only the gid 10, fid 1 row may go, so
  // the whole table still counts 2.
  Exec("insert into soil_assessment_table values (11, 100, 1, '4', 4, 4, 4, 4, 4, 4, 4)");
  Open();
  // The answers are used in order: Yes to the question, then Ok to the information box that
  // follows it.
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(ass_->Delete);
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[1].text, "تم حذف السجل ");
  EXPECT_EQ(dialogs_.Shown()[1].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[1].picture, "information");
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Rows("1 = 1"), 2);
  for (const auto* box :
       {ass_->Boron, ass_->RSC, ass_->Chloride_sulphate, ass_->SAR, ass_->Profile_depth,
        ass_->Ca_carbonate, ass_->Max_d_tc_ss, ass_->Min_d_rh_ss}) {
    EXPECT_EQ(box->Text(), "");
  }
  // The farm can be assessed afresh.
  dialogs_.Queue(Answer::Ok);
  // No row remains after the delete, so Save inserts again.
  Click(ass_->Save);
  EXPECT_EQ(Rows(), 1);
}

TEST_F(AssessmentTest, AFailingSaveIsReportedAndStoresNothing) {
  Open();
  // The trigger is created after Open, so loading the form is unaffected. From then on every
  // insert aborts, and the error message must carry the trigger's text.
  Exec(
      "create trigger refuse before insert on soil_assessment_table begin"
      " select raise(abort, 'injected'); end");
  TypeAll("1", "1", "1", "1", "1", "1", "1", "1");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("injected"), std::string::npos);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(Rows(), 0);
}

TEST_F(AssessmentTest, QuitClosesTheForm) {
  Open();
  Click(ass_->Quit);
  EXPECT_FALSE(ass_->isVisible());
  // Quit hides the form and also leaves it not loaded.
  EXPECT_FALSE(ass_->Loaded());
}

}  // namespace
