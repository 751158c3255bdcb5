// Choosing the farm: the four linked lists, the clearing of the farm boxes and "سجل جديد".
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {

// Each level's choice empties every list below it. The `< 0` queries are used here to empty the
// lower lists' sources until their parent is chosen.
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

// Only the farm list and boxes reset; the sector and governorate choices stay.
void frmPlant::DirCombo_Change() {
  CurDirectorateId = DirCombo->BoundText();
  Data5->Requery("Select * from farm_table where did = " + IdText(DirCombo->BoundText()));
  CleanScr();
}

// An empty farm text clears the boxes, but `LoadedFarmLayout` still runs and rearranges them by
// whatever type and method texts remain.
void frmPlant::FrmCombo_Click(short /*area*/) {
  CurFarmId = FrmCombo->BoundText();
  CurFarmName = FrmCombo->Text();
  // Farm ids stay within 1 to 32767; a bound value beyond that chooses no farm.
  SelFid = rt::ToInt16(rt::Val(FrmCombo->BoundText())).value_or(0);

  if (!FrmCombo->Text().empty()) {
    FarmKey farm = ReadFarmKey();
    // The key read from the lists gets `SelFid` as its farm id, so an out-of-range bound value
    // queries for farm 0.
    farm.fid = SelFid;
    FarmSql = "Select * from farm_table" + farm.WhereClause();
    Data4->Requery(FarmSql);
    Data4->Recordset()->FindFirst(farm.Criterion());

    FarmSql = "Select * from soil_analysis_table" + farm.WhereClause();
    Data27->Requery(FarmSql);
    Data27->Recordset()->FindFirst(farm.Criterion());
  } else {
    farmBoxes_.Clear();
  }

  LoadedFarmLayout();
}

// Empties the farm name and every farm box, leaving the three upper lists as they are.
void frmPlant::CleanScr() {
  FrmCombo->SetText("");
  farmBoxes_.Clear();
}

// Flooding is offered again and every box is shown, so a new farm starts from the full layout with
// all four lists emptied.
void frmPlant::NewRec_Click(int /*index*/) {
  SetIrrigationEntries(true);
  FullLayout(true);
  SecCombo->SetText("");
  GovCombo->SetText("");
  DirCombo->SetText("");
  CleanScr();
}

}  // namespace farmdb
