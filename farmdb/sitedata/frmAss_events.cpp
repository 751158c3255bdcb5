// Wiring of the site assessment form's buttons to their handlers.
#include "farmdb/shell/handlers.h"
#include "farmdb/sitedata/frmAss.h"

namespace farmdb {

void frmAss::ConnectHandlers() {
  On(Save, &forms::CommandButton::Click, this, &frmAss::Save_Click);
  On(Update, &forms::CommandButton::Click, this, &frmAss::Update_Click);
  On(Delete, &forms::CommandButton::Click, this, &frmAss::Delete_Click);
  On(Quit, &forms::CommandButton::Click, this, &frmAss::Quit_Click);
}

}  // namespace farmdb
