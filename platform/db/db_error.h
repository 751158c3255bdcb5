#pragma once
// The one error of the database layer.
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace db {

// What kept the engine from doing its work, as far as the user can act on it.
enum class FailureCause {
  Other,     // anything else: the reason says what
  Locked,    // another program holds the file past the wait for it
  DiskFull,  // the disk (or the file's allowed size) has no room for the change
  ReadOnly,  // the file or its folder can only be read
  Damaged,   // the file is not a sound database
  // Found by the layer: the row at a recordset's place is no longer one of its rows (another
  // program deleted it, or changed it so that the recordset's query no longer selects it).
  Gone,
  // Found by the layer: another program renumbered the table's rows (it compacted the file), so
  // the rows a recordset had found are named otherwise now; nothing was written.
  Renumbered,
};

// Every failure of the database (wrong SQL, a missing table or column, a locked, damaged or
// missing file, a refused write) is raised as this error. what() tells a developer what was
// being done (the statement included); reason() is the engine's own account without the
// statement, and cause() sorts it for the user.
class DbError : public std::runtime_error {
 public:
  // A failure found by the layer itself: its text is the reason.
  explicit DbError(const std::string& what, FailureCause cause = FailureCause::Other)
      : std::runtime_error(what), reason_(what), code_(0), layerCause_(cause) {}
  // A failure of the engine: its extended result code and its message.
  DbError(const std::string& what, std::string reason, int code)
      : std::runtime_error(what), reason_(std::move(reason)), code_(code) {}

  const std::string& reason() const { return reason_; }
  // The engine's extended result code; 0 for a failure found by the layer.
  int code() const { return code_; }
  FailureCause cause() const;

 private:
  std::string reason_;
  int code_;
  FailureCause layerCause_ = FailureCause::Other;  // of a failure found by the layer
};

namespace detail {

// Raises DbError made of what was being done and the engine's last failure on the connection.
[[noreturn]] void Fail(sqlite3* h, std::string_view what);

}  // namespace detail

}  // namespace db
