// Updating the stored farm clicked last in the farm list. Checks and assignments alternate
// once the edit has begun; any refusal abandons the edit, so the stored row changes whole or
// not at all.
#include "farmdb/registry/farm_rules.h"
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

using farm_save::Check;
using farm_save::Refusal;

constexpr const char* kUpdateFailed = "تعذر تعديل بيانات المزرعة: ";

// The checks before the farm's row is opened.
constexpr Check kBeforeEdit[] = {
    Check::SectorName,        Check::GovernorateName, Check::DirectorateName, Check::FarmName,
    Check::DatePresent,       Check::DateValid,       Check::AreaPresent,     Check::AreaFinite,
    Check::PlantSpacingRange, Check::RowSpacingRange, Check::IntervalLimit,
};

// A refusal after the edit has begun: the edit is abandoned and the error shown.
struct Refused {
  std::string text;
};

// Refuses with the check's text when it fails.
void Require(frmPlant& form, Check check) {
  if (Refusal refusal = farm_save::Run(form, check)) throw Refused{*refusal};
}

void Require(frmPlant& form, std::initializer_list<Check> checks) {
  for (const Check check : checks) Require(form, check);
}

void RequireThat(bool passes, const char* text) {
  if (!passes) throw Refused{text};
}

}  // namespace

void frmPlant::Update_Click() {
  if (const Refusal refusal = farm_save::RunAll(*this, kBeforeEdit)) {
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

  db::Recordset& rs = *FarmRs;
  try {
    rs.Edit();

    RequireThat(!irrigation_method->Text().empty(), "اختار نظام الرى من داخل القائمة");
    Require(*this, Check::IrrigationMethod);
    Require(*this, Check::DripperControl);
    Require(*this, {Check::TypePresent, Check::TypeInList});
    Require(*this, {Check::DrippersPresent, Check::DripperFlowPresent, Check::DripperFlowRange,
                    Check::PlasticAgePresent, Check::Equipment, Check::Mulch});
    RequireThat(!(control_of_water->Text() == control_of_water->List(1) &&
                  (user_suggested_interval->Text().empty() ||
                   !rt::IsNumeric(user_suggested_interval->Text()))),
                "ادخل مناوبات الرى بالغمر");
    Require(*this, {Check::FloodingInGreenhouse, Check::Variety, Check::AgricultureMethod,
                    Check::Drainage});
    Require(*this, Check::WaterSource);
    Require(*this, {Check::WaterControl, Check::AcidWithFlooding});
    Require(*this, {Check::ManureKind, Check::TunnelPainting, Check::PreviousCrop});
    RequireThat(!organic_manure_qty->Text().empty(), "ادخل كمية السماد العضوى");
    Require(*this, {Check::ManureLimit, Check::PlantsArea});

    // The plants count: an empty shown box reads 0 and is tested like any other count.
    const Bounds plants = PlantsBounds(rt::Val(area1->Text()));
    if (Shown(nt) && !InBounds(rt::Val(nt->Text()), plants)) {
      throw Refused{"يسمح النظام بادخال عدد النباتات من" + WholeNumberText(plants.lo) + "الى " +
                    WholeNumberText(plants.hi)};
    }

    RequireThat(!(Shown(number_of_dripper) && !Shown(t_dist) && type1->Text() == kGreenhouse &&
                  Shown(nt) && nt->Text().empty()),
                "ادخل عدد النباتات اولا ");
    if (farm_save::DrippersDeclined(*this)) {
      FarmRs->Close();
      return;
    }

    if (type1->Text() == kGreenhouse) {
      // A plastic age is never converted by force: it must be a number from 0 to 3.
      const std::string age = plastic_age->Text();
      RequireThat(rt::IsNumeric(age), "ادخل عمر البلاستيك الصحيح");
      const double years = rt::Val(age);
      RequireThat(years >= 0 && years <= 3, "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات ");
    }
    WriteFarmRow(rs, farm, RowWrite::Update);
    rs.Update();
  } catch (const Refused& refusal) {
    FarmRs->Close();
    ShowError(refusal.text);
    return;
  } catch (const db::DbError& error) {
    FarmRs->Close();
    ShowError(kUpdateFailed + DatabaseFailureReason(error));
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
