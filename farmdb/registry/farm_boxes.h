#pragma once
// The start form's 24 farm boxes, declared once: control, column, kind, list entries, label and
// places. The group says which farms' rows a box belongs to.
#include <vector>

#include "platform/forms/bound_boxes.h"

namespace farmdb {

// Which boxes a save or an update hands to the farm's row depends on the farm's type and
// irrigation; each box belongs to one group.
enum FarmBoxGroup : int {
  kEveryFarm = 0,
  kGreenhouseOnly,  // plants, equipment, plastic age, tunnel painting
  kOpenFieldOnly,   // the two spacings
  kDripOnly,        // drippers, their flow and their control
  kWaterControl,    // control of the water
  kFloodInterval,   // the irrigation interval, stored when the water is not controlled
  kPlantingDate,
};

const std::vector<forms::BoxDecl>& FarmBoxes();

// The places of the form's two field columns, row by row: the box, its label and its unit.
enum class FieldColumn { Right, Left };
forms::Rect FieldBoxPlace(FieldColumn column, int row);
forms::Rect FieldLabelPlace(FieldColumn column, int row);
forms::Rect FieldUnitPlace(FieldColumn column, int row);

}  // namespace farmdb
