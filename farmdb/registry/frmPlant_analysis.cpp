// The analysis questions: "نعم" opens the soil or water analysis form for the chosen farm,
// "لا" records at once that the farm has no such analysis (its no-analysis row).
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/registry/show_for_chosen_farm.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmsoilana.h"
#include "farmdb/sitedata/frmwatana.h"
#include "platform/db/database.h"

namespace farmdb {
namespace {

// Adds the farm's no-analysis row ("لا", every quantity 0) unless the farm has one already.
void AddNoAnalysisRow(frmPlant& form, const AnalysisKind& kind) {
  if (!FarmChosen()) {
    ShowError(kNoFarmChosen);
    return;
  }
  const FarmKey key = ReadFarmKey();
  // Only a row with the answer "لا" counts: a farm may hold a "نعم" row beside it.
  form.FarmRs =
      AppDb->OpenRecordset(std::string(" Select * from ") + kind.table + key.WhereClause() +
                           " and " + kind.answerColumn + " = '" + kAnalysisNo + "'");
  if (form.FarmRs->Eof()) {
    form.FarmRs->AddNew();
    form.FarmRs->SetField("gid", key.gid);
    form.FarmRs->SetField("did", key.did);
    form.FarmRs->SetField("fid", key.fid);
    form.FarmRs->SetField(kind.answerColumn, kAnalysisNo);
    for (const AnalysisQuantity& q : kind.quantities) {
      form.FarmRs->SetField(q.column, std::int16_t{0});
    }
    form.FarmRs->Update();
  } else {
    ShowError(kind.texts.exists);
  }
  form.FarmRs->Close();
}

}  // namespace

void frmPlant::CmdYes11_Click() {
  if (!FarmChosen()) {
    ShowError(kNoFarmChosen);
    return;
  }
  a5_Click();
}

void frmPlant::a5_Click() { ShowForChosenFarm<frmsoilana>(this, kNoFarmChosen); }

void frmPlant::CmdNo11_Click() { AddNoAnalysisRow(*this, frmsoilana::Analysis()); }

void frmPlant::CmdYes22_Click() {
  if (!FarmChosen()) {
    ShowError(kNoFarmChosen);
    return;
  }
  a6_Click();
}

void frmPlant::a6_Click() { ShowForChosenFarm<frmwatana>(this, kNoFarmChosen); }

void frmPlant::CmdNo22_Click() { AddNoAnalysisRow(*this, frmwatana::Analysis()); }

}  // namespace farmdb
