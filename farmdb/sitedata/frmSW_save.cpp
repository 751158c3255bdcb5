// Storing the farm's soil and water rows: Save adds them, Update edits them. Every check of
// both rows runs first, in its order, and the first refusal ends the action; the two rows are
// then stored together, so a farm never keeps one without the other.
#include <span>
#include <string>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "farmdb/shell/number_texts.h"
#include "farmdb/sitedata/frmSW.h"
#include "farmdb/sitedata/frmSW_rules.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

using soil_water::Range;

// A box's test on Save and Update: required or not, then its range when it has one.
struct ValueCheck {
  const char* control;
  const char* missing;  // nullptr: the box may stay empty
  bool ranged;
  Range range;
  const char* outside;
};

constexpr const char* kFcMissing = "ادخل السعة الحقلية";
constexpr const char* kFcOutside = "يسمح النظام بادخال السعة الحقلية من 5 الى 50";
constexpr const char* kPwpMissing = "ادخل نقطة الذبول";
constexpr const char* kPwpOutside = "يسمح النظام بادخال نقطة الذبول من 2 الى 40";
constexpr const char* kSpOutside = "يسمح النظام بادخال درجة تشبع التربة من 10 الى 80";
constexpr const char* kSbdOutside = "يسمح النظام بادخال الكثافة الظاهرية للتربة من 0.5 الى 2.5";
constexpr const char* kWaterLevelMissing = "ادخل مستوى  الماء الارضى";
constexpr const char* kEcMissing = "ادخل ملوحة التربة";

constexpr ValueCheck kSaveSoil[] = {
    {"texture", " اختار قوام التربه من داخل القائمة", false, {}, nullptr},
    {"ph", " ادخل حموضة التربة", true, soil_water::kPh,
     "  يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10"},
    {"ec", kEcMissing, true, soil_water::kEc, " يسمح النظام بادخال ملوحة التربة من 0.3 الى 5"},
    {"water_table_level", kWaterLevelMissing, false, {}, nullptr},
    {"fc", kFcMissing, true, soil_water::kFc, kFcOutside},
    {"pwp", kPwpMissing, true, soil_water::kPwp, kPwpOutside},
    {"sp", nullptr, true, soil_water::kSp, kSpOutside},
    {"sbd", nullptr, true, soil_water::kSbd, kSbdOutside},
};

constexpr ValueCheck kUpdateSoil[] = {
    {"texture", "اختار قوام التربه من داخل القائمة", false, {}, nullptr},
    {"ph", "ادخل حموضة التربة", true, soil_water::kPh,
     " يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10"},
    {"ec", kEcMissing, true, soil_water::kEc, "يسمح النظام بادخال ملوحة التربة من 0.3 الى 5"},
    {"water_table_level", kWaterLevelMissing, false, {}, nullptr},
    {"fc", kFcMissing, true, soil_water::kFc, kFcOutside},
    {"pwp", kPwpMissing, true, soil_water::kPwp, kPwpOutside},
    {"sp", nullptr, true, soil_water::kSp, kSpOutside},
    {"sbd", nullptr, true, soil_water::kSbd, kSbdOutside},
};

constexpr ValueCheck kWater{"eciw", "ادخل ملوحة مياه الري", true, soil_water::kEciw,
                            "يسمح النظام بادخال ملوحة مياه الرى من 0.1 الى 3.5"};

// The check's refusal for the box's text, or nullptr. A number beyond the range of a double
// is refused by its range's message, or when the box has no range by the typing check's.
const char* Refusal(const ValueCheck& check, const std::string& text) {
  if (text.empty()) return check.missing;
  if (!rt::ValFits(text)) return check.ranged ? check.outside : kEnterNumber;
  if (check.ranged && !check.range.Holds(rt::Val(text))) return check.outside;
  return nullptr;
}

std::string SoilQuery(const FarmKey& key) {
  return " Select * from soil_table" + key.WhereClause();
}
std::string WaterQuery(const FarmKey& key) {
  return " Select * from water_table" + key.WhereClause();
}

void WriteKey(db::Recordset& row, const FarmKey& key) {
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("fid", key.fid);
}

}  // namespace

bool frmSW::TextureInList() const {
  const std::string text = texture->Text();
  if (text.empty()) return true;
  for (int i = 0; i < texture->ListCount(); ++i) {
    if (texture->List(i) == text) return true;
  }
  return false;
}

const char* frmSW::SoilRefusal(bool forUpdate) const {
  for (const ValueCheck& check : forUpdate ? std::span(kUpdateSoil) : std::span(kSaveSoil)) {
    if (const char* refusal = Refusal(check, soilBoxes_.Text(check.control))) return refusal;
  }
  return nullptr;
}

const char* frmSW::WaterRefusal() const {
  return Refusal(kWater, waterBoxes_.Text(kWater.control));
}

void frmSW::WriteSoil(db::Recordset& row, const FarmKey& key) const {
  WriteKey(row, key);
  // A box left empty (saturation or bulk density) writes nothing: an edit keeps its value.
  soilBoxes_.Write(
      row, [this](const forms::BoxDecl& decl) { return !soilBoxes_.Text(decl.control).empty(); });
}

void frmSW::WriteWater(db::Recordset& row, const FarmKey& key) const {
  WriteKey(row, key);
  waterBoxes_.Write(row);
}

void frmSW::Save_Click() {
  const FarmKey key = ReadFarmKey();
  SoilRs = AppDb->OpenRecordset(SoilQuery(key));
  if (!TextureInList()) {
    ShowError(" اختار نوع التربه من داخل القائمة");
    return;
  }
  if (!SoilRs->Eof()) {
    ShowError("السجل موجود من قبل فى جدول التربة و المياه");
    return;
  }
  if (const char* refusal = SoilRefusal(false)) {
    ShowError(refusal);
    return;
  }
  WaterRs = AppDb->OpenRecordset(WaterQuery(key));
  if (!WaterRs->Eof()) {
    ShowError("السجل موجود من قبل فى جدول التربة والمياه");
    return;
  }
  if (const char* refusal = WaterRefusal()) {
    ShowError(refusal);
    return;
  }

  {
    db::Transaction both(*AppDb);
    SoilRs->AddNew();
    WriteSoil(*SoilRs, key);
    SoilRs->Update();
    WaterRs->AddNew();
    WriteWater(*WaterRs, key);
    WaterRs->Update();
    both.Commit();
  }
  ShowNotice("تم تخزين بيانات المياه والتربة");
  SoilRs->Close();
}

void frmSW::Update_Click() {
  if (!TextureInList()) {
    ShowError("اختار نوع التربه من داخل القائمة");
    return;
  }
  const FarmKey key = ReadFarmKey();
  SoilRs = AppDb->OpenRecordset(SoilQuery(key));
  if (SoilRs->Eof()) {
    ShowError("لا توجد بيانات للتعديل");
    return;
  }
  if (const char* refusal = SoilRefusal(true)) {
    ShowError(refusal);
    return;
  }
  WaterRs = AppDb->OpenRecordset(WaterQuery(key));
  if (WaterRs->Eof()) {
    ShowError("لا توجد بيانات للتعديل");
    return;
  }
  if (const char* refusal = WaterRefusal()) {
    ShowError(refusal);
    return;
  }

  {
    db::Transaction both(*AppDb);
    SoilRs->Edit();
    WriteSoil(*SoilRs, key);
    SoilRs->Update();
    WaterRs->Edit();
    WriteWater(*WaterRs, key);
    WaterRs->Update();
    both.Commit();
  }
  ShowNotice("تم تعديل بيانات المياه والتربة");
}

}  // namespace farmdb
