#include "platform/db/recordset.h"

namespace db {

Recordset::~Recordset() = default;

}  // namespace db
