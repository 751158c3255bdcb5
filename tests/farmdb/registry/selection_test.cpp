// Choosing a farm through the four linked lists.
#include <QLineEdit>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "platform/db/recordset.h"
#include "tests/support_gui/lists.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

// The fixture's sector, governorate and directorate texts, picked by text in the tests below.
const char* const kSector = "القطاع الأول";
const char* const kGovernorate = "المحافظة أ";
const char* const kDirectorate = "مركز أ1";

// Item texts in list order, so a list's contents compare as one vector.
std::vector<std::string> Entries(const QComboBox* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
  return entries;
}

// Every column of a farm's stored row, as text.
std::vector<std::string> StoredRow(const std::string& where) {
  // The where clause is appended as given. Callers pass fixed clauses built from numbers.
  auto rs = farmdb::AppDb->OpenRecordset("select * from farm_table where " + where);
  std::vector<std::string> row;
  // No matching row gives an empty vector, which still compares cleanly before and after.
  if (rs->Eof()) return row;
  // Only the first matching row is read. Each column becomes "name=text" in the recordset's field
  // order.
  for (const auto& name : rs->FieldNames()) row.push_back(name + "=" + rs->Field(name).AsText());
  return row;
}

class SelectionTest : public StartFormTest {
 protected:
  // The farm's detail text boxes. The four selection lists are not part of these.
  std::vector<forms::TextBox*> TextBoxes() {
    auto* f = form_.get();
    return {f->plantation_date,
            f->area1,
            f->nt,
            f->r_dist,
            f->t_dist,
            f->number_of_dripper,
            f->organic_manure_qty,
            f->plastic_age,
            f->rate_of_dripper_flow,
            f->user_suggested_interval};
  }
  std::vector<forms::ComboBox*> Lists() {
    auto* f = form_.get();
    return {f->irrigation_method,   f->type1,
            f->drainage_system,     f->water_source,
            f->variety_name,        f->control_of_water,
            f->previous_crop,       f->phosphor_fertilizer_name,
            f->organic_manure_name, f->mulch_used1,
            f->tunnel_painting,     f->agriculture_method,
            f->control_of_dripper,  f->equipment};
  }
  // True only when every detail box and every detail list shows empty text.
  bool AllFarmBoxesEmpty() {
    for (auto* b : TextBoxes()) {
      if (!b->Text().empty()) return false;
    }
    for (auto* l : Lists()) {
      if (!l->Text().empty()) return false;
    }
    return true;
  }
};

TEST_F(SelectionTest, ChoosingAFarmShowsItsRowAndNamesIt) {
  // ChooseFarm picks sector, governorate, directorate and farm in turn, and each pick refills the
  // list below it.
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الصوب");
  EXPECT_EQ(Entries(form_->GovCombo), (std::vector<std::string>{"المحافظة أ", "المحافظة ب"}));
  EXPECT_EQ(Entries(form_->DirCombo), (std::vector<std::string>{"مركز أ1", "مركز أ2"}));
  EXPECT_EQ(form_->area1->Text(), "540");
  EXPECT_EQ(form_->type1->Text(), "صوب");
  EXPECT_EQ(form_->nt->Text(), "1200");
  EXPECT_EQ(form_->plastic_age->Text(), "2");
  EXPECT_EQ(form_->plantation_date->Text(), "2003/05/20") << "a loaded date shows year first";
  EXPECT_EQ(form_->SelFid, 1);
  // Each pick stores its id as text in the farmdb globals, where later code reads the current
  // selection.
  EXPECT_EQ(farmdb::CurSectorId, "1");
  EXPECT_EQ(farmdb::CurGovernorateId, "10");
  EXPECT_EQ(farmdb::CurDirectorateId, "100");
  EXPECT_EQ(farmdb::CurFarmId, "1");
  EXPECT_EQ(farmdb::CurFarmName, "مزرعة الصوب");
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// The stored row is captured before any selection, so the comparison at the end shows that
// changing the selection writes nothing.
TEST_F(SelectionTest, ANewSectorEmptiesEverythingBelowItAndNoStoredRowChanges) {
  const auto before = StoredRow("gid = 10 and did = 100 and fid = 1");
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الصوب");
  Pick(form_->SecCombo, "القطاع الثانى");
  // The new sector's only governorate is offered, but none is chosen, and the lists below are
  // emptied.
  EXPECT_EQ(Entries(form_->GovCombo), (std::vector<std::string>{"المحافظة ج"}));
  EXPECT_EQ(form_->GovCombo->currentText().toStdString(), "");
  EXPECT_EQ(form_->DirCombo->count(), 0);
  EXPECT_EQ(form_->FrmCombo->count(), 0);
  EXPECT_EQ(form_->FrmCombo->currentText().toStdString(), "");
  EXPECT_TRUE(AllFarmBoxesEmpty());
  // The selection of the farm stays as its own handler left it.
  EXPECT_EQ(farmdb::CurFarmId, "1");
  EXPECT_EQ(StoredRow("gid = 10 and did = 100 and fid = 1"), before);
}

TEST_F(SelectionTest, ANewGovernorateEmptiesTheDirectorateAndFarm) {
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الحقل");
  Pick(form_->GovCombo, "المحافظة ب");
  // Only the new governorate's directorate is listed, with no current text, and the farm list is
  // emptied.
  EXPECT_EQ(Entries(form_->DirCombo), (std::vector<std::string>{"مركز ب1"}));
  EXPECT_EQ(form_->DirCombo->currentText().toStdString(), "");
  EXPECT_EQ(form_->FrmCombo->count(), 0);
  EXPECT_TRUE(AllFarmBoxesEmpty());
}

// The farm list is filled by directorate id 100 alone, so a farm of another governorate appears.
// Loading its details also needs the governorate, which finds no row.
TEST_F(SelectionTest, TheFarmListHoldsEveryFarmOfTheDirectorateIdButShowsOnlyTheGovernoratesRow) {
  Pick(form_->SecCombo, kSector);
  Pick(form_->GovCombo, kGovernorate);
  Pick(form_->DirCombo, kDirectorate);
  EXPECT_EQ(Entries(form_->FrmCombo),
            (std::vector<std::string>{"مزرعة الصوب", "مزرعة الحقل", "مزرعة غريبة"}));
  Pick(form_->FrmCombo, "مزرعة غريبة");
  // The click still records the chosen fid, 7, even though no farm row is shown.
  EXPECT_EQ(form_->SelFid, 7);
  EXPECT_TRUE(AllFarmBoxesEmpty()) << "governorate 10 has no farm 7";
}

TEST_F(SelectionTest, ClickingAfterTypingANewNameChoosesNoFarm) {
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الصوب");
  // Typing a name not in the list and then clicking the edit field chooses no farm. The typed text
  // becomes the current name.
  TypeInto(form_->FrmCombo, "مزرعة جديدة");
  QTest::mouseClick(form_->FrmCombo->lineEdit(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(form_->SelFid, 0);
  EXPECT_EQ(farmdb::CurFarmId, "");
  EXPECT_EQ(farmdb::CurFarmName, "مزرعة جديدة");
  EXPECT_TRUE(AllFarmBoxesEmpty());
  EXPECT_EQ(form_->FrmCombo->currentText().toStdString(), "مزرعة جديدة");
}

TEST_F(SelectionTest, ClickingTheEmptyFarmListClearsTheBoxesAndKeepsTheLayout) {
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الحقل");
  // The field farm hides nt, as checked before emptying the name.
  ASSERT_FALSE(form_->nt->isVisibleTo(form_.get()));
  TabAndType(form_->FrmCombo, "");
  guitest::OpenList(form_->FrmCombo);  // a click on its drop-down button
  guitest::CloseList(form_->FrmCombo);
  Settle();
  EXPECT_TRUE(AllFarmBoxesEmpty());
  // The boxes are emptied, but the field layout stays: nt hidden and t_dist shown.
  EXPECT_FALSE(form_->nt->isVisibleTo(form_.get()));
  EXPECT_TRUE(form_->t_dist->isVisibleTo(form_.get()));
}

TEST_F(SelectionTest, NewRecordClearsTheSelectionTextsAndOffersBothIrrigationMethods) {
  ChooseFarm(kSector, kGovernorate, kDirectorate, "مزرعة الصوب");
  Pick(form_->type1, "صوب");
  // A greenhouse type leaves a single irrigation entry.
  ASSERT_EQ(form_->irrigation_method->ListCount(), 1);
  // NewRec_0 restores both irrigation methods, empties the four selection texts while keeping
  // their rows, and shows every widget that a farm type may hide.
  form_->NewRec_0->click();
  Settle();
  EXPECT_EQ(form_->irrigation_method->List(0), "تنقيط");
  EXPECT_EQ(form_->irrigation_method->List(1), "غمر");
  for (QComboBox* list :
       {static_cast<QComboBox*>(form_->SecCombo), static_cast<QComboBox*>(form_->GovCombo),
        static_cast<QComboBox*>(form_->DirCombo), static_cast<QComboBox*>(form_->FrmCombo)}) {
    EXPECT_EQ(list->currentText().toStdString(), "");
  }
  EXPECT_EQ(form_->SecCombo->count(), 2) << "the lists keep their rows";
  EXPECT_TRUE(AllFarmBoxesEmpty());
  for (QWidget* w : std::initializer_list<QWidget*>{
           form_->nt, form_->t_dist, form_->r_dist, form_->equipment, form_->number_of_dripper,
           form_->control_of_water, form_->user_suggested_interval, form_->Label23}) {
    EXPECT_TRUE(w->isVisibleTo(form_.get())) << w->objectName().toStdString();
  }
}

}  // namespace

namespace {

TEST_F(SelectionTest, ADatabaseFailureIsReportedAndTheFormGoesOn) {
  // Without governorate_table, the sector pick's governorate query fails.
  Exec("drop table governorate_table");
  // Ok answers the error box the failure shows.
  dialogs_.Queue(guitest::Answer::Ok);
  PickByKeys(form_->SecCombo, kSector);  // no click on the drop-down button: one click event
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تنفيذ العملية على قاعدة البيانات: ", 0), 0u)
      << dialogs_.Shown()[0].text;
  // The message carries the database error, which names the missing table.
  EXPECT_NE(dialogs_.Shown()[0].text.find("governorate_table"), std::string::npos);
  // After the error the form stays open for further use.
  EXPECT_TRUE(form_->isVisible());
}

}  // namespace
