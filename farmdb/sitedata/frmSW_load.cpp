// Showing the soil and water form: its title names the farm, and both data sources are
// pointed at the farm's rows. Quit closes it.
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/sitedata/frmSW.h"

namespace farmdb {

void frmSW::Form_Load() {
  const FarmKey key = ReadFarmKey();
  const std::string find = "gid = " + key.G() + " and did = " + key.D();

  Label1->SetCaption(" بيانات التربة و المياه لمزرعة  " + ChosenFarmName());

  Data5->SetDatabase(AppDb);
  Data5->Requery(" Select * from soil_table" + key.WhereClause());
  Data5->Recordset()->FindFirst(find);

  Data6->SetDatabase(AppDb);
  Data6->Requery(" Select * from water_table" + key.WhereClause());
  Data6->Recordset()->FindFirst(find);
}

void frmSW::Quit_Click() { Unload(); }

}  // namespace farmdb
