// Choosing the farm: the four linked lists, the clearing of the farm boxes and "سجل جديد".
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {

void frmPlant::SecCombo_Click(short /*area*/) {
  CurSectorId = SecCombo->BoundText();
  Data2->Requery(" Select * from governorate_table where sid = " + IdText(SecCombo->BoundText()));
  GovCombo->SetText("");
  Data3->Requery(" Select * from directorate_table where did < 0");
  DirCombo->SetText("");
  Data4->Requery(" Select * from farm_table where fid < 0");
  Data5->Requery("Select * from farm_table where fid < 0");
  FrmCombo->SetText("");
  plantation_date->SetText("");
  area1->SetText("");
  CleanScr();
}

void frmPlant::GovCombo_Click(short /*area*/) {
  CurGovernorateId = GovCombo->BoundText();
  Data3->Requery(" Select * from directorate_table where gid = " + IdText(GovCombo->BoundText()));
  DirCombo->SetText("");
  FrmCombo->SetText("");
  plantation_date->SetText("");
  area1->SetText("");
  Data4->Requery(" Select * from farm_table where fid < 0");
  Data5->Requery("Select * from farm_table where fid < 0");
  CleanScr();
}

void frmPlant::DirCombo_Change() {
  CurDirectorateId = DirCombo->BoundText();
  Data5->Requery("Select * from farm_table where did = " + IdText(DirCombo->BoundText()));
  CleanScr();
}

void frmPlant::FrmCombo_Click(short /*area*/) {
  CurFarmId = FrmCombo->BoundText();
  CurFarmName = FrmCombo->Text();
  // Farm ids stay within 1 to 32767; a bound value beyond that chooses no farm.
  SelFid = rt::ToInt16(rt::Val(FrmCombo->BoundText())).value_or(0);

  if (!FrmCombo->Text().empty()) {
    const FarmKey key = ReadFarmKey();
    const std::string S = std::to_string(SelFid);
    const std::string criterion = "fid = " + S + " and gid = " + key.G() + " and did = " + key.D();
    FarmSql = "Select * from farm_table where gid = " + key.G() + " and did = " + key.D() +
              " and fid = " + S;
    Data4->Requery(FarmSql);
    Data4->Recordset()->FindFirst(criterion);

    FarmSql = "Select * from soil_analysis_table where gid = " + key.G() + " and did = " + key.D() +
              " and fid = " + S;
    Data27->Requery(FarmSql);
    Data27->Recordset()->FindFirst(criterion);
  } else {
    ClearFarmBoxes();
  }

  LoadedFarmLayout();
}

void frmPlant::CleanScr() {
  FrmCombo->SetText("");
  ClearFarmBoxes();
}

void frmPlant::ClearFarmBoxes() {
  plantation_date->SetText("");
  area1->SetText("");
  irrigation_method->SetText("");
  type1->SetText("");
  drainage_system->SetText("");
  nt->SetText("");
  r_dist->SetText("");
  t_dist->SetText("");
  water_source->SetText("");
  variety_name->SetText("");
  control_of_water->SetText("");
  previous_crop->SetText("");
  phosphor_fertilizer_name->SetText("");
  number_of_dripper->SetText("");
  organic_manure_name->SetText("");
  organic_manure_qty->SetText("");
  mulch_used1->SetText("");
  tunnel_painting->SetText("");
  agriculture_method->SetText("");
  plastic_age->SetText("");
  rate_of_dripper_flow->SetText("");
  control_of_dripper->SetText("");
  equipment->SetText("");
  user_suggested_interval->SetText("");
}

void frmPlant::NewRec_Click(int /*index*/) {
  SetIrrigationEntries(true);
  FullLayout(true);
  SecCombo->SetText("");
  GovCombo->SetText("");
  DirCombo->SetText("");
  CleanScr();
}

}  // namespace farmdb
