// Saving a new farm.
#include "farmdb/registry/frmPlant.h"

namespace farmdb {

void frmPlant::Save_Click() {}

bool frmPlant::InList(const std::string&, const std::string&) const { return false; }

}  // namespace farmdb
