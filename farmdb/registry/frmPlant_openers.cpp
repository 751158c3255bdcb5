// The start form's openers: each shows its form modally for the chosen farm, or tells the
// user to choose or save a farm first.
#include "farmdb/climate/frmClimate.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/registry/show_for_chosen_farm.h"
#include "farmdb/sitedata/frmSW.h"

namespace farmdb {

void frmPlant::a2_Click() { ShowForChosenFarm<frmSW>(this, kNoFarmChosen); }

void frmPlant::a3_Click() { ShowForChosenFarm<frmClimate>(this, kNoFarmChosen); }

}  // namespace farmdb
