// Deleting the chosen farm: every row of it leaves every per-farm table in one change, the
// start form is cleared, and a farm saved later under the freed key starts empty.
#include <QTest>
#include <string>
#include <vector>

#include "tests/farmdb/registry/farm_entry.h"

namespace {

using farmtest::FarmEntryTest;
using guitest::Answer;

// Each per-farm table with the columns a row needs besides the farm key.
struct FarmTable {
  const char* name;
  const char* columns;
  const char* values;
};

const FarmTable kSiteAndOperationTables[] = {
    {"climate_table", ", month", ", 7"},
    {"soil_table", ", ph", ", 7.5"},
    {"water_table", ", eciw", ", 0.8"},
    {"soil_analysis_table", ", soil_analysis", ", 'لا'"},
    {"water_analysis_table", ", water_analysis", ", 'لا'"},
    {"soil_assessment_table", ", boron", ", '1'"},
    {"irrigation_op_table", ", ioid", ", 1"},
    {"fertilization_op_table", ", foid", ", 1"},
    {"caring_op_table", ", coid", ", 1"},
    {"protection_op_table", ", poid", ", 1"},
    {"diagnosis_treatment_op_table", ", toid", ", 1"},
    {"harvest_op_table", ", hoid", ", 1"},
};

// The farm deleted in these tests: "مزرعة الحقل", gid 10, did 100, fid 2.
constexpr const char* kDeleted = "gid = 10 and did = 100 and fid = 2";
// Farms that share part of its key: another farm of its directorate, the same farm id in
// another governorate and in another directorate.
const char* const kNeighbours[] = {"(10, 100, 1", "(11, 100, 2", "(10, 101, 2"};

class DeletionTest : public FarmEntryTest {
 protected:
  void SetUp() override {
    FarmEntryTest::SetUp();
    for (const FarmTable& table : kSiteAndOperationTables) {
      for (const char* key :
           {"(10, 100, 2", "(10, 100, 2", kNeighbours[0], kNeighbours[1], kNeighbours[2]}) {
        Exec(std::string("insert into ") + table.name + " (gid, did, fid" + table.columns +
             ") values " + key + table.values + ")");
      }
    }
  }

  void ChooseTheFarm() {
    ChooseFarm(farmtest::kSector, farmtest::kGovernorate, farmtest::kDirectorate, "مزرعة الحقل");
    ASSERT_EQ(form_->area1->Text(), "2");
  }

  // The button is created hidden and nothing in the program shows it; shown here, it is
  // clicked as a user clicks it.
  void ClickDelete() {
    form_->Delete->setVisible(true);
    Activate();
    Click(form_->Delete);
  }

  // Rows of the deleted farm and of every other farm, in every per-farm table.
  std::vector<long long> FarmRows(const std::string& where) {
    std::vector<long long> rows{Count("select count(*) from farm_table where " + where)};
    for (const FarmTable& table : kSiteAndOperationTables) {
      rows.push_back(Count(std::string("select count(*) from ") + table.name + " where " + where));
    }
    return rows;
  }
  std::vector<long long> DeletedFarmRows() { return FarmRows(kDeleted); }
  std::vector<long long> OtherRows() { return FarmRows(std::string("not (") + kDeleted + ")"); }

  std::vector<std::string> FarmListEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i < form_->FrmCombo->count(); ++i) {
      entries.push_back(form_->FrmCombo->itemText(i).toStdString());
    }
    return entries;
  }
};

const std::vector<long long> kNone(13, 0);
const std::vector<long long> kAllStored = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

TEST_F(DeletionTest, AnsweredYesRemovesEveryRowOfTheFarmAndClearsTheForm) {
  ChooseTheFarm();
  const std::vector<long long> others = OtherRows();
  ASSERT_EQ(DeletedFarmRows(), kAllStored);

  dialogs_.Queue(Answer::Yes);
  ClickDelete();

  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  const guitest::ShownDialog& question = dialogs_.Shown()[0];
  EXPECT_EQ(question.text, "هل تريد الغاء البيانات ؟");
  EXPECT_EQ(question.title, "استـفســار");
  EXPECT_EQ(question.picture, "information");
  EXPECT_EQ(question.buttons.size(), 2u);

  EXPECT_EQ(DeletedFarmRows(), kNone);
  EXPECT_EQ(OtherRows(), others);

  EXPECT_EQ(form_->FrmCombo->Text(), "");
  EXPECT_EQ(FarmListEntries(), (std::vector<std::string>{"مزرعة الصوب", "مزرعة غريبة"}));
  for (const char* box : {"area1", "type1", "irrigation_method", "t_dist", "r_dist",
                          "user_suggested_interval", "variety_name"}) {
    auto* edit = form_->findChild<QWidget*>(box);
    ASSERT_NE(edit, nullptr) << box;
    const std::string text = qobject_cast<QLineEdit*>(edit)
                                 ? qobject_cast<QLineEdit*>(edit)->text().toStdString()
                                 : qobject_cast<QComboBox*>(edit)->currentText().toStdString();
    EXPECT_EQ(text, "") << box;
  }
}

TEST_F(DeletionTest, OnlyAYesDeletes) {
  for (const Answer answer : {Answer::No, Answer::Close}) {
    ChooseTheFarm();
    dialogs_.Clear();
    dialogs_.Queue(answer);
    ClickDelete();
    EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"هل تريد الغاء البيانات ؟"});
    EXPECT_EQ(DeletedFarmRows(), kAllStored);
    EXPECT_EQ(form_->FrmCombo->Text(), "مزرعة الحقل");
    EXPECT_EQ(form_->area1->Text(), "2");
  }
}

TEST_F(DeletionTest, AFailurePartWayDeletesNothing) {
  ChooseTheFarm();
  const std::vector<long long> others = OtherRows();
  // The last table refuses: every earlier statement of the deletion has run by then.
  Exec(
      "create trigger refuse before delete on harvest_op_table begin"
      " select raise(abort, 'injected'); end");

  dialogs_.Queue({Answer::Yes, Answer::Ok});
  ClickDelete();

  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(dialogs_.Shown()[1].title, "خــــطـــــأ");
  EXPECT_NE(dialogs_.Shown()[1].text.find("injected"), std::string::npos);
  EXPECT_EQ(DeletedFarmRows(), kAllStored);
  EXPECT_EQ(OtherRows(), others);
  EXPECT_EQ(form_->FrmCombo->Text(), "مزرعة الحقل");
}

TEST_F(DeletionTest, AFarmSavedUnderTheFreedKeyStartsEmpty) {
  ChooseTheFarm();
  dialogs_.Queue(Answer::Yes);
  ClickDelete();
  ASSERT_EQ(DeletedFarmRows(), kNone);

  // The directorate's largest farm id is 1 again: the new farm gets 2.
  dialogs_.Clear();
  FillOpenField("حقل جديد", farmtest::kDirectorate);
  Click(form_->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
  ASSERT_EQ(Count(std::string("select count(*) from farm_table where fname = 'حقل جديد' and ") +
                  kDeleted),
            1);
  std::vector<long long> expected = kNone;
  expected[0] = 1;
  EXPECT_EQ(DeletedFarmRows(), expected);
}

}  // namespace
