// Saving a new farm: the checks in their order, the drippers question, the numbering within
// the governorate and directorate, duplicate names, the columns written, and the form after.
#include <QTest>
#include <functional>

#include "tests/farmdb/registry/farm_entry.h"

namespace {

using farmtest::FarmEntryTest;
using farmtest::kNull;
using farmtest::StoredRow;
using guitest::Answer;
namespace fd = farmdb;

class SaveTest : public FarmEntryTest {
 protected:
  void ClickSave() { Click(form_->Save); }
};

TEST_F(SaveTest, AGreenhouseIsStoredWithItsColumnsAndShownAsTheListsChoice) {
  fd::CurFarmId = "77";
  FillGreenhouse();
  form_->plantation_date->SetText("2003/11/20");  // as a calendar pick leaves it
  ClickSave();

  // ASSERT rather than EXPECT because the next line reads Shown()[0]. That index is only valid
  // once exactly one dialog is known to have appeared.
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  // An empty row means no farm of directorate 101 was found. The ASSERT stops the test before the
  // column comparison.
  auto row = StoredRow("did = 101");
  ASSERT_FALSE(row.empty());
  // kNull marks columns that must hold SQL NULL. This differs from control_of_water, which must
  // hold an empty string. fid 1 follows from directorate 101 of governorate 10 having no farm
  // before this save.
  const std::map<std::string, std::string> expected = {{"gid", "10"},
                                                       {"did", "101"},
                                                       {"sid", "1"},
                                                       {"fid", "1"},
                                                       {"fname", "صوبة جديدة"},
                                                       {"area", "540"},
                                                       {"plantation_date", "2003/11/20"},
                                                       {"irrigation_method", "تنقيط"},
                                                       {"user_suggested_interval", kNull},
                                                       {"number_of_dripper", "1500"},
                                                       {"rate_of_dripper_flow", "4"},
                                                       {"control_of_dripper", "نعم"},
                                                       {"mulch_used", "نعم"},
                                                       {"organic_manure_name", "أبقار"},
                                                       {"organic_manure_qty", "5"},
                                                       {"previous_crop", "بقولية"},
                                                       {"phosphor_fertilizer_name", "سوبر فوسفات"},
                                                       {"r_dist", kNull},
                                                       {"t_dist", kNull},
                                                       {"variety_name", "الوادى"},
                                                       {"water_source", "نهر"},
                                                       {"control_of_water", ""},
                                                       {"drainage_system", "جيد"},
                                                       {"type", "صوب"},
                                                       {"no_of_cult", "1200"},
                                                       {"equipment", "نظام تدفئة"},
                                                       {"tunnel_painting", "نعم"},
                                                       {"plastic_age", "2"},
                                                       {"agriculture_method", "شتل"}};
  // The whole map is compared, so a single wrong or NULL-versus-empty column fails the test and
  // shows both maps.
  EXPECT_EQ(row, expected);

  // The stored farm is the list's choice and fills the record; the date is written day first.
  EXPECT_EQ(form_->FrmCombo->Text(), "صوبة جديدة");
  // The bound text is the chosen row's fid. It is 1 here, the same fid stored above.
  EXPECT_EQ(form_->FrmCombo->BoundText(), "1");
  // The stored "2003/11/20" comes back into the form as "20/11/2003", so the record was refilled
  // from the saved farm.
  EXPECT_EQ(form_->plantation_date->Text(), "20/11/2003");
  EXPECT_EQ(form_->area1->Text(), "540");
  EXPECT_EQ(form_->nt->Text(), "1200");
  // Choosing by the bound value is no click: the selection variables are untouched.
  EXPECT_EQ(form_->SelFid, 0);
  EXPECT_EQ(fd::CurFarmId, "77");
}

// Each case saves a new, separately named open field. It checks only the columns that its
// irrigation and water-control choices decide.
TEST_F(SaveTest, TheColumnsWrittenFollowTheTypeIrrigationAndWaterControl) {
  struct Case {
    const char* name;
    std::function<void()> fill;
    std::map<std::string, std::string> columns;
  };
  // With flooding and no control, spacings and the interval are stored, and the dripper and
  // greenhouse columns are NULL. With control, the interval becomes NULL. With drip, the dripper
  // columns are filled and control_of_water is the empty string.
  const std::vector<Case> cases = {
      {"flooded without control",
       [&] { FillOpenField("حقل 1"); },
       {{"r_dist", "80"},
        {"t_dist", "35"},
        {"user_suggested_interval", "8"},
        {"control_of_water", "لا"},
        {"number_of_dripper", kNull},
        {"rate_of_dripper_flow", kNull},
        {"control_of_dripper", kNull},
        {"no_of_cult", kNull},
        {"equipment", kNull},
        {"tunnel_painting", kNull},
        {"plastic_age", kNull},
        {"type", "حقل مكشوف"}}},
      {"flooded with control",
       [&] {
         FillOpenField("حقل 2");
         Pick(form_->control_of_water, fd::kYes);
         // The typed 9 is expected to be dropped: with water control on, the case expects
         // user_suggested_interval to be NULL.
         form_->user_suggested_interval->SetText("9");
       },
       {{"user_suggested_interval", kNull}, {"control_of_water", "نعم"}}},
      {"drip",
       [&] { FillOpenFieldDrip("حقل 3"); },
       {{"number_of_dripper", "10000"},
        {"rate_of_dripper_flow", "4"},
        {"control_of_dripper", "لا"},
        {"control_of_water", ""},
        {"user_suggested_interval", kNull},
        {"r_dist", "80"}}},
  };
  // All cases share one form. Each fill overwrites what the previous case left, and the dialog log
  // is cleared so a case sees only its own messages.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.Clear();
    c.fill();
    ClickSave();
    ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
    // After a save the farm list shows the stored farm's name, so that text finds the row just
    // written.
    auto row = StoredRow("fname = '" + form_->FrmCombo->Text() + "'");
    // Streaming the column name makes a failure say which column differed.
    for (const auto& [column, value] : c.columns) EXPECT_EQ(row[column], value) << column;
  }
}

// The new fid is one above the largest fid sharing both gid and did. Here 1, 2 and 5 give 6, and
// the gaps at 3 and 4 are not reused. Fid 9 shares only the directorate and fid 30 only the
// governorate, so neither counts.
TEST_F(SaveTest, TheNewFarmIsNumberedAfterTheLargestIdOfItsGovernorateAndDirectorate) {
  Exec(
      "INSERT INTO farm_table (gid, did, sid, fid, fname) VALUES (10, 101, 1, 1, 'a'), "
      "(10, 101, 1, 2, 'b'), (10, 101, 1, 5, 'c'), (11, 101, 1, 9, 'other governorate'), "
      "(10, 100, 1, 30, 'other directorate')");
  FillGreenhouse();
  ClickSave();
  // Count reads the query's single value, here the fid given to the new farm.
  EXPECT_EQ(Count("select fid from farm_table where fname = 'صوبة جديدة'"), 6);
  // NewFid records the number handed out, and the list's bound value follows it.
  EXPECT_EQ(form_->NewFid, 6);
  EXPECT_EQ(form_->FrmCombo->BoundText(), "6");
}

// 32767 is the largest 16-bit signed value, so one more cannot be numbered. The save must stop
// with a message instead of writing a row.
TEST_F(SaveTest, ADirectorateWithFarm32767GetsAClearErrorAndNoRow) {
  Exec("INSERT INTO farm_table (gid, did, sid, fid, fname) VALUES (10, 101, 1, 32767, 'last')");
  FillGreenhouse();
  // The farm count is taken before saving, so an unchanged count proves the refusal stored
  // nothing.
  const long long before = Farms();
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"لا يمكن ترقيم مزرعة جديدة فى هذا المركز"});
  EXPECT_EQ(Farms(), before);
}

TEST_F(SaveTest, ANameIsADuplicateOnlyWithinItsGovernorateAndDirectorate) {
  // The fixture's greenhouse farm of directorate 100 already bears this name.
  FillGreenhouse("مزرعة الصوب", farmtest::kDirectorate);
  const long long before = Farms();
  // The name matches a farm of the same governorate and directorate, so the duplicate message is
  // shown and no row is added.
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"السجل موجود من قبل فى الجدول"});
  EXPECT_EQ(Farms(), before);

  dialogs_.Clear();
  // The same name in a directorate with no farms is not a duplicate.
  FillGreenhouse("مزرعة الصوب", farmtest::kEmptyDirectorate);
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
  // Two rows: the fixture's farm and the one just stored elsewhere.
  EXPECT_EQ(Count("select count(*) from farm_table where fname = 'مزرعة الصوب'"), 2);
}

TEST_F(SaveTest, NamesWithQuotesAndOuterBlanksAreStoredAndFoundExactly) {
  // The outer blanks and the single quotes must reach the insert and the duplicate lookup
  // unaltered.
  const std::string name = "  مزرعة 'النخيل' ";
  FillGreenhouse(name);
  ClickSave();
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
  // The name read back must equal the typed text byte for byte, blanks included.
  EXPECT_EQ(StoredRow("did = 101")["fname"], name);

  // The same name again is a duplicate; without its blanks it is another name.
  dialogs_.Clear();
  FillGreenhouse(name);
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"السجل موجود من قبل فى الجدول"});
  dialogs_.Clear();
  // The trimmed name is stored as a different farm, so the duplicate check does not trim names.
  FillGreenhouse("مزرعة 'النخيل'");
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
  // Directorate 101 now holds both spellings.
  EXPECT_EQ(Count("select count(*) from farm_table where did = 101"), 2);
}

// One field broken on an otherwise valid form: the refusal names the first failing check
// and nothing is stored.
class SaveRefusalTest : public SaveTest {
 protected:
  // Fills the form once; each case starts again from the texts that filling left.
  void Expect(bool openField, const std::vector<farmtest::BrokenField>& cases) {
    if (openField) {
      FillOpenField();
    } else {
      // The form is filled only once. Every case starts from the snapshot taken next, not from a
      // new fill.
      FillGreenhouse();
    }
    // The snapshot records each text box and list with its text, so one broken field can be undone
    // before the next case.
    const auto filled = Texts();
    for (const farmtest::BrokenField& c : cases) {
      SCOPED_TRACE(c.what);
      // Restoring before breaking means each case breaks one field on an otherwise valid form.
      // Without it, earlier breaks would pile up and hide later checks.
      Restore(filled);
      dialogs_.Clear();
      c.breakIt(form_.get());
      const long long before = Farms();
      ClickSave();
      // Exactly one dialog with the case's text is expected. A second message, or one from an
      // earlier check, fails the case.
      EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{c.text});
      // Guards the index below when no dialog appeared. The EXPECT above has already reported
      // that.
      if (!dialogs_.Shown().empty()) {
        EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
      }
      EXPECT_EQ(Farms(), before);
    }
  }

 private:
  // Collects every text box, plain list and data-bound list on the form, paired with its current
  // text.
  std::vector<std::pair<QWidget*, std::string>> Texts() {
    std::vector<std::pair<QWidget*, std::string>> texts;
    for (auto* box : form_->findChildren<forms::TextBox*>()) texts.emplace_back(box, box->Text());
    for (auto* list : form_->findChildren<forms::ComboBox*>()) {
      texts.emplace_back(list, list->Text());
    }
    for (auto* list : form_->findChildren<forms::DbCombo*>()) {
      texts.emplace_back(list, list->Text());
    }
    return texts;
  }
  // Each widget is cast to the three kinds in turn. Every cast that matches sets the saved text
  // back.
  static void Restore(const std::vector<std::pair<QWidget*, std::string>>& texts) {
    for (const auto& [widget, text] : texts) {
      if (auto* box = qobject_cast<forms::TextBox*>(widget)) box->SetText(text);
      if (auto* list = qobject_cast<forms::ComboBox*>(widget)) list->SetText(text);
      if (auto* list = qobject_cast<forms::DbCombo*>(widget)) list->SetText(text);
    }
  }
};

// An area typed beyond any real number was once stored as infinity; it is refused with the
// area's own text before any later check, and no farm is stored.
TEST_F(SaveRefusalTest, AnAreaNoRealNumberHoldsIsRefused) {
  FillOpenField();
  // 400 nines exceed the largest double (about 1.8e308), so the area text is not a finite real
  // number.
  form_->area1->SetText(std::string(400, '9'));
  // The variety is also emptied. Only the area's own message proves that the area is refused
  // before the later variety check.
  form_->variety_name->SetText("");
  dialogs_.Clear();
  const long long before = Farms();
  ClickSave();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"مساحة المزرعة غير صحيحة"});
  EXPECT_EQ(Farms(), before);
}

TEST_F(SaveRefusalTest, GreenhouseChecksInOrderWithTheirTexts) {
  using F = fd::frmPlant*;
  // false selects the greenhouse fill. The cases are listed in the order the save checks the
  // fields.
  Expect(
      false,
      {
          {"no farm name", [](F f) { f->FrmCombo->SetText(""); }, "ادخل اسم المزرعة"},
          {"no date", [](F f) { f->plantation_date->SetText(""); }, "من فضلك ادخل تاريخ الزراعة"},
          {"no such day", [](F f) { f->plantation_date->SetText("31/02/2003"); },
           "تاريخ الزراعة غير صحيح"},
          {"typed type", [](F f) { f->type1->SetText("صوبة"); },
           "اختار نوع المزرعة من داخل القائمة"},
          {"no area, no variety: the area comes first",
           [](F f) {
             f->area1->SetText("");
             // Both area and variety are empty, and the area message is expected, so the area is
             // checked first.
             f->variety_name->SetText("");
           },
           "ادخل مساحة المزرعة"},
          {"typed equipment", [](F f) { f->equipment->SetText("مكيف"); },
           "اختار المعدات من داخل القائمة"},
          {"no plastic age", [](F f) { f->plastic_age->SetText(""); }, "ادخل عمر البلاستيك الصحيح"},
          {"plastic age -1", [](F f) { f->plastic_age->SetText("-1"); },
           "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات"},
          {"plastic age 4", [](F f) { f->plastic_age->SetText("4"); },
           "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات"},
          {"no painting", [](F f) { f->tunnel_painting->SetText(""); },
           "هل تستخدم طلاء للبلاستيك ؟اختار القيمة من القائمة"},
          {"typed mulch", [](F f) { f->mulch_used1->SetText("ربما"); },
           "هل تستخدم المالش ؟اختار القيمة من القائمة"},
          {"no water source", [](F f) { f->water_source->SetText(""); },
           "اختار مصدر المياه من داخل القائمة"},
          {"no manure kind", [](F f) { f->organic_manure_name->SetText(""); },
           "اختار نوع السماد العضوى من داخل القائمة"},
          {"no manure quantity", [](F f) { f->organic_manure_qty->SetText(""); },
           "ادخل كمية السماد العضوى "},
          {"no drainage", [](F f) { f->drainage_system->SetText(""); },
           "اختار نظام الصرف من داخل القائمة"},
          {"no method", [](F f) { f->agriculture_method->SetText(""); },
           "اختار طريقة الزراعة من داخل القائمة"},
          {"no plants", [](F f) { f->nt->SetText(""); }, "أدخل عدد النباتات"},
          {"variety with a trailing blank", [](F f) { f->variety_name->SetText("أخرى "); },
           "اختار اسم الصنف من داخل القائمة"},
          {"no drippers", [](F f) { f->number_of_dripper->SetText(""); }, "أدخل عدد النقاطات"},
          {"no flow", [](F f) { f->rate_of_dripper_flow->SetText(""); }, "أدخل معدل تصريف النقاط"},
          {"flow 1.9", [](F f) { f->rate_of_dripper_flow->SetText("1.9"); },
           "يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10"},
          {"flow 10.5", [](F f) { f->rate_of_dripper_flow->SetText("10.5"); },
           "يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10"},
          {"typed dripper control", [](F f) { f->control_of_dripper->SetText("x"); },
           "اختار السيطره على النقاط من داخل القائمة"},
          // The greenhouse irrigation list holds one entry: an empty method passes the list test
          // and then matches the missing second entry.
          {"no irrigation, no water control", [](F f) { f->irrigation_method->SetText(""); },
           "اختار السيطره على المياه من داخل القائمة"},
          {"no irrigation in a greenhouse",
           [](F f) {
             f->irrigation_method->SetText("");
             // With water control set, the empty method passes the water-control check and meets
             // the greenhouse rule on flooding instead.
             f->control_of_water->SetText(fd::kYes);
           },
           "لا يوجد رى بالغمر فى الصوب"},
          {"no previous crop", [](F f) { f->previous_crop->SetText(""); }, "أدخل المحصول السابق"},
          {"typed phosphate", [](F f) { f->phosphor_fertilizer_name->SetText("يوريا"); },
           "أدخل نوع السماد الفوسفاتى"},
          {"area 3",
           [](F f) {
             f->area1->SetText("3");
             // A quantity of 0 keeps the manure limit, which changes with area, from being the
             // refusal. What remains is the area's message.
             f->organic_manure_qty->SetText("0");
           },
           "من فضلك ادخل مساحة المزرعة الصحيحة "},
          {"999 plants", [](F f) { f->nt->SetText("999"); },
           "يسمح النظام بادخال عدد النباتات من 1000الى 1700"},
          {"1701 plants", [](F f) { f->nt->SetText("1701"); },
           "يسمح النظام بادخال عدد النباتات من 1000الى 1700"},
      });
}

TEST_F(SaveRefusalTest, OpenFieldChecksInOrderWithTheirTexts) {
  using F = fd::frmPlant*;
  // true selects the open-field fill, which uses flooding with an 8-day interval and a January
  // date according to the case names.
  Expect(
      true,
      {
          {"no sector", [](F f) { f->SecCombo->SetText(""); }, "ادخل اسم القطاع"},
          {"no governorate", [](F f) { f->GovCombo->SetText(""); }, "ادخل اسم المحافظة"},
          {"no directorate", [](F f) { f->DirCombo->SetText(""); }, "ادخل اسم المركز"},
          {"no type", [](F f) { f->type1->SetText(""); }, "اختار نوع المزرعة من داخل القائمة"},
          {"no plant spacing", [](F f) { f->t_dist->SetText(""); }, "ادخل المسافه بين النباتات"},
          {"plant spacing 24", [](F f) { f->t_dist->SetText("24"); },
           "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50"},
          {"plant spacing 51", [](F f) { f->t_dist->SetText("51"); },
           "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50"},
          {"no row spacing", [](F f) { f->r_dist->SetText(""); }, "ادخل المسافه بين الصفوف"},
          {"row spacing 91", [](F f) { f->r_dist->SetText("91"); },
           "يسمح النظام بادخال المسافات بين الصفوف من 70 الى 90"},
          {"typed irrigation", [](F f) { f->irrigation_method->SetText("رش"); },
           "اختار نظام الرى من داخل القائمة"},
          {"flooding without water control", [](F f) { f->control_of_water->SetText(""); },
           "اختار السيطره على المياه من داخل القائمة"},
          {"no interval", [](F f) { f->user_suggested_interval->SetText(""); },
           "ادخل مناوبات الرى "},
          {"January, 10.5 days", [](F f) { f->user_suggested_interval->SetText("10.5"); },
           "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 10 ايام"},
          {"May, 8 days", [](F f) { f->plantation_date->SetText("10/05/2004"); },
           "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 7 ايام"},
          {"acid with flooding", [](F f) { f->phosphor_fertilizer_name->SetText("حمض فوسفوريك"); },
           "لا يجوز استخدام حمض الفوسفوريك مع الرى بالغمر"},
          {"other manure 34", [](F f) { f->organic_manure_qty->SetText("34"); },
           "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  33.6"},
          {"cattle manure 60.5",
           [](F f) {
             // The manure kind is switched to cattle, whose open-field limit of 60 applies instead
             // of 33.6. 60.5 is just over it.
             f->organic_manure_name->SetText(fd::kCattle);
             f->organic_manure_qty->SetText("60.5");
           },
           "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  60"},
      });
}

// Each case gets a fresh farm name and either stores one row or is refused with the expected limit
// and stores none.
TEST_F(SaveTest, ManureAndIntervalLimitsHoldAtTheirEdges) {
  struct Case {
    const char* what;
    bool openField;
    const char* area;
    const char* plants;
    const char* kind;
    const char* qty;
    const char* date;
    const char* interval;
    const char* refusal;  // nullptr: stored
  };
  // The refusals in this test all begin with this text. The expected limit follows it directly.
  const char* const one = "لا يسمح النظام بادخال كمية السماد العضوى اكثر من ";
  const std::vector<Case> cases = {
      {"field, cattle 60", true, "2", "", fd::kCattle, "60", nullptr, nullptr, nullptr},
      {"field, other 33.6", true, "2", "", "حمام", "33.6", nullptr, nullptr, nullptr},
      {"greenhouse 500, cattle 8 (7.5 to even)", false, "500", "1000", fd::kCattle, "8", nullptr,
       nullptr, nullptr},
      {"greenhouse 500, cattle 8.5", false, "500", "1000", fd::kCattle, "8.5", nullptr, nullptr,
       "8"},
      {"greenhouse 500, other 4", false, "500", "1000", "حمام", "4", nullptr, nullptr, nullptr},
      {"greenhouse 500, other 4.1", false, "500", "1000", "حمام", "4.1", nullptr, nullptr, "4"},
      {"greenhouse 312.5, other 2.5 (2.5 to even)", false, "312.5", "600", "حمام", "2.5", nullptr,
       nullptr, "2"},
      {"November, 10 days", true, "2", "", "حمام", "20", "05/11/2004", "10", nullptr},
      {"May, 7 days", true, "2", "", "حمام", "20", "05/05/2004", "7", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_.Clear();
    // A new name for every case keeps the count by name per case and avoids the duplicate-name
    // refusal.
    const std::string name = "حد " + std::to_string(++n);
    if (c.openField) {
      FillOpenField(name);
    } else {
      FillGreenhouse(name);
      // Drippers are set equal to the plant count, which is inside half to twice the plants, so no
      // dripper question interrupts the greenhouse save.
      form_->number_of_dripper->SetText(c.plants);
    }
    form_->area1->SetText(c.area);
    // In the 312.5 case, 600 plants would fail the 1000-to-1700 check. The manure refusal still
    // comes, so manure is checked before the plant count.
    form_->nt->SetText(c.plants);
    form_->organic_manure_name->SetText(c.kind);
    form_->organic_manure_qty->SetText(c.qty);
    // Dates and intervals are set only for the interval cases. 10 days in November and 7 in May
    // sit exactly on their limits and are stored.
    if (c.date) form_->plantation_date->SetText(c.date);
    if (c.interval) form_->user_suggested_interval->SetText(c.interval);
    ClickSave();
    if (c.refusal) {
      // The limit shown has been rounded half to even. 7.5 shows as 8, so 8 is stored and 8.5
      // refused. 2.5 shows as 2, so a quantity of 2.5 is refused.
      EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{one + std::string(c.refusal)});
      EXPECT_EQ(Count("select count(*) from farm_table where fname = '" + name + "'"), 0);
    } else {
      EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تخزين بيانات المزرعــــة "});
      EXPECT_EQ(Count("select count(*) from farm_table where fname = '" + name + "'"), 1);
    }
  }
}

// 5000 drippers fall below the shown range of 5250 to 21000, so saving asks whether to go on
// before storing.
TEST_F(SaveTest, TheDrippersQuestionAnsweredNoStoresNothingAndLeavesTheFocusInTheBox) {
  FillOpenFieldDrip();
  form_->number_of_dripper->SetText("5000");
  // The queued answer replies to the next question box the save shows.
  dialogs_.Queue(Answer::No);
  ClickSave();
  // Only the question appears. Answering No ends the save before the stored message or any insert.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "استفسار");
  EXPECT_EQ(dialogs_.Shown()[0].text,
            "يسمح النظام بادخال عدد النقاطات من 5250الى 21000هل تريد الاستمرار ?ه");
  EXPECT_EQ(Count("select count(*) from farm_table where did = 101"), 0);
  // After No, the focus returns to the dripper box and its text is kept, so the user can correct
  // the number.
  EXPECT_EQ(form_->focusWidget(), form_->number_of_dripper);
  EXPECT_EQ(form_->number_of_dripper->Text(), "5000");

  // Leaving the dripper box asks its own question first.
  dialogs_.Clear();
  // Two Yes answers are queued: one for the question asked when focus leaves the dripper box, and
  // one for the save's own question.
  dialogs_.Queue({Answer::Yes, Answer::Yes});
  ClickSave();
  // Only the last dialog is checked, because the questions come before the stored message.
  EXPECT_EQ(dialogs_.Texts().back(), "تم تخزين بيانات المزرعــــة ");
  EXPECT_EQ(StoredRow("did = 101")["number_of_dripper"], "5000");
}

// The greenhouse fill has 1200 plants, so the question is asked outside 600 to 2400. Both bounds
// pass, and 599 and 2401 ask.
TEST_F(SaveTest, GreenhouseDrippersAskOnlyOutsideHalfToTwiceThePlants) {
  const struct {
    const char* drippers;
    bool asks;
  } cases[] = {{"600", false},    {"2400", false}, {"599", true},
               {"2400.5", false}, {"2401", true},  {"99999999999", true}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drippers);
    // Filling moves the focus out of the dripper box that the last No left it in.
    FillGreenhouse("نقاطات " + std::to_string(++n));
    form_->number_of_dripper->SetText(c.drippers);
    dialogs_.Clear();
    // No is queued only when a question is expected, so those cases store nothing and the next
    // case starts a new name.
    if (c.asks) dialogs_.Queue(Answer::No);
    ClickSave();
    // Guards Shown()[0]: every case must show either the question or the stored message.
    ASSERT_FALSE(dialogs_.Shown().empty());
    if (c.asks) {
      EXPECT_EQ(dialogs_.Shown()[0].text,
                "يسمح النظام بادخال عدد النقاطات من 600الى 2400هل تريد الاستمرار ?ه");
    } else {
      EXPECT_EQ(dialogs_.Shown()[0].text, "تم تخزين بيانات المزرعــــة ");
    }
  }
}

TEST_F(SaveTest, ADatabaseThatRefusesTheRowGetsAClearMessageAndStoresNothing) {
  // The trigger aborts every insert into farm_table, so the save's insert fails inside the
  // database.
  Exec(
      "CREATE TRIGGER refuse_farm BEFORE INSERT ON farm_table "
      "BEGIN SELECT RAISE(ABORT, 'farm rows refused'); END");
  FillGreenhouse();
  const long long before = Farms();
  ClickSave();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  // rfind with position 0 only matches at the start, so the text must begin with the save-failure
  // prefix.
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تخزين بيانات المزرعة: ", 0), 0u);
  // The database's own abort message is passed into the dialog text.
  EXPECT_NE(dialogs_.Shown()[0].text.find("farm rows refused"), std::string::npos);
  EXPECT_EQ(Farms(), before);
  // A failed insert leaves the typed name in the list's text.
  EXPECT_EQ(form_->FrmCombo->Text(), "صوبة جديدة") << "the form keeps what the user typed";
}

// InList compares the text exactly against the entries of the list named by its second argument.
TEST_F(SaveTest, InListReadsTheNamedListsEntriesOnly) {
  EXPECT_TRUE(form_->InList("الوادى", "variety_name"));
  EXPECT_TRUE(form_->InList("أخرى", "variety_name"));
  // Positions 33 to 35 read as the empty text.
  EXPECT_TRUE(form_->InList("", "variety_name"));
  // The trailing blank makes the text miss, so entries are matched without trimming.
  EXPECT_FALSE(form_->InList("الوادى ", "variety_name"));
  EXPECT_FALSE(form_->InList("الوادى", "previous_crop"));
  // An unknown list name gives false instead of matching any list.
  EXPECT_FALSE(form_->InList("الوادى", "no_such_list"));
}

}  // namespace
