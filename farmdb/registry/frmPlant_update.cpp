// Updating the stored farm clicked last in the farm list.
#include "farmdb/registry/frmPlant.h"

namespace farmdb {

void frmPlant::Update_Click() {}

}  // namespace farmdb
