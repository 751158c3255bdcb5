// Updating the stored farm clicked last in the farm list: its checks before the row is opened,
// the name's test, then the edit with the checks that follow it and the drippers question. Any
// refusal abandons the edit, so the stored row changes whole or not at all.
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

using farm_save::RunAll;

constexpr const char* kUpdateFailed = "تعذر تعديل بيانات المزرعة: ";

}  // namespace

void frmPlant::Update_Click() {
  if (const Refusal refusal = RunAll(*this, farm_save::kUpdateBeforeEdit)) {
    ShowError(*refusal);
    return;
  }

  const FarmKey key = ReadFarmKey();
  const std::string G = key.G();
  const std::string D = key.D();
  const std::string S = IdText(SecCombo->BoundText());
  const std::string F = std::to_string(SelFid);
  const std::string name = FrmCombo->Text();
  const FarmKey farm{key.gid, key.did, static_cast<double>(SelFid)};

  try {
    // Another farm of the same place may not bear the name; the farm's own row never counts.
    FarmSql = "Select * from farm_table where sid = " + S + " and gid = " + G + " and did = " + D +
              " and fid <> " + F + " and fname = ?";
    FarmRs = AppDb->OpenRecordset(FarmSql, {db::Value(name)});
    if (!FarmRs->Eof()) {
      ShowError("اسم المزرعة موجود من قبل");
      return;
    }

    FarmSql = " Select * from farm_table" + farm.WhereClause();
    FarmRs = AppDb->OpenRecordset(FarmSql);
    if (FarmRs->Eof()) {
      ShowError("السجل غير موجود");
      return;
    }
  } catch (const db::DbError& error) {
    ShowError(kUpdateFailed + DatabaseFailureReason(error));
    return;
  }

  // Once the edit has begun, a refusal abandons it: the row keeps every stored value.
  const auto abandon = [this](const Refusal& refusal) {
    FarmRs->Close();
    if (refusal) ShowError(*refusal);
  };
  db::Recordset& rs = *FarmRs;
  try {
    rs.Edit();
    if (const Refusal refusal = RunAll(*this, farm_save::kUpdateDuringEdit)) {
      abandon(refusal);
      return;
    }
    if (farm_save::DrippersDeclined(*this)) {
      abandon(std::nullopt);
      return;
    }
    if (const Refusal refusal = RunAll(*this, farm_save::kUpdatePlasticAge)) {
      abandon(refusal);
      return;
    }
    WriteFarmRow(rs, farm, RowWrite::Update);
    rs.Update();
  } catch (const db::DbError& error) {
    abandon(kUpdateFailed + DatabaseFailureReason(error));
    return;
  }

  ShowNotice("تم تعديل بيانات المزرعة ");

  try {
    Data5->Refresh();
  } catch (const db::DbError& error) {
    ShowError("تم تعديل المزرعة وتعذر عرضها: " + DatabaseFailureReason(error));
  }
  FrmCombo->SetBoundText(F);
  plantation_date->SetText(rt::ReformatDate(plantation_date->Text(), rt::DateFormat::DayFirst));
  FarmRs->Close();
}

}  // namespace farmdb
