// Saving, editing and deleting the farm's soil and water rows through the form's buttons:
// the checks in their order with their texts, the values stored, and both rows stored
// together or neither.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/farmdb/sitedata/frmSW_fixture.h"

namespace {

using farmdb::frmSW;
using guitest::Answer;
using guitest::SoilWaterTest;
using Box = forms::TextBox* frmSW::*;
using Texts = std::vector<std::string>;

// Same naming helper as in the checks suite: each case name becomes the test's suffix.
template <typename Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

constexpr const char* kSaved = "تم تخزين بيانات المياه والتربة";
constexpr const char* kUpdated = "تم تعديل بيانات المياه والتربة";
// The soil-row existence refusal; the water-row refusal below spells the same words with different
// spacing, so each is matched by its own text.
constexpr const char* kSoilExists = "السجل موجود من قبل فى جدول التربة و المياه";
constexpr const char* kNothingToEdit = "لا توجد بيانات للتعديل";

class SaveTest : public SoilWaterTest {
 protected:
  // Stores both rows under gid 10, did 100, fid 1, which Rows and Stored read back as the chosen
  // farm's rows. Later checks compare against these values: sp 40, sbd 1.1, water table level 3
  // and eciw 2.5.
  void StoreRows() {
    Exec(
        "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp, "
        "sp, sbd) values (10, 100, 1, 'رملية', 8, 2, 3, 30, 10, 40, 1.1)");
    Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 1, 2.5)");
  }
};

// ---- Save -----------------------------------------------------------------------------------

TEST_F(SaveTest, SaveOfTypedValuesStoresBothRowsAndASecondSaveIsRefused) {
  Open();
  // Each box is filled through Type, so its typing and leaving checks run, and all these values
  // pass them; sp and sbd stay empty.
  Type(sw_->texture, "طميية رملية");
  Type(sw_->ph, "7.5");
  Type(sw_->ec, "1.2");
  Type(sw_->water_table_level, "1.5");
  Type(sw_->eciw, "0.8");
  Type(sw_->fc, "25");
  Type(sw_->pwp, "12");
  Click(sw_->Save);
  // ASSERT stops the test here, so the column reads below never run after a failed save.
  ASSERT_EQ(dialogs_.Texts(), Texts{kSaved});
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");

  EXPECT_EQ(Rows("soil_table"), 1);
  EXPECT_EQ(Rows("water_table"), 1);
  EXPECT_EQ(Stored("soil_table", "texture"), "طميية رملية");
  EXPECT_EQ(Stored("soil_table", "ph"), "7.5");
  EXPECT_EQ(Stored("soil_table", "ec"), "1.2");
  EXPECT_EQ(Stored("soil_table", "water_table_level"), "1.5");
  EXPECT_EQ(Stored("soil_table", "fc"), "25");
  EXPECT_EQ(Stored("soil_table", "pwp"), "12");
  EXPECT_EQ(Stored("soil_table", "sp"), "NULL") << "an empty saturation writes nothing";
  EXPECT_EQ(Stored("soil_table", "sbd"), "NULL");
  EXPECT_EQ(Stored("water_table", "eciw"), "0.8");
  // The count has no farm filter, so a second row stored for any farm would show up here.
  EXPECT_EQ(Count("select count(*) from soil_table"), 1) << "only the chosen farm's row";

  dialogs_.Clear();
  // A second Save is refused by the existence check, and the row counts stay at one.
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSoilExists});
  EXPECT_EQ(Rows("soil_table"), 1);
  EXPECT_EQ(Rows("water_table"), 1);
}

// A save refused for the water salinity stores no soil row either, so the farm is not left
// with soil data that no action can complete; a save after the fix stores both rows.
TEST_F(SaveTest, ASaveRefusedForTheWaterSalinityStoresNothing) {
  Open();
  FillValid();
  // eciw is checked after every soil value, yet a refusal on it stores no soil row. Both texts are
  // the Save refusals, which differ from the leaving-check range text: this one has no trailing
  // space.
  for (const auto& [eciw, refusal] : std::vector<std::pair<std::string, std::string>>{
           {"", "ادخل ملوحة مياه الري"},
           {"3.6", "يسمح النظام بادخال ملوحة مياه الرى من 0.1 الى 3.5"}}) {
    // SetText skips the typing check, so Save's own check is the only one that refuses.
    sw_->eciw->SetText(eciw);
    dialogs_.Clear();
    Click(sw_->Save);
    EXPECT_EQ(dialogs_.Texts(), Texts{refusal});
    EXPECT_EQ(Rows("soil_table"), 0) << eciw;
    EXPECT_EQ(Rows("water_table"), 0) << eciw;
  }
  // "3.5" is the inclusive top bound, so this Save stores both rows.
  Type(sw_->eciw, "3.5");
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSaved});
  EXPECT_EQ(Rows("soil_table"), 1);
  EXPECT_EQ(Rows("water_table"), 1);
}

// A farm that already has a water row (and no soil row) is refused before anything is stored.
TEST_F(SaveTest, AnExistingWaterRowRefusesTheSaveAndStoresNoSoilRow) {
  // Only a water row exists, so a refusal here must come from the water-row existence check.
  Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 1, 2.5)");
  Open();
  FillValid();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{"السجل موجود من قبل فى جدول التربة والمياه"});
  EXPECT_EQ(Rows("soil_table"), 0);
  EXPECT_EQ(Rows("water_table"), 1);
}

// The database refusing the water row undoes the soil row stored just before it.
TEST_F(SaveTest, ADatabaseFailureOnTheWaterRowLeavesNeitherRow) {
  // RAISE(ABORT) makes SQLite fail the water insert. The soil row, already written by then, must
  // be undone by the form's own handling.
  Exec(
      "create trigger refuse_water before insert on water_table begin "
      "select raise(abort, 'injected'); end");
  Open();
  FillValid();
  Click(sw_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  // rfind with position 0 is a starts-with test; the text after the prefix is the database's
  // error.
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تنفيذ العملية على قاعدة البيانات: ", 0), 0u)
      << dialogs_.Shown()[0].text;
  EXPECT_EQ(Rows("soil_table"), 0);
  EXPECT_EQ(Rows("water_table"), 0);
}

struct RefusalCase {
  std::string name;
  std::vector<std::pair<Box, std::string>> boxes;  // changes to a valid profile
  // A texture that passes the list check, so that only the boxes changed by the case can fail.
  std::string texture = "طميية رملية";
  // The single message expected; leading spaces are part of the text.
  std::string shown;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SaveRefusalTest : public SaveTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveRefusalTest, TheFirstFailingCheckIsShownAndNothingIsStored) {
  const RefusalCase& c = GetParam();
  Open();
  FillValid();
  // The texture is set before Preset, so a case changes the texture and the boxes independently.
  sw_->texture->SetText(c.texture);
  Preset(c.boxes);
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{c.shown});
  EXPECT_EQ(Rows("soil_table"), 0);
  EXPECT_EQ(Rows("water_table"), 0);
}

// Several cases also break a later check, so the message shown proves which check runs first:
// PhEmpty also empties ec, GroundWaterEmpty empties fc, SpBelow sets sbd to 9, and SbdAbove
// empties eciw. The texture cases also empty ph.
INSTANTIATE_TEST_SUITE_P(
    InOrder, SaveRefusalTest,
    ::testing::Values(
        RefusalCase{"TexturePartOfAnEntry",
                    {{&frmSW::ph, ""}},
                    "رملي",
                    " اختار نوع التربه من داخل القائمة"},
        RefusalCase{"TextureEmpty", {{&frmSW::ph, ""}}, "", " اختار قوام التربه من داخل القائمة"},
        RefusalCase{
            "PhEmpty", {{&frmSW::ph, ""}, {&frmSW::ec, ""}}, "طميية رملية", " ادخل حموضة التربة"},
        RefusalCase{"PhBelow",
                    {{&frmSW::ph, "5.99"}},
                    "طميية رملية",
                    "  يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10"},
        RefusalCase{"EcEmpty", {{&frmSW::ec, ""}}, "طميية رملية", "ادخل ملوحة التربة"},
        RefusalCase{"EcBelow",
                    {{&frmSW::ec, "0.29"}},
                    "طميية رملية",
                    " يسمح النظام بادخال ملوحة التربة من 0.3 الى 5"},
        RefusalCase{"GroundWaterEmpty",
                    {{&frmSW::water_table_level, ""}, {&frmSW::fc, ""}},
                    "طميية رملية",
                    "ادخل مستوى  الماء الارضى"},
        RefusalCase{"FcEmpty", {{&frmSW::fc, ""}}, "طميية رملية", "ادخل السعة الحقلية"},
        RefusalCase{"FcAbove",
                    {{&frmSW::fc, "50.1"}},
                    "طميية رملية",
                    "يسمح النظام بادخال السعة الحقلية من 5 الى 50"},
        RefusalCase{"PwpEmpty", {{&frmSW::pwp, ""}}, "طميية رملية", "ادخل نقطة الذبول"},
        RefusalCase{"PwpAbove",
                    {{&frmSW::pwp, "41"}},
                    "طميية رملية",
                    "يسمح النظام بادخال نقطة الذبول من 2 الى 40"},
        RefusalCase{"SpBelow",
                    {{&frmSW::sp, "9.9"}, {&frmSW::sbd, "9"}},
                    "طميية رملية",
                    "يسمح النظام بادخال درجة تشبع التربة من 10 الى 80"},
        RefusalCase{"SbdAbove",
                    {{&frmSW::sbd, "2.6"}, {&frmSW::eciw, ""}},
                    "طميية رملية",
                    "يسمح النظام بادخال الكثافة الظاهرية للتربة من 0.5 الى 2.5"},
        RefusalCase{"EciwBelow",
                    {{&frmSW::eciw, "0.09"}},
                    "طميية رملية",
                    "يسمح النظام بادخال ملوحة مياه الرى من 0.1 الى 3.5"}),
    NameOf<RefusalCase>);

// A number beyond the range of a double is refused, never stored as an infinity: by its
// range's message, or by the typing check's message for the ground water, which has no range.
TEST_F(SaveTest, ANumberBeyondTheRangeOfADoubleIsRefusedBySaveAndUpdate) {
  Open();
  FillValid();
  // "1e309" is beyond a double's range; Save answers with the typing check's text, because the
  // ground water has no range.
  Preset({{&frmSW::water_table_level, "1e309"}});
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{"ادخل القيمة الرقمية الصحيحة"});
  EXPECT_EQ(Rows("soil_table"), 0);

  StoreRows();
  // Both boxes overflow, and the ground water is reported first; the stored level stays 3.
  Preset({{&frmSW::water_table_level, "1e309"}, {&frmSW::sbd, "2e308"}});
  dialogs_.Clear();
  Click(sw_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{"ادخل القيمة الرقمية الصحيحة"});
  EXPECT_EQ(Stored("soil_table", "water_table_level"), "3");
  // With the level fixed, sbd's overflow fails its 0.5 to 2.5 range, and the stored 1.1 stays.
  Preset({{&frmSW::water_table_level, "2"}});
  dialogs_.Clear();
  Click(sw_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{"يسمح النظام بادخال الكثافة الظاهرية للتربة من 0.5 الى 2.5"});
  EXPECT_EQ(Stored("soil_table", "sbd"), "1.1");
}

// The existence test comes after the texture list test and before every value check.
TEST_F(SaveTest, AStoredFarmIsRefusedBeforeTheValuesAreChecked) {
  StoreRows();
  Open();
  // An empty texture passes the list check and is refused only after the existence test, so the
  // existence message comes first here.
  sw_->texture->SetText("");
  Preset({{&frmSW::ph, ""}});
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSoilExists});

  // A texture not in the list is refused before the existence test, even for a farm that already
  // has rows.
  sw_->texture->SetText("رملي");
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{" اختار نوع التربه من داخل القائمة"});
}

struct StoredCase {
  std::string name;
  std::vector<std::pair<Box, std::string>> boxes;
  // Each pair is a soil column and the text Stored should read back for it.
  std::vector<std::pair<std::string, std::string>> soil;  // column, stored value
  std::string eciw;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class SaveStoresTest : public SaveTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SaveStoresTest, TheNumbersOfTheTextsAreStored) {
  const StoredCase& c = GetParam();
  Open();
  FillValid();
  Preset(c.boxes);
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSaved});
  for (const auto& [column, value] : c.soil)
    EXPECT_EQ(Stored("soil_table", column), value) << column;
  EXPECT_EQ(Stored("water_table", "eciw"), c.eciw);
}

// The bounds are stored as typed. LenientNumbers shows the leading number being read: "7abc" gives
// 7, "abc" gives 0 and "2x" gives 2. A negative ground water is stored because it has no range,
// and Save tests no cross rules: fc 20 with pwp 30 and sp 15 is stored.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveStoresTest,
    ::testing::Values(
        StoredCase{
            "LowestBounds",
            {{&frmSW::ph, "6"},
             {&frmSW::ec, "0.3"},
             {&frmSW::fc, "5"},
             {&frmSW::pwp, "2"},
             {&frmSW::sp, "10"},
             {&frmSW::sbd, "0.5"},
             {&frmSW::eciw, "0.1"}},
            {{"ph", "6"}, {"ec", "0.3"}, {"fc", "5"}, {"pwp", "2"}, {"sp", "10"}, {"sbd", "0.5"}},
            "0.1"},
        StoredCase{
            "HighestBounds",
            {{&frmSW::ph, "10"},
             {&frmSW::ec, "5"},
             {&frmSW::fc, "50"},
             {&frmSW::pwp, "40"},
             {&frmSW::sp, "80"},
             {&frmSW::sbd, "2.5"},
             {&frmSW::eciw, "3.5"}},
            {{"ph", "10"}, {"ec", "5"}, {"fc", "50"}, {"pwp", "40"}, {"sp", "80"}, {"sbd", "2.5"}},
            "3.5"},
        StoredCase{"LenientNumbers",
                   {{&frmSW::ph, "7abc"}, {&frmSW::water_table_level, "abc"}, {&frmSW::eciw, "2x"}},
                   {{"ph", "7"}, {"water_table_level", "0"}},
                   "2"},
        StoredCase{"NegativeGroundWater",
                   {{&frmSW::water_table_level, "-2.5"}},
                   {{"water_table_level", "-2.5"}},
                   "0.8"},
        StoredCase{"NoCrossRulesOnSave",
                   {{&frmSW::fc, "20"}, {&frmSW::pwp, "30"}, {&frmSW::sp, "15"}},
                   {{"fc", "20"}, {"pwp", "30"}, {"sp", "15"}},
                   "0.8"}),
    NameOf<StoredCase>);

// ---- Update ---------------------------------------------------------------------------------

TEST_F(SaveTest, UpdateStoresBothEditsAndKeepsAnEmptiedSaturation) {
  StoreRows();
  Open();
  // Open fills the boxes from the stored row, so sp starts at the stored 40.
  EXPECT_EQ(sw_->sp->Text(), "40");
  Type(sw_->ph, "6.5");
  // Typing an empty sp leaves that column untouched by Update, as the check below shows.
  Type(sw_->sp, "");
  Type(sw_->eciw, "1.5");
  Type(sw_->texture, "طينية");
  dialogs_.Clear();
  Click(sw_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{kUpdated});
  EXPECT_EQ(Stored("soil_table", "ph"), "6.5");
  EXPECT_EQ(Stored("soil_table", "texture"), "طينية");
  EXPECT_EQ(Stored("soil_table", "sp"), "40") << "an emptied saturation keeps its value";
  EXPECT_EQ(Stored("soil_table", "sbd"), "1.1");
  EXPECT_EQ(Stored("water_table", "eciw"), "1.5");
  EXPECT_EQ(Rows("soil_table"), 1);
  EXPECT_EQ(Rows("water_table"), 1);
}

struct UpdateCase {
  std::string name;
  // Whether a soil row is stored before the form opens; waterRow does the same for the water
  // table.
  bool soilRow;
  bool waterRow;
  std::vector<std::pair<Box, std::string>> boxes;
  std::string texture = "طينية";
  std::string shown;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateRefusalTest : public SaveTest, public ::testing::WithParamInterface<UpdateCase> {};

// Every refusal leaves both stored rows as they were.
TEST_P(UpdateRefusalTest, TheFirstFailingCheckIsShownAndNoRowChanges) {
  const UpdateCase& c = GetParam();
  if (c.soilRow) {
    // This soil row has no sp or sbd, unlike the rows StoreRows writes.
    Exec(
        "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp) "
        "values (10, 100, 1, 'رملية', 8, 2, 3, 30, 10)");
  }
  if (c.waterRow) Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 1, 2.5)");
  Open();
  FillValid();
  sw_->texture->SetText(c.texture);
  Preset(c.boxes);
  dialogs_.Clear();
  Click(sw_->Update);
  EXPECT_EQ(dialogs_.Texts(), Texts{c.shown});
  // "no row" shows that a refused Update also created no row that was missing.
  EXPECT_EQ(Stored("soil_table", "ph"), c.soilRow ? "8" : "no row");
  EXPECT_EQ(Stored("soil_table", "texture"), c.soilRow ? "رملية" : "no row");
  EXPECT_EQ(Stored("water_table", "eciw"), c.waterRow ? "2.5" : "no row");
}

// The texture list check comes before the row lookup, so with no rows "طين" gets the list message
// and not kNothingToEdit. A refused eciw, or a missing water row, leaves the soil row unchanged
// even though every soil check passes.
INSTANTIATE_TEST_SUITE_P(
    InOrder, UpdateRefusalTest,
    ::testing::Values(
        UpdateCase{"TextureNotInTheListBeforeTheRowIsSought",
                   false,
                   false,
                   {},
                   "طين",
                   "اختار نوع التربه من داخل القائمة"},
        UpdateCase{"NoRows", false, false, {}, "طينية", kNothingToEdit},
        UpdateCase{"TextureEmpty", true, true, {}, "", "اختار قوام التربه من داخل القائمة"},
        UpdateCase{"PhEmpty", true, true, {{&frmSW::ph, ""}}, "طينية", "ادخل حموضة التربة"},
        UpdateCase{"PhAbove",
                   true,
                   true,
                   {{&frmSW::ph, "10.5"}},
                   "طينية",
                   " يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10"},
        UpdateCase{"EcAbove",
                   true,
                   true,
                   {{&frmSW::ec, "5.1"}},
                   "طينية",
                   "يسمح النظام بادخال ملوحة التربة من 0.3 الى 5"},
        UpdateCase{"PwpBelow",
                   true,
                   true,
                   {{&frmSW::pwp, "1"}},
                   "طينية",
                   "يسمح النظام بادخال نقطة الذبول من 2 الى 40"},
        UpdateCase{"EciwEmptyKeepsTheSoilRow",
                   true,
                   true,
                   {{&frmSW::eciw, ""}},
                   "طينية",
                   "ادخل ملوحة مياه الري"},
        UpdateCase{"NoWaterRowKeepsTheSoilRow", true, false, {}, "طينية", kNothingToEdit}),
    NameOf<UpdateCase>);

// ---- Delete ---------------------------------------------------------------------------------

// The delete button is never shown to the user; made visible here, it removes both rows
// unless the question is answered No.
TEST_F(SaveTest, DeleteRemovesBothRowsAndEmptiesTheBoxesUnlessAnsweredNo) {
  StoreRows();
  // A soil row of another farm (fid 2), which Delete must not remove.
  Exec("insert into soil_table (gid, did, fid, texture) values (10, 100, 2, 'رملية')");
  Open();
  // The button is made visible so that the mouse click reaches its handler.
  sw_->Delete->setVisible(true);

  // The queued answer closes the confirmation question; No leaves the rows and the boxes as they
  // were.
  dialogs_.Queue(Answer::No);
  Click(sw_->Delete);
  EXPECT_EQ(dialogs_.Texts(), Texts{"هل تريد الغاء السجل ?"});
  EXPECT_EQ(Rows("soil_table"), 1);
  EXPECT_EQ(sw_->ph->Text(), "8");

  dialogs_.Clear();
  // Yes answers the question, and Ok closes the message that follows it.
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(sw_->Delete);
  EXPECT_EQ(dialogs_.Texts(),
            (Texts{"هل تريد الغاء السجل ?", " حذف السجل من جدولى التربة  و المياه"}));
  EXPECT_EQ(dialogs_.Shown()[1].title, "خــــطـــــأ");
  EXPECT_EQ(Rows("soil_table"), 0);
  EXPECT_EQ(Rows("water_table"), 0);
  EXPECT_EQ(Count("select count(*) from soil_table"), 1) << "another farm's row stays";
  // After the delete, every numeric box is empty, and so is the texture below.
  for (forms::TextBox* box : {sw_->ph, sw_->ec, sw_->eciw, sw_->water_table_level, sw_->fc,
                              sw_->pwp, sw_->sp, sw_->sbd}) {
    EXPECT_EQ(box->Text(), "");
  }
  EXPECT_EQ(sw_->texture->Text(), "");

  // With the rows gone, Save adds both again.
  FillValid();
  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), Texts{kSaved});
}

}  // namespace
