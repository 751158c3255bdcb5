// The start form's load: the database opened, the hand-off table emptied, only the sector
// list filled.
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/database_file.h"

namespace farmdb {

void frmPlant::Form_Load() {
  MsgShowing = 0;

  for (QWidget* w : std::initializer_list<QWidget*>{
           nt, t_dist, r_dist, plantation_date, type1, area1, equipment, plastic_age,
           tunnel_painting, Label10, Label9, Label11, Label6, Label14, Label12, Label33}) {
    w->setVisible(true);
  }
  HideCalendar();

  SelectionDone = 0;

  AppDb = OpenProgramDatabase(databaseFile_);
  for (forms::DataSource* source : {Data1, Data2, Data3, Data4, Data5, Data6, Data27}) {
    source->SetDatabase(AppDb);
  }

  // The hand-off table is emptied; one that is empty already is left unwritten, so that a start
  // costs no write to the disk.
  FarmSql = "delete * from select_table";
  if (!AppDb->OpenRecordset("select_table")->Eof()) AppDb->Execute(FarmSql);

  Data2->Requery(" Select * from governorate_table where sid < 0");
  GovCombo->SetText("");
  Data3->Requery(" Select * from directorate_table where did < 0");
  DirCombo->SetText("");
  Data4->Requery("Select * from farm_table where fid < 0");
  Data5->Requery("Select * from farm_table where fid < 0");
  Data27->Requery("Select * from soil_analysis_table where fid < 0");
  FrmCombo->SetText("");

  // The sector list's source keeps its designed record source: every sector.
  Data1->Refresh();
}

}  // namespace farmdb
