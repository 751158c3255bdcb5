#include "farmdb/registry/save_checks.h"

#include <cmath>

#include "farmdb/registry/box_readings.h"
#include "farmdb/registry/farm_rules.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb::farm_save {
namespace {

// The list's text equals the entry at the position of the other list (the empty text past
// its end).
bool IsEntry(const forms::ComboBox* list, const forms::ComboBox* of, int position) {
  return list->Text() == of->List(position);
}

Refusal When(bool fails, const char* text) {
  if (fails) return std::string(text);
  return std::nullopt;
}

Refusal ManureLimit(const frmPlant& f) {
  const std::string type = f.type1->Text();
  const bool cattle = f.organic_manure_name->Text() == kCattle;
  double limit = 0;
  std::string lead;
  if (type == kOpenField) {
    limit = cattle ? kOpenFieldCattleManureLimit : kOpenFieldManureLimitOnSave;
    lead = "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  ";
  } else if (type == kGreenhouse) {
    limit = GreenhouseManureLimit(Number(f.area1), cattle);
    lead = "لا يسمح النظام بادخال كمية السماد العضوى اكثر من ";
  } else {
    return std::nullopt;
  }
  if (Number(f.organic_manure_qty) > limit) return lead + rt::NumberText(limit);
  return std::nullopt;
}

Refusal IntervalLimit(const frmPlant& f) {
  const int days = IntervalLimitDays(f.PlantDate.month);
  if (!f.Shown(f.user_suggested_interval) || Number(f.user_suggested_interval) <= days) {
    return std::nullopt;
  }
  if (days == 10) return std::string("لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 10 ايام");
  return std::string("لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 7 ايام");
}

Refusal PlantsRange(const frmPlant& f) {
  if (!f.Shown(f.nt) || Empty(f.nt)) return std::nullopt;
  const Bounds bounds = PlantsBounds(Number(f.area1));
  if (InBounds(Number(f.nt), bounds)) return std::nullopt;
  return "يسمح النظام بادخال عدد النباتات من " + WholeNumberText(bounds.lo) + "الى " +
         WholeNumberText(bounds.hi);
}

// The drippers range that the layout gives, when the question applies to it.
std::optional<Bounds> DrippersRange(const frmPlant& f) {
  const std::string type = f.type1->Text();
  if (f.Shown(f.t_dist)) {
    if (!f.Shown(f.r_dist) || type != kOpenField) return std::nullopt;
    return OpenFieldDripperBounds(Number(f.r_dist), Number(f.t_dist));
  }
  if (type != kGreenhouse || !f.Shown(f.nt)) return std::nullopt;
  return GreenhouseDripperBounds(Number(f.nt));
}

}  // namespace

bool OneOfFirst(const forms::ComboBox* list, int count) {
  const std::string text = list->Text();
  for (int i = 0; i < count; ++i) {
    if (list->List(i) == text) return true;
  }
  return false;
}

Refusal Run(frmPlant& f, Check check) {
  switch (check) {
    case Check::SectorName:
      return When(f.SecCombo->Text().empty(), "ادخل اسم القطاع");
    case Check::GovernorateName:
      return When(f.GovCombo->Text().empty(), "ادخل اسم المحافظة");
    case Check::DirectorateName:
      return When(f.DirCombo->Text().empty(), "ادخل اسم المركز");
    case Check::FarmName:
      return When(f.FrmCombo->Text().empty(), "ادخل اسم المزرعة");
    case Check::DatePresent:
      return When(Empty(f.plantation_date), "من فضلك ادخل تاريخ الزراعة");
    case Check::DateValid: {
      const auto date = rt::ParseDate(f.plantation_date->Text());
      if (!date) return std::string("تاريخ الزراعة غير صحيح");
      f.PlantDate = *date;
      return std::nullopt;
    }
    case Check::TypePresent:
      return When(f.type1->Text().empty(), "اختار نوع المزرعة من داخل القائمة");
    case Check::TypeInList:
      return When(!OneOfFirst(f.type1, f.type1->ListCount()), "اختار نوع المزرعة من داخل القائمة");
    case Check::AreaPresent:
      return When(Empty(f.area1), "ادخل مساحة المزرعة");
    case Check::AreaFinite:
      return When(!std::isfinite(Number(f.area1)), "مساحة المزرعة غير صحيحة");
    case Check::Equipment:
      return When(f.Shown(f.equipment) && !OneOfFirst(f.equipment, 3),
                  "اختار المعدات من داخل القائمة");
    case Check::PlasticAgePresent:
      return When(f.Shown(f.plastic_age) && Empty(f.plastic_age), "ادخل عمر البلاستيك الصحيح");
    case Check::PlasticAgeRange:
      return When(!Empty(f.plastic_age) && Outside(f.plastic_age, 0, 3),
                  "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات");
    case Check::TunnelPainting:
      return When(f.Shown(f.tunnel_painting) && !OneOfFirst(f.tunnel_painting, 2),
                  "هل تستخدم طلاء للبلاستيك ؟اختار القيمة من القائمة");
    case Check::Mulch:
      return When(!OneOfFirst(f.mulch_used1, 2), "هل تستخدم المالش ؟اختار القيمة من القائمة");
    case Check::WaterSource:
      return When(!OneOfFirst(f.water_source, 3), "اختار مصدر المياه من داخل القائمة");
    case Check::ManureKind:
      return When(!OneOfFirst(f.organic_manure_name, 5), "اختار نوع السماد العضوى من داخل القائمة");
    case Check::ManureQtyPresent:
      return When(Empty(f.organic_manure_qty), "ادخل كمية السماد العضوى ");
    case Check::ManureLimit:
      return ManureLimit(f);
    case Check::Drainage:
      return When(!OneOfFirst(f.drainage_system, 3), "اختار نظام الصرف من داخل القائمة");
    case Check::AgricultureMethod:
      return When(!OneOfFirst(f.agriculture_method, 2), "اختار طريقة الزراعة من داخل القائمة");
    case Check::PlantsPresent:
      return When(f.Shown(f.nt) && Empty(f.nt), "أدخل عدد النباتات");
    case Check::Variety:
      return When(
          f.variety_name->Text().empty() || !f.InList(f.variety_name->Text(), "variety_name"),
          "اختار اسم الصنف من داخل القائمة");
    case Check::PlantSpacingPresent:
      return When(f.Shown(f.t_dist) && Empty(f.t_dist), "ادخل المسافه بين النباتات");
    case Check::PlantSpacingRange:
      return When(f.Shown(f.t_dist) && Outside(f.t_dist, 25, 50),
                  "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50");
    case Check::RowSpacingPresent:
      return When(f.Shown(f.r_dist) && Empty(f.r_dist), "ادخل المسافه بين الصفوف");
    case Check::RowSpacingRange:
      return When(f.Shown(f.r_dist) && Outside(f.r_dist, 70, 90),
                  "يسمح النظام بادخال المسافات بين الصفوف من 70 الى 90");
    case Check::IrrigationMethod:
      return When(!OneOfFirst(f.irrigation_method, 2), "اختار نظام الرى من داخل القائمة");
    case Check::DrippersPresent:
      return When(f.Shown(f.number_of_dripper) && Empty(f.number_of_dripper), "أدخل عدد النقاطات");
    case Check::DripperFlowPresent:
      return When(f.Shown(f.rate_of_dripper_flow) && Empty(f.rate_of_dripper_flow),
                  "أدخل معدل تصريف النقاط");
    case Check::DripperFlowRange:
      return When(f.Shown(f.rate_of_dripper_flow) && Outside(f.rate_of_dripper_flow, 2, 10),
                  "يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10");
    case Check::DripperControl:
      return When(f.Shown(f.control_of_dripper) && !OneOfFirst(f.control_of_dripper, 2),
                  "اختار السيطره على النقاط من داخل القائمة");
    case Check::WaterControl:
      return When(IsEntry(f.irrigation_method, f.irrigation_method, 1) &&
                      !OneOfFirst(f.control_of_water, 2),
                  "اختار السيطره على المياه من داخل القائمة");
    case Check::IntervalPresent:
      return When(
          IsEntry(f.control_of_water, f.control_of_water, 1) && Empty(f.user_suggested_interval),
          "ادخل مناوبات الرى ");
    case Check::FloodingInGreenhouse:
      return When(
          IsEntry(f.type1, f.type1, 1) && IsEntry(f.irrigation_method, f.irrigation_method, 1),
          "لا يوجد رى بالغمر فى الصوب");
    case Check::IntervalLimit:
      return IntervalLimit(f);
    case Check::PreviousCrop:
      return When(!OneOfFirst(f.previous_crop, 3), "أدخل المحصول السابق");
    case Check::PhosphateInList:
      return When(!OneOfFirst(f.phosphor_fertilizer_name, 3), "أدخل نوع السماد الفوسفاتى");
    case Check::AcidWithFlooding:
      return When(IsEntry(f.phosphor_fertilizer_name, f.phosphor_fertilizer_name, 2) &&
                      IsEntry(f.irrigation_method, f.irrigation_method, 1),
                  "لا يجوز استخدام حمض الفوسفوريك مع الرى بالغمر");
    case Check::PlantsArea: {
      const Bounds bounds = PlantsBounds(Number(f.area1));
      return When(f.Shown(f.nt) && bounds.lo == 0 && bounds.hi == 0,
                  "من فضلك ادخل مساحة المزرعة الصحيحة ");
    }
    case Check::PlantsRange:
      return PlantsRange(f);
  }
  return std::nullopt;
}

Refusal RunAll(frmPlant& form, std::span<const Check> checks) {
  for (const Check check : checks) {
    if (Refusal refusal = Run(form, check)) return refusal;
  }
  return std::nullopt;
}

bool DrippersDeclined(frmPlant& f) {
  if (!f.Shown(f.number_of_dripper)) return false;
  const std::optional<Bounds> range = DrippersRange(f);
  if (!range) return false;
  const std::optional<std::int32_t> count = rt::ToInt32(Number(f.number_of_dripper));
  if (count && InBounds(*count, *range)) return false;
  return f.DrippersAnsweredNo(*range);
}

}  // namespace farmdb::farm_save
