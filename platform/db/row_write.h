#pragma once
// The statement that stores a row being added or edited: the columns assigned since AddNew or
// Edit, as parameters. Shared by the recordsets that can change rows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/column_kind.h"
#include "platform/db/value.h"

namespace db {

struct RowWrite {
  std::string sql;  // without its RETURNING clause
  std::vector<Value> params;
};

// A condition on a table's row that a write of it must meet (SQL over the row's columns), with
// its parameters; an empty text sets none.
struct RowCondition {
  std::string sql;
  std::vector<Value> params;
};

// An INSERT of the assigned columns into the table (quoted for SQL); DEFAULT VALUES when none
// was assigned.
RowWrite InsertRow(const std::string& table, const std::vector<std::string>& names,
                   const std::vector<bool>& assigned, const std::vector<Value>& values);

// An UPDATE of the assigned columns of the row with that rowid, made only when the row meets
// `guard`; nothing when no column was assigned (the row then stays as it is).
std::optional<RowWrite> UpdateRow(const std::string& table, const std::vector<std::string>& names,
                                  const std::vector<bool>& assigned,
                                  const std::vector<Value>& values, std::int64_t rowid,
                                  const RowCondition& guard = {});

class Database;

// The row being added or edited: its values, the columns assigned since AddNew or Edit, and the
// first value a column refused (the row is then refused whole at Update).
class RowEdit {
 public:
  enum class Mode { None, Adding, Editing };

  Mode mode() const { return mode_; }
  bool Active() const { return mode_ != Mode::None; }
  const Value& Get(std::size_t column) const { return values_[column]; }

  // Starts an add (every value Null) or an edit (the row's values).
  void Begin(Mode mode, std::vector<Value> values);
  // Assigns a column, converted as its kind demands; a refused value raises DbError and is
  // remembered.
  void Assign(std::size_t column, detail::ColumnKind kind, const Value& value,
              std::string_view name);
  // Stores the row in the table (quoted for SQL) through the database's one write path, and
  // gives back the `returning` columns of the stored row ("_rowid_, *"), as many as `width`;
  // none when an edit assigned no column (the row then stays as it is). The add or edit is over
  // whatever happens: a row with a refused value and the engine's refusal raise DbError, an
  // edited row no longer in the table or not meeting `guard` raises DbError of the cause Gone,
  // and `moved` is called (as it is when nothing was assigned) so that boxes bound to the row
  // show it as it stands. Without an add or edit, DbError and nothing else. `rowid` names the
  // edited row.
  std::optional<std::vector<Value>> Store(Database& db, const std::string& table,
                                          const std::vector<std::string>& names, std::int64_t rowid,
                                          const RowCondition& guard, std::string_view returning,
                                          std::size_t width, const std::function<void()>& moved);
  void Abandon();

 private:
  // Ends the add or edit: the statement that stores the row, nothing when an edit assigned no
  // column. A refused row raises DbError.
  std::optional<RowWrite> Finish(const std::string& table, const std::vector<std::string>& names,
                                 std::int64_t rowid, const RowCondition& guard);

  Mode mode_ = Mode::None;
  std::vector<Value> values_;
  std::vector<bool> assigned_;
  std::optional<std::string> refused_;
};

}  // namespace db
