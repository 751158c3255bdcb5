// Saving a new farm: the checks, the new farm's number within its governorate and
// directorate, the row, and the stored farm shown as the farm list's choice.
#include <QObject>

#include "farmdb/registry/farm_boxes.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/registry/save_checks.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/handlers.h"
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

FarmKey frmPlant::NewFarm(const FarmKey& place) const {
  return FarmKey{place.gid, place.did, static_cast<double>(NewFid)};
}

void frmPlant::Save_Click() {
  if (const Refusal refusal = farm_save::RunAll(*this, farm_save::kSaveOrder)) {
    ShowError(*refusal);
    return;
  }
  if (farm_save::DrippersDeclined(*this)) return;

  const FarmKey key = ReadFarmKey();
  const std::string G = key.G();
  const std::string D = key.D();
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

    db::Recordset& rs = *FarmRs;
    rs.AddNew();
    WriteFarmRow(rs, NewFarm(key), RowWrite::Save);
    rs.Update();
  } catch (const db::DbError& error) {
    // Nothing half-written: closing abandons an add not yet stored.
    if (FarmRs) FarmRs->Close();
    ShowError(kSaveFailed + DatabaseFailureReason(error));
    return;
  }

  ShowNotice("تم تخزين بيانات المزرعــــة ");

  try {
    Data4->Requery(" Select * from farm_table where did = " + D);
    Data4->Recordset()->FindFirst(NewFarm(key).Criterion());
    Data5->Refresh();
  } catch (const db::DbError& error) {
    ShowError(kShowFailed + DatabaseFailureReason(error));
  }
  FrmCombo->SetBoundText(std::to_string(NewFid));
  plantation_date->SetText(rt::ReformatDate(plantation_date->Text(), rt::DateFormat::DayFirst));
  FarmRs->Close();
}

void frmPlant::WriteFarmRow(db::Recordset& row, const FarmKey& key, RowWrite write) const {
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("sid", rt::Val(SecCombo->BoundText()));
  row.SetField("fid", key.fid);
  row.SetField("fname", FrmCombo->Text());
  const bool drip = irrigation_method->Text() == kDrip;
  farmBoxes_.Write(row, [&](const forms::BoxDecl& box) {
    switch (box.group) {
      case kGreenhouseOnly:
        return type1->Text() == kGreenhouse;
      case kOpenFieldOnly:
        return type1->Text() == kOpenField;
      case kDripOnly:
        return drip;
      case kWaterControl:  // an update stores it only for a farm not irrigated by drip
        return write == RowWrite::Save || !drip;
      case kFloodInterval:
        return control_of_water->Text() == kNo;
      case kPlantingDate:  // an update stores the date read when the box was left
        return write == RowWrite::Save;
      default:
        return true;
    }
  });
  if (write == RowWrite::Update) row.SetField("plantation_date", db::Value(PlantDate));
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
