#pragma once
// A prepared SQLite statement that finalises itself. For the layer's own parts only.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/value.h"

namespace db::detail {

class Statement {
 public:
  // Prepares exactly one statement; trailing blanks and ';' are allowed, a second
  // statement is not. Raises DbError with the engine's message.
  Statement(sqlite3* h, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the parameters '?' in order; their number must match.
  void Bind(const std::vector<Value>& params);
  void Bind(int index, const Value& v);  // index from 1
  // One step: true when a row is ready, false when done. Raises DbError on failure.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) [[likely]]
      return true;
    if (rc == SQLITE_DONE) return false;
    StepFailed();
  }
  void Reset();

  int ColumnCount() const;
  std::string ColumnName(int i) const;
  // The declared type of a result column that comes straight from a table column, else "".
  std::string DeclaredType(int i) const;
  Value Column(int i) const;

  sqlite3_stmt* get() const { return stmt_; }

 private:
  [[noreturn]] void StepFailed();

  sqlite3* h_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace db::detail
