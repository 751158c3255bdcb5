#pragma once
// The farm record's checks before it is written, shared by saving a new farm and updating a
// stored one. Each check reads the start form's controls as they stand and gives the text of
// its refusal, or nothing when it passes.
#include <optional>
#include <span>
#include <string>

class QWidget;

namespace forms {
class ComboBox;
}

namespace farmdb {

class frmPlant;

namespace farm_save {

using Refusal = std::optional<std::string>;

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

// Runs one check.
Refusal Run(frmPlant& form, Check check);
// Runs the checks in order and gives the first refusal.
Refusal RunAll(frmPlant& form, std::span<const Check> checks);

// The drippers question. When the dripper box is shown, the farm's layout gives a range of
// drippers and the count (rounded to a whole number) lies outside it, the user is asked
// whether to go on. A count too large for a 32-bit whole number lies outside every range.
// True when the answer is No: the focus is then in the dripper box.
bool DrippersDeclined(frmPlant& form);

}  // namespace farm_save
}  // namespace farmdb
