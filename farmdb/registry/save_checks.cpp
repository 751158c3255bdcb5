/*
 * Runs the farm record's checks from one constant table of rows, each pairing a Check id with a
 * refusal text and a test that reads the form's controls. Run finds a row by the Check's numeric
 * value, so rows must stand in enumeration order, and a static_assert holds the build to that.
 * RunAll passes a caller's order of checks through Run and gives the first refusal. A row's text
 * is built only after its test has failed. ManureCapOf and PlantsBounds feed both a test and its
 * text, so a refusal quotes the same limit the test used. DrippersDeclined is separate: it finds a
 * dripper range from the layout and leaves an out-of-range count to the form's question.
 */
#include "farmdb/registry/save_checks.h"

#include <cmath>
#include <cstddef>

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

using Form = frmPlant&;

// The text a check refuses with: as written, or made from the boxes (a limit written in). Both
// convert implicitly, so that a row of the table gives either.
class CheckText {
 public:
  constexpr CheckText(const char* text) : fixed_(text) {}
  constexpr CheckText(std::string (*made)(const frmPlant&)) : made_(made) {}
  // For calls the maker when one was given and otherwise returns the fixed text; each constructor
  // sets exactly one of the two pointers, so a made row never reads fixed_.
  std::string For(const frmPlant& form) const { return made_ != nullptr ? made_(form) : fixed_; }

 private:
  const char* fixed_ = nullptr;
  std::string (*made_)(const frmPlant&) = nullptr;
};

// A row of the checks: what it is, the text it refuses with, and when it fails.
struct FarmCheck {
  Check id;
  CheckText text;
  // The form is taken by non-const reference because the DateValid test writes the parsed date
  // back into PlantDate.
  bool (*fails)(Form);
};

// The list's text equals the entry at the position of the other list (the empty text past
// its end).
bool IsEntry(const forms::ComboBox* list, int position) {
  return list->Text() == list->List(position);
}

bool Greenhouse(const frmPlant& f) { return f.type1->Text() == kGreenhouse; }

// The organic-manure limit of the farm's type and manure, with the lead of its text; none for
// a type with no limit.
struct ManureCap {
  double limit;
  const char* lead;
};
// Example: an open-field farm with the cattle manure gets kOpenFieldCattleManureLimit, and with
// any other manure kOpenFieldManureLimitOnSave; a greenhouse gets a limit computed from its area
// and the cattle flag; any other type text, empty included, gets no cap.
std::optional<ManureCap> ManureCapOf(const frmPlant& f) {
  const std::string type = f.type1->Text();
  const bool cattle = f.organic_manure_name->Text() == kCattle;
  if (type == kOpenField) {
    return ManureCap{cattle ? kOpenFieldCattleManureLimit : kOpenFieldManureLimitOnSave,
                     "لا يسمح النظام بادخال كمية السماد العضوى اكثر من  "};
  }
  if (type == kGreenhouse) {
    return ManureCap{GreenhouseManureLimit(Number(f.area1), cattle),
                     "لا يسمح النظام بادخال كمية السماد العضوى اكثر من "};
  }
  return std::nullopt;
}

std::string PlantsText(const char* lead, const frmPlant& f) {
  const Bounds bounds = PlantsBounds(Number(f.area1));
  // The range is recomputed from the area box on each call, so the refusal quotes the same bounds
  // the failing test used on the same form.
  return lead + WholeNumberText(bounds.lo) + "الى " + WholeNumberText(bounds.hi);
}

// The checks, one row each, in the order of the enumeration.
constexpr FarmCheck kChecks[] = {
    {Check::SectorName, "ادخل اسم القطاع", [](Form f) { return f.SecCombo->Text().empty(); }},
    {Check::GovernorateName, "ادخل اسم المحافظة",
     [](Form f) { return f.GovCombo->Text().empty(); }},
    {Check::DirectorateName, "ادخل اسم المركز", [](Form f) { return f.DirCombo->Text().empty(); }},
    {Check::FarmName, "ادخل اسم المزرعة", [](Form f) { return f.FrmCombo->Text().empty(); }},
    {Check::DatePresent, "من فضلك ادخل تاريخ الزراعة",
     [](Form f) { return Empty(f.plantation_date); }},
    {Check::DateValid, "تاريخ الزراعة غير صحيح",
     [](Form f) {
       // On success the date is stored in PlantDate, which IntervalLimit's test and text read, so
       // DateValid must run before IntervalLimit; both orders that run IntervalLimit keep that. A
       // failing date leaves PlantDate as it was.
       const auto date = rt::ParseDate(f.plantation_date->Text());
       if (date) f.PlantDate = *date;
       return !date;
     }},
    {Check::TypePresent, "اختار نوع المزرعة من داخل القائمة",
     [](Form f) { return f.type1->Text().empty(); }},
    {Check::TypeInList, "اختار نوع المزرعة من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.type1, f.type1->ListCount()); }},
    {Check::AreaPresent, "ادخل مساحة المزرعة", [](Form f) { return Empty(f.area1); }},
    {Check::AreaFinite, "مساحة المزرعة غير صحيحة",
     [](Form f) { return !std::isfinite(Number(f.area1)); }},
    {Check::Equipment, "اختار المعدات من داخل القائمة",
     [](Form f) { return f.Shown(f.equipment) && !OneOfFirst(f.equipment, 3); }},
    {Check::PlasticAgePresent, "ادخل عمر البلاستيك الصحيح",
     [](Form f) { return f.Shown(f.plastic_age) && Empty(f.plastic_age); }},
    {Check::PlasticAgeRange, "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات",
     [](Form f) { return !Empty(f.plastic_age) && Outside(f.plastic_age, 0, 3); }},
    {Check::TunnelPainting, "هل تستخدم طلاء للبلاستيك ؟اختار القيمة من القائمة",
     [](Form f) { return f.Shown(f.tunnel_painting) && !OneOfFirst(f.tunnel_painting, 2); }},
    {Check::Mulch, "هل تستخدم المالش ؟اختار القيمة من القائمة",
     [](Form f) { return !OneOfFirst(f.mulch_used1, 2); }},
    {Check::WaterSource, "اختار مصدر المياه من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.water_source, 3); }},
    {Check::ManureKind, "اختار نوع السماد العضوى من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.organic_manure_name, 5); }},
    {Check::ManureQtyPresent, "ادخل كمية السماد العضوى ",
     [](Form f) { return Empty(f.organic_manure_qty); }},
    {Check::ManureLimit,
     +[](const frmPlant& f) {
       // Dereferenced without a test: Run builds this text only after the test below returned
       // true, and that test needs a cap, so the optional is set here.
       const ManureCap cap = *ManureCapOf(f);
       return cap.lead + rt::NumberText(cap.limit);
     },
     [](Form f) {
       const std::optional<ManureCap> cap = ManureCapOf(f);
       // A farm type with no cap never fails this check, whatever quantity is entered.
       return cap && Number(f.organic_manure_qty) > cap->limit;
     }},
    {Check::Drainage, "اختار نظام الصرف من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.drainage_system, 3); }},
    {Check::AgricultureMethod, "اختار طريقة الزراعة من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.agriculture_method, 2); }},
    {Check::PlantsPresent, "أدخل عدد النباتات",
     [](Form f) { return f.Shown(f.nt) && Empty(f.nt); }},
    {Check::Variety, "اختار اسم الصنف من داخل القائمة",
     [](Form f) {
       // An empty name fails at once, before the form's list lookup is consulted.
       return f.variety_name->Text().empty() || !f.InList(f.variety_name->Text(), "variety_name");
     }},
    {Check::PlantSpacingPresent, "ادخل المسافه بين النباتات",
     [](Form f) { return f.Shown(f.t_dist) && Empty(f.t_dist); }},
    {Check::PlantSpacingRange, "يسمح النظام بادخال المسافات بين النباتات من 25 الى 50",
     [](Form f) { return f.Shown(f.t_dist) && Outside(f.t_dist, 25, 50); }},
    {Check::RowSpacingPresent, "ادخل المسافه بين الصفوف",
     [](Form f) { return f.Shown(f.r_dist) && Empty(f.r_dist); }},
    {Check::RowSpacingRange, "يسمح النظام بادخال المسافات بين الصفوف من 70 الى 90",
     [](Form f) { return f.Shown(f.r_dist) && Outside(f.r_dist, 70, 90); }},
    {Check::IrrigationMethod, "اختار نظام الرى من داخل القائمة",
     [](Form f) { return !OneOfFirst(f.irrigation_method, 2); }},
    {Check::DrippersPresent, "أدخل عدد النقاطات",
     [](Form f) { return f.Shown(f.number_of_dripper) && Empty(f.number_of_dripper); }},
    {Check::DripperFlowPresent, "أدخل معدل تصريف النقاط",
     [](Form f) { return f.Shown(f.rate_of_dripper_flow) && Empty(f.rate_of_dripper_flow); }},
    {Check::DripperFlowRange, "يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10",
     [](Form f) {
       return f.Shown(f.rate_of_dripper_flow) && Outside(f.rate_of_dripper_flow, 2, 10);
     }},
    {Check::DripperControl, "اختار السيطره على النقاط من داخل القائمة",
     [](Form f) { return f.Shown(f.control_of_dripper) && !OneOfFirst(f.control_of_dripper, 2); }},
    {Check::WaterControl, "اختار السيطره على المياه من داخل القائمة",
     [](Form f) { return IsEntry(f.irrigation_method, 1) && !OneOfFirst(f.control_of_water, 2); }},
    {Check::IntervalPresent, "ادخل مناوبات الرى ",
     [](Form f) { return IsEntry(f.control_of_water, 1) && Empty(f.user_suggested_interval); }},
    {Check::FloodingInGreenhouse, "لا يوجد رى بالغمر فى الصوب",
     [](Form f) { return IsEntry(f.type1, 1) && IsEntry(f.irrigation_method, 1); }},
    {Check::IntervalLimit,
     +[](const frmPlant& f) {
       // Chooses between the two refusal texts by whether the limit for the plantation month is 10
       // days; any other limit gets the 7-day text.
       return std::string(IntervalLimitDays(f.PlantDate.month) == 10
                              ? "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 10 ايام"
                              : "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 7 ايام");
     },
     [](Form f) {
       return f.Shown(f.user_suggested_interval) &&
              Number(f.user_suggested_interval) > IntervalLimitDays(f.PlantDate.month);
     }},
    {Check::PreviousCrop, "أدخل المحصول السابق",
     [](Form f) { return !OneOfFirst(f.previous_crop, 3); }},
    {Check::PhosphateInList, "أدخل نوع السماد الفوسفاتى",
     [](Form f) { return !OneOfFirst(f.phosphor_fertilizer_name, 3); }},
    {Check::AcidWithFlooding, "لا يجوز استخدام حمض الفوسفوريك مع الرى بالغمر",
     [](Form f) {
       return IsEntry(f.phosphor_fertilizer_name, 2) && IsEntry(f.irrigation_method, 1);
     }},
    {Check::PlantsArea, "من فضلك ادخل مساحة المزرعة الصحيحة ",
     [](Form f) {
       const Bounds bounds = PlantsBounds(Number(f.area1));
       // An area whose plant range comes out as 0 to 0 is refused by this check; PlantsArea stands
       // before the plants-range check in both the save and the update order, so this refusal
       // comes first.
       return f.Shown(f.nt) && bounds.lo == 0 && bounds.hi == 0;
     }},
    {Check::PlantsRange,
     +[](const frmPlant& f) { return PlantsText("يسمح النظام بادخال عدد النباتات من ", f); },
     [](Form f) {
       // Unlike the update's version, an empty box is skipped here and left to PlantsPresent.
       return f.Shown(f.nt) && !Empty(f.nt) &&
              !InBounds(Number(f.nt), PlantsBounds(Number(f.area1)));
     }},
    // An update's own checks.
    {Check::IrrigationPresent, "اختار نظام الرى من داخل القائمة",
     [](Form f) { return f.irrigation_method->Text().empty(); }},
    {Check::FloodIntervalNumeric, "ادخل مناوبات الرى بالغمر",
     [](Form f) {
       const std::string interval = f.user_suggested_interval->Text();
       // The interval is tested only when the water-control list shows its entry at position 1;
       // then an empty or non-numeric interval fails.
       return IsEntry(f.control_of_water, 1) && (interval.empty() || !rt::IsNumeric(interval));
     }},
    {Check::ManureQtyPresentOnUpdate, "ادخل كمية السماد العضوى",
     [](Form f) { return Empty(f.organic_manure_qty); }},
    // An empty shown plants box reads 0 and is tested like any other count.
    {Check::PlantsRangeOnUpdate,
     +[](const frmPlant& f) { return PlantsText("يسمح النظام بادخال عدد النباتات من", f); },
     [](Form f) {
       return f.Shown(f.nt) && !InBounds(Number(f.nt), PlantsBounds(Number(f.area1)));
     }},
    {Check::PlantsBeforeDrippers, "ادخل عدد النباتات اولا ",
     [](Form f) {
       // Fails only for a greenhouse whose dripper and plants boxes are shown, whose plant-spacing
       // box is hidden, and whose plants box is empty.
       return f.Shown(f.number_of_dripper) && !f.Shown(f.t_dist) && Greenhouse(f) &&
              f.Shown(f.nt) && Empty(f.nt);
     }},
    // A plastic age is never converted by force: it must be a number from 0 to 3.
    {Check::GreenhousePlasticAgeNumeric, "ادخل عمر البلاستيك الصحيح",
     [](Form f) { return Greenhouse(f) && !rt::IsNumeric(f.plastic_age->Text()); }},
    {Check::GreenhousePlasticAgeRange, "لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات ",
     [](Form f) { return Greenhouse(f) && Outside(f.plastic_age, 0, 3); }},
};

constexpr bool InEnumerationOrder() {
  for (std::size_t i = 0; i < std::size(kChecks); ++i) {
    // Each row's id must equal its index, so Run can index kChecks directly; a row inserted or
    // moved out of place stops the build at the static_assert below.
    if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
  }
  return true;
}
static_assert(InEnumerationOrder(), "each check's row stands at its place in the enumeration");

Refusal Run(Form form, Check check) {
  const FarmCheck& row = kChecks[static_cast<std::size_t>(check)];
  // The test runs first and the text is built only on failure, and made texts such as
  // ManureLimit's rely on that.
  if (!row.fails(form)) return std::nullopt;
  return row.text.For(form);
}

// The drippers range that the layout gives, when the question applies to it.
std::optional<Bounds> DrippersRange(const frmPlant& f) {
  const std::string type = f.type1->Text();
  // A shown plant-spacing box means a row layout: only an open field with the row-spacing box also
  // shown gets a range, computed from the row and plant spacing.
  if (f.Shown(f.t_dist)) {
    if (!f.Shown(f.r_dist) || type != kOpenField) return std::nullopt;
    return OpenFieldDripperBounds(Number(f.r_dist), Number(f.t_dist));
  }
  // Otherwise only a greenhouse with the plants box shown gets a range, computed from its plant
  // count.
  if (type != kGreenhouse || !f.Shown(f.nt)) return std::nullopt;
  return GreenhouseDripperBounds(Number(f.nt));
}

}  // namespace

bool OneOfFirst(const forms::ComboBox* list, int count) {
  const std::string text = list->Text();
  // Scans the first count entries in order; a count of 0 or less finds nothing and returns false.
  for (int i = 0; i < count; ++i) {
    if (list->List(i) == text) return true;
  }
  return false;
}

Refusal RunAll(frmPlant& form, std::span<const Check> checks) {
  // Each check in the span goes through Run against the same form, in the span's order.
  return FirstRefusal(checks, [&form](Check check) { return Run(form, check); });
}

bool DrippersDeclined(frmPlant& f) {
  // A hidden dripper box or a layout with no range means no question is asked, and the answer is
  // never a decline.
  if (!f.Shown(f.number_of_dripper)) return false;
  const std::optional<Bounds> range = DrippersRange(f);
  if (!range) return false;
  // A count that ToInt32 cannot convert gives no value and falls through to the question like an
  // out-of-range count.
  const std::optional<std::int32_t> count = rt::ToInt32(Number(f.number_of_dripper));
  if (count && InBounds(*count, *range)) return false;
  return f.DrippersAnsweredNo(*range);
}

}  // namespace farmdb::farm_save
