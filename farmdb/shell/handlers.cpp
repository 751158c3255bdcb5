#include "farmdb/shell/handlers.h"

#include "farmdb/shell/messages.h"

namespace farmdb {

void ReportDatabaseFailure(const std::string& detail) { ShowError(kDatabaseFailed + detail); }

}  // namespace farmdb
