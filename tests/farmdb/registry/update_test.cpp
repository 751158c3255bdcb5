// Updating a stored farm: its own checks and order, the duplicate test of its place, the
// columns assigned under their conditions, and a stored row that never changes in part.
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

// kGreenhouseFarm and kFieldFarm are the names stored for fid 1 and fid 2, and the notes beside
// them give the stored values that later tests compare against.
const char* const kGreenhouseFarm = "مزرعة الصوب";  // fid 1: 540 m2, 1200 plants, drip
const char* const kFieldFarm = "مزرعة الحقل";       // fid 2: 2 feddan, flooding, interval 8
// Texts() is compared exactly, so the trailing space in this success text must stay.
const char* const kUpdated = "تم تعديل بيانات المزرعة ";
// kFarm1 and kFarm2 are where-clauses handed to StoredRow, so each test reads back exactly one
// stored row by its governorate, directorate and farm ids.
const char* const kFarm1 = "gid = 10 and did = 100 and fid = 1";
const char* const kFarm2 = "gid = 10 and did = 100 and fid = 2";

// Each test chooses a stored farm through the four lists, as a user would, so SelFid and the
// current-name globals hold what the update reads.
class UpdateTest : public FarmEntryTest {
 protected:
  void Choose(const std::string& farm) {
    ChooseFarm(kSector, kGovernorate, kDirectorate, farm);
    // Messages raised while picking are dropped here, so each expected text list holds only what
    // the update itself showed.
    dialogs_.Clear();
  }
  void ClickUpdate() { Click(form_->Update); }
};

// Trace: choosing sets SelFid to 1, the boxes are edited, and the update rewrites row fid 1; the
// date typed as 21/06/2003 reads back from the table as 2003/06/21.
TEST_F(UpdateTest, TheChosenFarmIsRewrittenUnderItsIdWithTheDateStoredAsADate) {
  Choose(kGreenhouseFarm);
  EXPECT_EQ(form_->SelFid, 1);
  form_->FrmCombo->SetText("صوبة معدلة");
  form_->plantation_date->SetText("21/06/2003");
  form_->area1->SetText("1000");
  form_->nt->SetText("2000");
  Pick(form_->drainage_system, "سيىء");
  ClickUpdate();

  // ASSERT, not EXPECT: after a refused update the row checks below would only repeat the failure.
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{kUpdated});
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  auto row = StoredRow(kFarm1);
  EXPECT_EQ(row["fname"], "صوبة معدلة");
  EXPECT_EQ(row["fid"], "1");
  EXPECT_EQ(row["area"], "1000");
  EXPECT_EQ(row["no_of_cult"], "2000");
  EXPECT_EQ(row["drainage_system"], "سيىء");
  EXPECT_EQ(row["plantation_date"], "2003/06/21") << "a date value, not the typed text";
  // A drip farm's water control is not assigned: the stored value stays though the box is empty.
  EXPECT_EQ(form_->control_of_water->Text(), "");
  EXPECT_EQ(row["control_of_water"], "نعم");
  // Still three farms in directorate 100, so the update rewrote row 1 in place and added no row.
  EXPECT_EQ(Count("select count(*) from farm_table where did = 100"), 3);

  EXPECT_EQ(form_->FrmCombo->Text(), "صوبة معدلة");
  // The farm list still binds the new name to id 1, so a second update goes to the same row.
  EXPECT_EQ(form_->FrmCombo->BoundText(), "1");
  EXPECT_EQ(form_->plantation_date->Text(), "21/06/2003");
  EXPECT_EQ(form_->SelFid, 1);
  // CurFarmName keeps the name that was picked, not the new stored name.
  EXPECT_EQ(fd::CurFarmName, kGreenhouseFarm);
}

TEST_F(UpdateTest, TheDuplicateTestCountsOtherFarmsOfTheSameSectorAndPlaceOnly) {
  // This row shares gid 10 and did 100 but has sector 2, so a clash with its name must not count
  // as a duplicate.
  Exec("INSERT INTO farm_table (gid, did, sid, fid, fname) VALUES (10, 100, 2, 9, 'قطاع آخر')");
  Choose(kGreenhouseFarm);
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {kGreenhouseFarm, kUpdated},               // its own name
      {kFieldFarm, "اسم المزرعة موجود من قبل"},  // another farm of the place
      {"مزرعة غريبة", kUpdated},                 // same directorate id, other governorate
      {"قطاع آخر", kUpdated},                    // same place, other sector
      {" o'farm ", kUpdated},
  };
  // The cases run in turn on the same chosen farm, so each accepted case renames fid 1 and the
  // next starts from that name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.Clear();
    // Taken anew for each case, since an accepted case has already changed the row.
    const auto before = StoredRow(kFarm1);
    form_->FrmCombo->SetText(c.name);
    ClickUpdate();
    EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{c.text});
    if (std::string(c.text) == kUpdated) {
      // The stored name must equal the typed text exactly, so the last case's leading and trailing
      // spaces and its apostrophe are kept as typed.
      EXPECT_EQ(StoredRow(kFarm1)["fname"], c.name);
    } else {
      EXPECT_EQ(StoredRow(kFarm1), before);
    }
  }
}

// FillGreenhouse fills the boxes without a pick from the farm list, so SelFid stays 0 and the
// update finds no row to rewrite.
TEST_F(UpdateTest, AFarmTheListsDoNotHoldIsNotFound) {
  // No click on the farm list yet: the farm id is 0.
  FillGreenhouse("صوبة لم تخزن");
  ClickUpdate();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"السجل غير موجود"});
  // Nothing is inserted either: the update does not fall back to saving a new farm.
  EXPECT_EQ(Count("select count(*) from farm_table where fname = 'صوبة لم تخزن'"), 0);
}

// A refusal, early or late: the text, and the stored row exactly as it was.
class UpdateRefusalTest : public UpdateTest {
 protected:
  // For each case, the form is reset to the chosen farm's texts, the early changes and that one
  // break are applied, and then exactly the case's message must appear with the stored row
  // unchanged, so early assignments are never written when a later check refuses.
  void Expect(const std::string& farm, const char* where,
              const std::vector<farmtest::BrokenField>& cases) {
    Choose(farm);
    const auto stored = StoredRow(where);
    // Taken once, right after choosing, so every case starts from the same boxes whatever the
    // previous case left in them.
    const auto texts = Texts();
    for (const farmtest::BrokenField& c : cases) {
      SCOPED_TRACE(c.what);
      Restore(texts);
      // Changes that the update assigns early, before most of its checks.
      form_->FrmCombo->SetText("اسم جديد");
      form_->drainage_system->SetText("سيىء");
      form_->water_source->SetText("نهر+بئر");
      form_->phosphor_fertilizer_name->SetText("سوبر فوسفات ثلاثى");
      // The break is applied last, so it wins over any early change to the same box.
      c.breakIt(form_.get());
      dialogs_.Clear();
      ClickUpdate();
      EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{c.text});
      EXPECT_EQ(StoredRow(where), stored);
    }
  }

 private:
  // Collects every TextBox and ComboBox of the form with its current text, in findChildren order.
  std::vector<std::pair<QWidget*, std::string>> Texts() {
    std::vector<std::pair<QWidget*, std::string>> texts;
    for (auto* box : form_->findChildren<forms::TextBox*>()) texts.emplace_back(box, box->Text());
    for (auto* list : form_->findChildren<forms::ComboBox*>()) {
      texts.emplace_back(list, list->Text());
    }
    return texts;
  }
  // qobject_cast selects the setter for each widget's type; a widget of neither type is left
  // alone.
  static void Restore(const std::vector<std::pair<QWidget*, std::string>>& texts) {
    for (const auto& [widget, text] : texts) {
      if (auto* box = qobject_cast<forms::TextBox*>(widget)) box->SetText(text);
      if (auto* list = qobject_cast<forms::ComboBox*>(widget)) list->SetText(text);
    }
  }
};

// Each case breaks one field only, and its message is what that field alone draws on the
// greenhouse farm.
TEST_F(UpdateRefusalTest, GreenhouseRefusalsLeaveTheStoredRow) {
  using F = fd::frmPlant*;
  Expect(
      kGreenhouseFarm, kFarm1,
      {
          {"no irrigation", [](F f) { f->irrigation_method->SetText(""); },
           "اختار نظام الرى من داخل القائمة"},
          {"an area no real number holds", [](F f) { f->area1->SetText(std::string(400, '9')); },
           "مساحة المزرعة غير صحيحة"},
          {"no type", [](F f) { f->type1->SetText(""); }, "اختار نوع المزرعة من داخل القائمة"},
          {"no variety", [](F f) { f->variety_name->SetText(""); },
           "اختار اسم الصنف من داخل القائمة"},
          {"no previous crop", [](F f) { f->previous_crop->SetText(""); }, "أدخل المحصول السابق"},
          {"no manure quantity", [](F f) { f->organic_manure_qty->SetText(""); },
           "ادخل كمية السماد العضوى"},
          {"540 m2, no plants", [](F f) { f->nt->SetText(""); },
           "يسمح النظام بادخال عدد النباتات من1000الى 1700"},
          {"4 m2, no plants",
           [](F f) {
             // These three boxes change together, and the message differs from the 540 m2 case, so
             // which plant-count message appears depends on the area.
             f->area1->SetText("4");
             f->organic_manure_qty->SetText("0");
             f->nt->SetText("");
           },
           "ادخل عدد النباتات اولا "},
          {"plastic age 4", [](F f) { f->plastic_age->SetText("4"); },
           "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات "},
          {"plastic age not a number", [](F f) { f->plastic_age->SetText("2x"); },
           "ادخل عمر البلاستيك الصحيح"},
      });
}

// The open-field cases run on fid 2; here the duplicate is the greenhouse's name, the reverse of
// the case above.
TEST_F(UpdateRefusalTest, OpenFieldRefusalsLeaveTheStoredRow) {
  using F = fd::frmPlant*;
  Expect(
      kFieldFarm, kFarm2,
      {
          {"no plant spacing: the range text", [](F f) { f->t_dist->SetText(""); },
           "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50"},
          {"another farm's name", [](F f) { f->FrmCombo->SetText(kGreenhouseFarm); },
           "اسم المزرعة موجود من قبل"},
          {"interval of letters", [](F f) { f->user_suggested_interval->SetText("ثمانية"); },
           "ادخل مناوبات الرى بالغمر"},
          {"acid with flooding", [](F f) { f->phosphor_fertilizer_name->SetText("حمض فوسفوريك"); },
           "لا يجوز استخدام حمض الفوسفوريك مع الرى بالغمر"},
          {"other manure 34", [](F f) { f->organic_manure_qty->SetText("34"); },
           "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  33.6"},
      });
}

// 500 drippers lies below the range that the question states; answering No stops the update, so
// the early name and drainage changes are not stored and the focus goes back to the drippers box.
TEST_F(UpdateTest, TheDrippersQuestionAnsweredNoLeavesTheRowAndTheFocusInTheBox) {
  Choose(kGreenhouseFarm);
  const auto stored = StoredRow(kFarm1);
  form_->FrmCombo->SetText("اسم جديد");
  Pick(form_->drainage_system, "سيىء");
  form_->number_of_dripper->SetText("500");
  dialogs_.Clear();
  dialogs_.Queue(Answer::No);
  ClickUpdate();
  EXPECT_EQ(dialogs_.Texts(),
            std::vector<std::string>{
                "يسمح النظام بادخال عدد النقاطات من 600الى 2400هل تريد الاستمرار ?ه"});
  EXPECT_EQ(StoredRow(kFarm1), stored);
  EXPECT_EQ(form_->focusWidget(), form_->number_of_dripper);
}

// The type and irrigation change to open field and flooding, and the open-field columns are
// written, while the seven greenhouse and drip columns checked below keep the values stored for
// fid 1.
TEST_F(UpdateTest, AGreenhouseTurnedOpenFieldKeepsItsStoredGreenhouseAndDripColumns) {
  Choose(kGreenhouseFarm);
  Pick(form_->type1, fd::kOpenField);
  Pick(form_->irrigation_method, fd::kFlooding);
  form_->t_dist->SetText("35");
  form_->r_dist->SetText("80");
  Pick(form_->control_of_water, fd::kNo);
  form_->user_suggested_interval->SetText("7");  // planted in May
  dialogs_.Clear();
  ClickUpdate();
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{kUpdated});
  auto row = StoredRow(kFarm1);
  EXPECT_EQ(row["type"], "حقل مكشوف");
  EXPECT_EQ(row["irrigation_method"], "غمر");
  EXPECT_EQ(row["r_dist"], "80");
  EXPECT_EQ(row["t_dist"], "35");
  EXPECT_EQ(row["control_of_water"], "لا");
  EXPECT_EQ(row["user_suggested_interval"], "7");
  for (const auto& [column, value] :
       std::map<std::string, std::string>{{"no_of_cult", "1200"},
                                          {"equipment", "نظام تدفئة"},
                                          {"tunnel_painting", "نعم"},
                                          {"plastic_age", "2"},
                                          {"number_of_dripper", "1500"},
                                          {"rate_of_dripper_flow", "4"},
                                          {"control_of_dripper", "نعم"}}) {
    EXPECT_EQ(row[column], value) << column;
  }
}

// With water control yes, the typed interval 5 is not stored and the stored 8 stays; a phosphate
// name that is not in the list is stored as typed.
TEST_F(UpdateTest, WaterControlYesKeepsTheStoredIntervalAndAnyPhosphateTextIsStored) {
  Choose(kFieldFarm);
  form_->user_suggested_interval->SetText("5");
  Pick(form_->control_of_water, fd::kYes);
  form_->phosphor_fertilizer_name->SetText("يوريا");
  dialogs_.Clear();
  ClickUpdate();
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{kUpdated});
  auto row = StoredRow(kFarm2);
  EXPECT_EQ(row["control_of_water"], "نعم");
  EXPECT_EQ(row["user_suggested_interval"], "8");
  EXPECT_EQ(row["phosphor_fertilizer_name"], "يوريا");
  // kNull is the helper's text for a NULL column: the open-field farm has no plant count.
  EXPECT_EQ(row["no_of_cult"], farmtest::kNull);
}

TEST_F(UpdateTest, ADatabaseThatRefusesTheEditGetsAClearMessageAndTheRowStays) {
  // The trigger aborts every UPDATE on farm_table with its own text, so the engine's refusal
  // reaches the form.
  Exec(
      "CREATE TRIGGER refuse_edit BEFORE UPDATE ON farm_table "
      "BEGIN SELECT RAISE(ABORT, 'farm edits refused'); END");
  Choose(kGreenhouseFarm);
  const auto stored = StoredRow(kFarm1);
  form_->FrmCombo->SetText("اسم جديد");
  ClickUpdate();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  // rfind with position 0 is a starts-with test: the message opens with its fixed prefix, and the
  // engine's reason follows.
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تعديل بيانات المزرعة: ", 0), 0u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("farm edits refused"), std::string::npos);
  EXPECT_EQ(StoredRow(kFarm1), stored);
}

}  // namespace
