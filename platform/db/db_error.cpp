/*
 * Sorts an engine failure's result code into a cause the user can act on, and raises DbError from
 * a connection's last failure.
 */
#include "platform/db/db_error.h"

#include <sqlite3.h>

namespace db {

FailureCause DbError::cause() const {
  if (code_ == 0) return layerCause_;
  // An extended code keeps its primary code in its low byte, so SQLITE_BUSY_SNAPSHOT still counts
  // as Locked.
  switch (code_ & 0xff) {
    case SQLITE_BUSY:
      return FailureCause::Locked;
    case SQLITE_FULL:
      return FailureCause::DiskFull;
    case SQLITE_READONLY:
      return FailureCause::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return FailureCause::Damaged;
    default:
      return FailureCause::Other;
  }
}

namespace detail {

void Fail(sqlite3* h, std::string_view what) {
  if (h == nullptr) throw DbError(std::string(what));
  const std::string reason = sqlite3_errmsg(h);
  throw DbError(std::string(what) + ": " + reason, reason, sqlite3_extended_errcode(h));
}

}  // namespace detail

}  // namespace db
