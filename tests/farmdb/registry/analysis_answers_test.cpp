// The start form's analysis questions: "نعم" opens the analysis form for the chosen farm, "لا"
// adds the farm's no-analysis row once.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "farmdb/shell/Module1.h"
#include "platform/db/recordset.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

// The message every answer gets when no farm is chosen; one test expects it four times, once per
// button.
constexpr const char* kChooseFarmFirst =
    "من فضلك ادخل بيانات المزرعة ثم احفظها او اختار مزرعة اولا";
// Rows appends this to "select * from", which keeps a table to the rows keyed with the gid, did
// and fid that the tests' own inserts use.
constexpr const char* kFarm1 = " where gid = 10 and did = 100 and fid = 1";

class AnalysisAnswersTest : public StartFormTest {
 protected:
  void ChooseGreenhouseFarm() {
    ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
    // Messages raised while choosing the farm are dropped, so each test's expectations count only
    // what its own clicks show.
    dialogs_.Clear();
  }
  void Click(QWidget* button) {
    // The start form is made active before the click, and Settle runs pending events after it, so
    // any dialog the click raises is recorded before the test reads dialogs_.
    Activate();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  // Every column of the farm's rows of a table, row by row, as text.
  std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    auto rs = farmdb::AppDb->OpenRecordset("select * from " + table + kFarm1);
    // Each row becomes "column=text" pairs in the recordset's field order, so comparing whole
    // vectors checks every stored value and the column order at once.
    for (; !rs->Eof(); rs->MoveNext()) {
      std::vector<std::string> row;
      for (const auto& name : rs->FieldNames())
        row.push_back(name + "=" + rs->Field(name).AsText());
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(AnalysisAnswersTest, SoilNoAddsTheNoAnalysisRowSilentlyAndASecondNoIsRefused) {
  ChooseGreenhouseFarm();
  Click(form_->CmdNo11);
  EXPECT_TRUE(dialogs_.Shown().empty());
  const std::vector<std::vector<std::string>> expected{
      {"gid=10", "did=100", "fid=1", "soil_analysis=لا", "precentage_calcium_carbonate=0",
       "calcium_nitrate_quantity=0", "nitrogen_quantity=0", "phosphorus_quantity=0",
       "potassium_quantity=0", "magnesium_quantity=0", "iron_quantity=0", "zinc_quantity=0",
       "manganese_quantity=0", "copper_quantity=0"}};
  EXPECT_EQ(Rows("soil_analysis_table"), expected);
  // The soil answer writes nothing to the water table.
  EXPECT_EQ(Count("select count(*) from water_analysis_table"), 0);

  Click(form_->CmdNo11);
  // The refusal text is compared exactly, its leading and trailing blanks included.
  ASSERT_EQ(dialogs_.Texts(),
            std::vector<std::string>{" السجل موجود من قبل فى جدول تحليل التربة "});
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(Rows("soil_analysis_table"), expected);
}

TEST_F(AnalysisAnswersTest, WaterNoBesideAYesRowAddsASecondRowThenRefuses) {
  ChooseGreenhouseFarm();
  // A 'نعم' row already stands for the farm; only an earlier 'لا' row refuses the no answer, so
  // this first click adds a second row.
  Exec(
      "insert into water_analysis_table (gid, did, fid, water_analysis, calcium_quantity) "
      "values (10, 100, 1, 'نعم', 40)");
  Click(form_->CmdNo22);
  EXPECT_TRUE(dialogs_.Shown().empty());
  const auto rows = Rows("water_analysis_table");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{
                         "gid=10", "did=100", "fid=1", "water_analysis=لا", "calcium_quantity=0",
                         "nitrogen_quantity=0", "phosphorus_quantity=0", "potassium_quantity=0",
                         "magnasium_quantity=0", "iron_quantity=0", "zinc_quantity=0",
                         "manganese_quantity=0", "copper_quantity=0"}));
  Click(form_->CmdNo22);
  EXPECT_EQ(dialogs_.Texts(),
            std::vector<std::string>{"السجل موجود من قبل فى جدول تحليل المياه  "});
  EXPECT_EQ(Rows("water_analysis_table").size(), 2u);
  EXPECT_EQ(Count("select count(*) from soil_analysis_table"), 0);
}

TEST_F(AnalysisAnswersTest, ARefusedNoAnalysisRowIsReportedAndNothingIsStored) {
  ChooseGreenhouseFarm();
  // The trigger aborts every insert into the soil table with the text "injected", which the shown
  // message must contain.
  Exec(
      "create trigger refuse before insert on soil_analysis_table "
      "begin select raise(abort, 'injected'); end");
  Click(form_->CmdNo11);
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_NE(dialogs_.Texts()[0].find("injected"), std::string::npos);
  EXPECT_EQ(Count("select count(*) from soil_analysis_table"), 0);
  // The start form goes on: the water answer still lands.
  Click(form_->CmdNo22);
  EXPECT_EQ(Count("select count(*) from water_analysis_table"), 1);
}

TEST_F(AnalysisAnswersTest, EveryAnswerWithoutAChosenFarmIsRefusedAndOpensAndWritesNothing) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
  // A new farm's name typed into the farm list: no farm is chosen.
  TypeInto(form_->FrmCombo, "مزرعة جديدة");
  dialogs_.Clear();
  // The casts give the braced list one element type, QWidget*, across the four buttons.
  for (QWidget* button :
       {static_cast<QWidget*>(form_->CmdYes11), static_cast<QWidget*>(form_->CmdNo11),
        static_cast<QWidget*>(form_->CmdYes22), static_cast<QWidget*>(form_->CmdNo22)}) {
    Click(button);
  }
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>(4, kChooseFarmFirst));
  for (const auto& shown : dialogs_.Shown()) EXPECT_EQ(shown.title, "خــــطـــــأ");
  EXPECT_EQ(Count("select count(*) from soil_analysis_table"), 0);
  EXPECT_EQ(Count("select count(*) from water_analysis_table"), 0);
}

TEST_F(AnalysisAnswersTest, YesOpensTheAnalysisFormOfItsKindModally) {
  ChooseGreenhouseFarm();
  Click(form_->CmdYes11);
  Click(form_->CmdYes22);
  // Each form was the modal window until it was closed.
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "بيانات تحليل التربة");
  EXPECT_EQ(dialogs_.Shown()[1].title, "بيانات تحليل المياة");
  EXPECT_EQ(dialogs_.Shown()[0].buttons,
            (std::vector<std::string>{"سجل جديد", "حفظ", "تعديل", "خروج"}));
}

TEST_F(AnalysisAnswersTest, TheNoAnalysisRowOpensInTheFormWithNoAndDisabledBoxes) {
  ChooseGreenhouseFarm();
  Click(form_->CmdNo11);
  // Read the form while it is up, before the dialog answerer closes it.
  std::string answer;
  bool anyEnabled = true;
  // Click returns only after the dialog answerer has closed the modal form, so a 1 ms timer reads
  // the form while it is up; the empty-answer guard keeps the first reading, and anyEnabled starts
  // true so the test fails if the form is never seen.
  QTimer probe;
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    QWidget* up = QApplication::activeModalWidget();
    if (!up || up->objectName() != "frmsoilana" || !answer.empty()) return;
    answer = up->findChild<QComboBox*>("soil_ana")->currentText().toStdString();
    anyEnabled = up->findChild<QLineEdit*>("ca_car")->isEnabled() ||
                 up->findChild<QLineEdit*>("cu")->isEnabled();
  });
  probe.start();
  Click(form_->CmdYes11);
  probe.stop();
  EXPECT_EQ(answer, "لا");
  EXPECT_FALSE(anyEnabled);
}

}  // namespace
