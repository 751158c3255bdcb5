#pragma once
// The farm record's checks before it is written, shared by saving a new farm and updating a
// stored one: one table of rows (what the check is, the text it refuses with, its test), and
// the orders in which Save and Update run them. Each test reads the start form's controls as
// they stand.
#include <span>
#include <string>

#include "farmdb/shell/refusal.h"

namespace forms {
class ComboBox;
}

namespace farmdb {

class frmPlant;

namespace farm_save {

// The list's text equals one of its entries at positions 0 to count-1; positions past the
// end of the list read as the empty text.
bool OneOfFirst(const forms::ComboBox* list, int count);

enum class Check {
  SectorName,
  GovernorateName,
  DirectorateName,
  FarmName,
  DatePresent,
  DateValid,  // also sets the form's PlantDate
  TypePresent,
  TypeInList,
  AreaPresent,
  AreaFinite,  // a number too large for any real area is refused, never stored as infinity
  Equipment,
  PlasticAgePresent,
  PlasticAgeRange,
  TunnelPainting,
  Mulch,
  WaterSource,
  ManureKind,
  ManureQtyPresent,
  ManureLimit,
  Drainage,
  AgricultureMethod,
  PlantsPresent,
  Variety,
  PlantSpacingPresent,
  PlantSpacingRange,
  RowSpacingPresent,
  RowSpacingRange,
  IrrigationMethod,
  DrippersPresent,
  DripperFlowPresent,
  DripperFlowRange,
  DripperControl,
  WaterControl,
  IntervalPresent,
  FloodingInGreenhouse,
  IntervalLimit,
  PreviousCrop,
  PhosphateInList,
  AcidWithFlooding,
  PlantsArea,
  PlantsRange,
  // An update's own checks.
  IrrigationPresent,
  FloodIntervalNumeric,
  ManureQtyPresentOnUpdate,
  PlantsRangeOnUpdate,
  PlantsBeforeDrippers,
  GreenhousePlasticAgeNumeric,
  GreenhousePlasticAgeRange,
};

// Every check of a new farm's save, in the order they run.
inline constexpr Check kSaveOrder[] = {
    Check::SectorName,
    Check::GovernorateName,
    Check::DirectorateName,
    Check::FarmName,
    Check::DatePresent,
    Check::DateValid,
    Check::TypePresent,
    Check::TypeInList,
    Check::AreaPresent,
    Check::AreaFinite,
    Check::Equipment,
    Check::PlasticAgePresent,
    Check::PlasticAgeRange,
    Check::TunnelPainting,
    Check::Mulch,
    Check::WaterSource,
    Check::ManureKind,
    Check::ManureQtyPresent,
    Check::ManureLimit,
    Check::Drainage,
    Check::AgricultureMethod,
    Check::PlantsPresent,
    Check::Variety,
    Check::PlantSpacingPresent,
    Check::PlantSpacingRange,
    Check::RowSpacingPresent,
    Check::RowSpacingRange,
    Check::IrrigationMethod,
    Check::DrippersPresent,
    Check::DripperFlowPresent,
    Check::DripperFlowRange,
    Check::DripperControl,
    Check::WaterControl,
    Check::IntervalPresent,
    Check::FloodingInGreenhouse,
    Check::IntervalLimit,
    Check::PreviousCrop,
    Check::PhosphateInList,
    Check::AcidWithFlooding,
    Check::PlantsArea,
    Check::PlantsRange,
};

// An update's checks before the farm's row is opened.
inline constexpr Check kUpdateBeforeEdit[] = {
    Check::SectorName,        Check::GovernorateName, Check::DirectorateName, Check::FarmName,
    Check::DatePresent,       Check::DateValid,       Check::AreaPresent,     Check::AreaFinite,
    Check::PlantSpacingRange, Check::RowSpacingRange, Check::IntervalLimit,
};

// An update's checks once the edit of the row has begun, up to the drippers question.
inline constexpr Check kUpdateDuringEdit[] = {
    Check::IrrigationPresent,
    Check::IrrigationMethod,
    Check::DripperControl,
    Check::TypePresent,
    Check::TypeInList,
    Check::DrippersPresent,
    Check::DripperFlowPresent,
    Check::DripperFlowRange,
    Check::PlasticAgePresent,
    Check::Equipment,
    Check::Mulch,
    Check::FloodIntervalNumeric,
    Check::FloodingInGreenhouse,
    Check::Variety,
    Check::AgricultureMethod,
    Check::Drainage,
    Check::WaterSource,
    Check::WaterControl,
    Check::AcidWithFlooding,
    Check::ManureKind,
    Check::TunnelPainting,
    Check::PreviousCrop,
    Check::ManureQtyPresentOnUpdate,
    Check::ManureLimit,
    Check::PlantsArea,
    Check::PlantsRangeOnUpdate,
    Check::PlantsBeforeDrippers,
};

// An update's checks after the drippers question: the plastic age a greenhouse stores.
inline constexpr Check kUpdatePlasticAge[] = {Check::GreenhousePlasticAgeNumeric,
                                              Check::GreenhousePlasticAgeRange};

// Runs the checks in order and gives the first refusal.
Refusal RunAll(frmPlant& form, std::span<const Check> checks);

// The drippers question. When the dripper box is shown, the farm's layout gives a range of
// drippers and the count (rounded to a whole number) lies outside it, the user is asked
// whether to go on. A count too large for a 32-bit whole number lies outside every range.
// True when the answer is No: the focus is then in the dripper box.
bool DrippersDeclined(frmPlant& form);

}  // namespace farm_save
}  // namespace farmdb
