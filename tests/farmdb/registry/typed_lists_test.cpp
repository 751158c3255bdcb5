// Text typed into a list is no pick: leaving the list, pressing Enter in it or a message that
// takes the focus runs none of its pick handlers, and what the user typed stays.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "tests/farmdb/registry/farm_entry.h"

namespace {

using farmtest::FarmEntryTest;
using farmtest::kDirectorate;
using farmtest::kGovernorate;
using farmtest::kSector;
using farmtest::StoredRow;
using guitest::Answer;
namespace fd = farmdb;

const char* const kGreenhouseFarm = "مزرعة الصوب";  // fid 1: 540 m2, greenhouse, drip
const char* const kFieldFarm = "مزرعة الحقل";       // fid 2: 2 feddan, open field, flooding
const char* const kFarm1 = "gid = 10 and did = 100 and fid = 1";
const char* const kFarm2 = "gid = 10 and did = 100 and fid = 2";

// How the user leaves a list after typing into it.
enum class Leave { ClickElsewhere, Enter };

class TypedListTest : public FarmEntryTest {
 protected:
  void Leave(QComboBox* list, Leave how) {
    if (how == Leave::Enter) {
      QTest::keyClick(list->lineEdit(), Qt::Key_Return);
      Settle();
    }
    // A click into another box of the form.
    QTest::mouseClick(form_->plastic_age, Qt::LeftButton);
    Settle();
  }
};

TEST_F(TypedListTest, AnotherFarmsNameTypedOverTheChosenFarmIsRefusedByTheUpdate) {
  ChooseFarm(kSector, kGovernorate, kDirectorate, kGreenhouseFarm);
  const auto farm1 = StoredRow(kFarm1);
  const auto farm2 = StoredRow(kFarm2);
  TypeInto(form_->FrmCombo, kFieldFarm);
  TypeInto(form_->area1, "999");
  EXPECT_EQ(form_->SelFid, 1) << "typing chose no farm";
  dialogs_.Clear();
  Click(form_->Update);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"اسم المزرعة موجود من قبل"});
  EXPECT_EQ(StoredRow(kFarm1), farm1);
  EXPECT_EQ(StoredRow(kFarm2), farm2);
  EXPECT_EQ(form_->FrmCombo->Text(), kFieldFarm);
  EXPECT_EQ(form_->area1->Text(), "999");
}

struct TypedCase {
  const char* what;
  std::function<QComboBox*(fd::frmPlant*)> list;
  const char* typed;
};

TEST_F(TypedListTest, ATypedEntryRunsNoHandlerWhenTheListIsLeft) {
  const TypedCase cases[] = {
      {"farm type", [](fd::frmPlant* f) { return f->type1; }, farmdb::kOpenField},
      {"irrigation", [](fd::frmPlant* f) { return f->irrigation_method; }, farmdb::kFlooding},
      {"sector", [](fd::frmPlant* f) { return f->SecCombo; }, "القطاع الثانى"},
      {"governorate", [](fd::frmPlant* f) { return f->GovCombo; }, "المحافظة ب"},
      {"farm", [](fd::frmPlant* f) { return f->FrmCombo; }, kFieldFarm},
  };
  for (const auto how : {Leave::ClickElsewhere, Leave::Enter}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (how == Leave::Enter ? " with Enter" : " left"));
      ChooseFarm(kSector, kGovernorate, kDirectorate, kGreenhouseFarm);
      const std::string farmName = fd::CurFarmName;
      QComboBox* list = c.list(form_.get());
      // Tabbed into: a click on a selection list's text would be a click on the list.
      TabAndType(list, c.typed);
      Leave(list, how);
      EXPECT_EQ(list->currentText().toStdString(), c.typed) << "the typed text stays";
      // The greenhouse farm is still shown, laid out as a greenhouse with drip irrigation.
      EXPECT_EQ(form_->area1->Text(), "540");
      EXPECT_EQ(form_->equipment->Text(), "نظام تدفئة");
      EXPECT_TRUE(form_->Shown(form_->equipment));
      EXPECT_TRUE(form_->Shown(form_->number_of_dripper));
      EXPECT_FALSE(form_->Shown(form_->control_of_water));
      EXPECT_EQ(form_->number_of_dripper->Text(), "1500");
      EXPECT_EQ(form_->irrigation_method->ListCount(), 2) << "no type layout refilled it";
      EXPECT_EQ(form_->DirCombo->count(), 2) << "the governorate's directorates stay listed";
      EXPECT_EQ(form_->SelFid, 1);
      EXPECT_EQ(fd::CurFarmName, farmName);
      EXPECT_EQ(fd::CurSectorId, "1");
      EXPECT_EQ(fd::CurGovernorateId, "10");
      EXPECT_TRUE(dialogs_.Shown().empty());
    }
  }
}

TEST_F(TypedListTest, ATypedWaterControlLeavesTheIntervalBoxAsItWas) {
  for (const auto how : {Leave::ClickElsewhere, Leave::Enter}) {
    ChooseFarm(kSector, kGovernorate, kDirectorate, kFieldFarm);
    ASSERT_TRUE(form_->user_suggested_interval->isEnabled());
    TabAndType(form_->control_of_water, farmdb::kYes);
    Leave(form_->control_of_water, how);
    EXPECT_TRUE(form_->user_suggested_interval->isEnabled());
    EXPECT_EQ(form_->user_suggested_interval->Text(), "8");
  }
}

TEST_F(TypedListTest, ARefusedSaveKeepsEverythingTyped) {
  // A new greenhouse given the name of a stored farm of the same place, typed last.
  FillGreenhouse("", kDirectorate);
  TabAndType(form_->FrmCombo, kFieldFarm);
  const auto before = StoredRow(kFarm2);
  Click(form_->Save);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"السجل موجود من قبل فى الجدول"});
  EXPECT_EQ(StoredRow(kFarm2), before);
  EXPECT_EQ(Count("select count(*) from farm_table"), 3);
  EXPECT_EQ(form_->FrmCombo->Text(), kFieldFarm);
  EXPECT_EQ(form_->type1->Text(), farmdb::kGreenhouse);
  EXPECT_EQ(form_->area1->Text(), "540");
  EXPECT_EQ(form_->nt->Text(), "1200");
  EXPECT_EQ(form_->plastic_age->Text(), "2");
  EXPECT_EQ(form_->plantation_date->Text(), "20/11/2003");
  EXPECT_EQ(form_->variety_name->Text(), "الوادى");
  EXPECT_EQ(form_->SelFid, 0);
}

TEST_F(TypedListTest, RepickingTheShownDirectorateKeepsTheTypedFarm) {
  ChoosePlace(kDirectorate);
  TypeInto(form_->FrmCombo, "مزرعة جديدة");
  TypeInto(form_->plastic_age, "3");
  Pick(form_->DirCombo, kDirectorate);
  EXPECT_EQ(form_->FrmCombo->Text(), "مزرعة جديدة");
  EXPECT_EQ(form_->plastic_age->Text(), "3");
  EXPECT_EQ(form_->FrmCombo->count(), 3);
  // Another directorate is a change: the farm list and the boxes are emptied.
  Pick(form_->DirCombo, "مركز أ2");
  EXPECT_EQ(form_->FrmCombo->Text(), "");
  EXPECT_EQ(form_->plastic_age->Text(), "");
  EXPECT_EQ(form_->FrmCombo->count(), 0);
}

}  // namespace
