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

constexpr const char* kStored = "تم تخزين السجل فى جدول تقييم الموقع ";
constexpr const char* kExists = " السجل موجود من قبل فى جدول تقييم الموقع ";

TEST_F(AssessmentTest, OpensWithTheFarmsNameAndItsStoredRow) {
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  Exec(
      "insert into soil_assessment_table values (10, 100, 1, '0.5', 1.5, 2, 30, 120, 12.5, 38,"
      " 20)");
  Open();
  EXPECT_EQ(ass_->windowTitle().toStdString(), "تقييم الموقع");
  EXPECT_EQ(ass_->Label1->Caption(), " بيانات تقييم موقع مزرعة   مزرعة الصوب");
  const std::vector<std::string> shown = {
      ass_->Boron->Text(),       ass_->RSC->Text(),           ass_->Chloride_sulphate->Text(),
      ass_->SAR->Text(),         ass_->Profile_depth->Text(), ass_->Ca_carbonate->Text(),
      ass_->Max_d_tc_ss->Text(), ass_->Min_d_rh_ss->Text()};
  EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "1.5", "2", "30", "120", "12.5", "38", "20"}));
}

TEST_F(AssessmentTest, OpensEmptyForAFarmWithoutAnAssessment) {
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  Open();
  for (const auto* box : {ass_->Boron, ass_->RSC, ass_->SAR, ass_->Min_d_rh_ss}) {
    EXPECT_EQ(box->Text(), "");
  }
}

TEST_F(AssessmentTest, SaveOfEmptyBoxesStoresTheKeyAnEmptyBoronAndSevenZeros) {
  Open();
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, kStored);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "information");
  EXPECT_EQ(StoredRow(), "10 100 1 '' 0 0 0 0 0 0 0");

  // A second save finds the row and stores nothing.
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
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
  ass_->Save->setFocus();  // no text cursor in a box
  for (QLineEdit* box : {ass_->Boron, ass_->Chloride_sulphate, ass_->Max_d_tc_ss}) {
    const guitest::Ink ink = guitest::InkOf(box);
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
  EXPECT_EQ(StoredRow(), "10 100 1 '9' 12 0 150 150 -3 40.5 0");
}

TEST_F(AssessmentTest, ANumberBeyondTheRangeOfADoubleIsRefusedWithTheBoxsOwnMessage) {
  struct Case {
    forms::TextBox* farmdb::frmAss::*box;
    const char* shown;
  };
  const Case cases[] = {
      {&farmdb::frmAss::SAR, "نسبة الصوديوم المتبادل من 0.01 إلى 100 "},
      {&farmdb::frmAss::Profile_depth, "ادخل القيمة الرقمية الصحيحة"},
  };
  Exec("insert into soil_assessment_table values (10, 100, 2, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Open();
    TypeAll("1", "1", "1", "1", "1", "1", "1", "1");
    Type(ass_.get()->*c.box, "1e309");
    Click(ass_->Save);
    EXPECT_EQ(dialogs_.Texts(), Texts{c.shown});
    EXPECT_EQ(Rows(), 0);
  }
  // Update tests every number too: the stored row stays as it was.
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Open();
  Type(ass_->Max_d_tc_ss, "-1e400");
  Click(ass_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{"ادخل القيمة الرقمية الصحيحة"});
  EXPECT_EQ(StoredRow(), "10 100 1 '0.5' 1 2 3 4 5 6 7");
  EXPECT_EQ(Rows("fid = 2"), 1);
}

TEST_F(AssessmentTest, SaveKeepsTheBoronTextAsTyped) {
  Open();
  TypeAll("بورون '1'", "1", "1", "1", "1", "1", "1", "1");
  dialogs_.Queue(Answer::Ok);
  Click(ass_->Save);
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
  EXPECT_EQ(dialogs_.Shown()[0].picture, "");
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(ass_->Boron->Text(), "0.5");
}

TEST_F(AssessmentTest, DeleteClosedWithoutAnAnswerChangesNothing) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Open();
  dialogs_.Queue(Answer::Close);
  Click(ass_->Delete);
  EXPECT_EQ(dialogs_.Texts(), Texts{"هل تريد الغاء السجل"});
  EXPECT_EQ(Rows(), 1);
}

TEST_F(AssessmentTest, DeleteAnsweredYesRemovesOnlyTheFarmsRowAndEmptiesTheBoxes) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '0.5', 1, 2, 3, 4, 5, 6, 7)");
  Exec("insert into soil_assessment_table values (10, 100, 2, '4', 4, 4, 4, 4, 4, 4, 4)");
  Exec("insert into soil_assessment_table values (11, 100, 1, '4', 4, 4, 4, 4, 4, 4, 4)");
  Open();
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
  Click(ass_->Save);
  EXPECT_EQ(Rows(), 1);
}

TEST_F(AssessmentTest, AFailingSaveIsReportedAndStoresNothing) {
  Open();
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
  EXPECT_FALSE(ass_->Loaded());
}

}  // namespace
