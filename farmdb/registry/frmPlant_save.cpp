// Saving a new farm: the checks, the new farm's number within its governorate and
// directorate, the row, and the stored farm shown as the farm list's choice.
#include <QObject>

#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/registry/save_checks.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/database.h"
#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

// Farm ids are 16-bit: a governorate and directorate whose largest id is 32767 cannot
// number another farm.
constexpr const char* kNoFarmNumberLeft = "لا يمكن ترقيم مزرعة جديدة فى هذا المركز";
constexpr const char* kSaveFailed = "تعذر تخزين بيانات المزرعة: ";
constexpr const char* kShowFailed = "تم تخزين المزرعة وتعذر عرضها: ";

}  // namespace

void frmPlant::Save_Click() {
  if (const farm_save::Refusal refusal = farm_save::RunAll(*this, farm_save::kSaveOrder)) {
    ShowError(*refusal);
    return;
  }
  if (farm_save::DrippersDeclined(*this)) return;

  const FarmKey key = ReadFarmKey();
  const std::string G = key.G();
  const std::string D = key.D();
  const double gid = key.gid;
  const double did = key.did;
  const double sid = rt::Val(SecCombo->BoundText());
  const std::string name = FrmCombo->Text();

  try {
    // The new farm's number: one above the largest of its governorate and directorate.
    {
      auto top = AppDb->OpenRecordset(" Select max(fid) as max1 from farm_table where gid = " + G +
                                      " and did = " + D);
      const db::Value max1 = top->Field("max1");
      top->Close();
      if (max1.IsNull()) {
        NewFid = 1;
      } else {
        const std::optional<std::int16_t> next = rt::ToInt16(max1.AsNumber() + 1);
        if (!next) {
          ShowError(kNoFarmNumberLeft);
          return;
        }
        NewFid = *next;
      }
    }

    FarmSql = "Select * from farm_table where gid = " + G + " and did = " + D + " and fname = ?";
    FarmRs = AppDb->OpenRecordset(FarmSql, {db::Value(name)});
    if (!FarmRs->Eof()) {
      ShowError("السجل موجود من قبل فى الجدول");
      return;
    }

    const std::string type = type1->Text();
    const bool drip = irrigation_method->Text() == kDrip;
    db::Recordset& rs = *FarmRs;
    rs.AddNew();
    rs.SetField("gid", gid);
    rs.SetField("did", did);
    rs.SetField("sid", sid);
    rs.SetField("fid", db::Value(NewFid));
    rs.SetField("fname", name);
    rs.SetField("Area", rt::Val(area1->Text()));
    rs.SetField("plantation_date", plantation_date->Text());
    rs.SetField("irrigation_method", irrigation_method->Text());
    if (control_of_water->Text() == kNo) {
      rs.SetField("user_suggested_interval", user_suggested_interval->Text());
    }
    if (drip) {
      rs.SetField("number_of_dripper", number_of_dripper->Text());
      rs.SetField("rate_of_dripper_flow", rate_of_dripper_flow->Text());
      rs.SetField("control_of_dripper", control_of_dripper->Text());
    }
    rs.SetField("mulch_used", mulch_used1->Text());
    rs.SetField("organic_manure_name", organic_manure_name->Text());
    rs.SetField("organic_manure_qty", organic_manure_qty->Text());
    rs.SetField("previous_crop", previous_crop->Text());
    rs.SetField("phosphor_fertilizer_name", phosphor_fertilizer_name->Text());
    if (type == kOpenField) {
      rs.SetField("r_dist", r_dist->Text());
      rs.SetField("t_dist", t_dist->Text());
    }
    rs.SetField("variety_name", variety_name->Text());
    rs.SetField("water_source", water_source->Text());
    rs.SetField("control_of_water", control_of_water->Text());
    rs.SetField("drainage_system", drainage_system->Text());
    rs.SetField("Type", type);
    if (type == kGreenhouse) {
      rs.SetField("no_of_cult", nt->Text());
      rs.SetField("equipment", equipment->Text());
      rs.SetField("tunnel_painting", tunnel_painting->Text());
      rs.SetField("plastic_age", rt::Val(plastic_age->Text()));
    }
    rs.SetField("agriculture_method", agriculture_method->Text());
    rs.Update();
  } catch (const db::DbError& error) {
    // Nothing half-written: closing abandons an add not yet stored.
    if (FarmRs) FarmRs->Close();
    ShowError(kSaveFailed + std::string(error.what()));
    return;
  }

  ShowNotice("تم تخزين بيانات المزرعــــة ");

  try {
    Data4->Requery(" Select * from farm_table where did = " + D);
    Data4->Recordset()->FindFirst("fid = " + std::to_string(NewFid) + " and gid = " + G);
    Data5->Refresh();
  } catch (const db::DbError& error) {
    ShowError(kShowFailed + std::string(error.what()));
  }
  FrmCombo->SetBoundText(std::to_string(NewFid));
  plantation_date->SetText(rt::ReformatDate(plantation_date->Text(), rt::DateFormat::DayFirst));
  FarmRs->Close();
}

bool frmPlant::InList(const std::string& value, const std::string& listName) const {
  const auto* list = findChild<forms::ComboBox*>(QString::fromStdString(listName));
  if (list == nullptr) return false;
  for (int i = 0; i <= 35; ++i) {
    if (list->List(i) == value) return true;
  }
  return false;
}

}  // namespace farmdb
