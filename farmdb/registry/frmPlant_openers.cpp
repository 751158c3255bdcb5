// The start form's openers: each shows its form modally for the chosen farm, or tells the
// user to choose or save a farm first.
#include "farmdb/climate/frmClimate.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmSW.h"

namespace farmdb {

void frmPlant::a2_Click() {
  if (!FarmChosen()) {
    ShowError(kNoFarmChosen);
    return;
  }
  frmSW form(this);
  form.ShowModal();
}

void frmPlant::a3_Click() {
  if (!FarmChosen()) {
    ShowError(kNoFarmChosen);
    return;
  }
  frmClimate form;
  form.ShowModal();
}

}  // namespace farmdb
