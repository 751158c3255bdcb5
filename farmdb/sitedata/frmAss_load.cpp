// Showing the site assessment form: its title names the farm and its data source is pointed
// at the farm's assessment row. Quit closes it.
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/sitedata/frmAss.h"

namespace farmdb {

void frmAss::Form_Load() {
  const FarmKey key = ReadFarmKey();

  Label1->SetCaption(" بيانات تقييم موقع مزرعة   " + ChosenFarmName());

  Data8->SetDatabase(AppDb);
  Data8->Requery(" Select * from soil_assessment_table" + key.WhereClause());
  Data8->Recordset()->FindFirst(key.Criterion());
}

void frmAss::Quit_Click() { Unload(); }

}  // namespace farmdb
