/*
 * Builds the INSERT, or the guarded UPDATE, that stores a row, and carries that row in RowEdit
 * from Begin through Assign to Store or Abandon. Only columns assigned since Begin enter the
 * statement, as positional parameters in column order. The first value a column refused is
 * remembered, and the whole row is refused at Finish. Store runs the statement with a RETURNING
 * clause and calls `moved` on every outcome except a stored write.
 */
#include "platform/db/row_write.h"

#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/jet_sql.h"
#include "platform/runtime/invariant.h"

namespace db {

RowWrite InsertRow(const std::string& table, const std::vector<std::string>& names,
                   const std::vector<bool>& assigned, const std::vector<Value>& values) {
  RowWrite write;
  std::string cols;
  std::string marks;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (!assigned[c]) continue;
    // A non-empty parameter list means a column is already listed, so separators go before every
    // column but the first. With a, b, c and only a and c assigned, the SQL gets ("a", "c") and
    // (?, ?).
    if (!write.params.empty()) {
      cols += ", ";
      marks += ", ";
    }
    cols += detail::QuoteIdentifier(names[c]);
    marks += "?";
    write.params.push_back(values[c]);
  }
  // With nothing assigned, DEFAULT VALUES lets the engine fill every column.
  write.sql = write.params.empty()
                  ? "INSERT INTO " + table + " DEFAULT VALUES"
                  : "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")";
  return write;
}

std::optional<RowWrite> UpdateRow(const std::string& table, const std::vector<std::string>& names,
                                  const std::vector<bool>& assigned,
                                  const std::vector<Value>& values, std::int64_t rowid,
                                  const RowCondition& guard) {
  RowWrite write;
  std::string sets;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (!assigned[c]) continue;
    if (!write.params.empty()) sets += ", ";
    sets += detail::QuoteIdentifier(names[c]) + " = ?";
    write.params.push_back(values[c]);
  }
  // An edit that assigned nothing builds no statement, so the row is not touched.
  if (write.params.empty()) return std::nullopt;
  write.sql = "UPDATE " + table + " SET " + sets + " WHERE _rowid_ = ?";
  // The rowid parameter follows the SET values and precedes the guard's, in the order of the
  // placeholders.
  write.params.emplace_back(rowid);
  if (!guard.sql.empty()) {
    // The newline ends any line comment at the guard's end, so the closing parenthesis still
    // counts.
    write.sql += " AND (" + guard.sql + "\n)";
    write.params.insert(write.params.end(), guard.params.begin(), guard.params.end());
  }
  return write;
}

void RowEdit::Begin(Mode mode, std::vector<Value> values) {
  assigned_.assign(values.size(), false);
  values_ = std::move(values);
  // A refusal from an earlier add or edit must not refuse the new row.
  refused_.reset();
  mode_ = mode;
}

void RowEdit::Assign(std::size_t column, detail::ColumnKind kind, const Value& value,
                     std::string_view name) {
  if (mode_ == Mode::None) throw DbError("a field is assigned without AddNew or Edit");
  rt::Invariant(column < values_.size(), "a field is assigned past the row's columns");
  try {
    values_[column] = detail::ConvertForColumn(kind, value, name);
    // A column counts as assigned only once its conversion succeeded.
    assigned_[column] = true;
  } catch (const DbError& e) {
    // The row would be stored without this value: Update refuses it too.
    if (!refused_) refused_ = e.what();
    throw;
  }
}

std::optional<RowWrite> RowEdit::Finish(const std::string& table,
                                        const std::vector<std::string>& names, std::int64_t rowid,
                                        const RowCondition& guard) {
  if (mode_ == Mode::None) throw DbError("Update without AddNew or Edit");
  // Each value goes to the column of its place: a row of another width would store values
  // under the wrong columns.
  rt::Invariant(values_.size() == names.size(), "the row's values do not match its columns");
  const Mode mode = mode_;
  // The mode is cleared before the refusal check, so the add or edit ends even when Finish throws.
  mode_ = Mode::None;
  if (refused_) {
    const std::string why = *refused_;
    refused_.reset();
    throw DbError("the row was not stored: " + why);
  }
  // An add ignores rowid and guard.
  if (mode == Mode::Adding) return InsertRow(table, names, assigned_, values_);
  return UpdateRow(table, names, assigned_, values_, rowid, guard);
}

std::optional<std::vector<Value>> RowEdit::Store(Database& db, const std::string& table,
                                                 const std::vector<std::string>& names,
                                                 std::int64_t rowid, const RowCondition& guard,
                                                 std::string_view returning, std::size_t width,
                                                 const std::function<void()>& moved) {
  if (mode_ == Mode::None) throw DbError("Update without AddNew or Edit");
  try {
    const std::optional<RowWrite> write = Finish(table, names, rowid, guard);
    if (!write) {
      moved();
      return std::nullopt;
    }
    std::vector<Value> stored =
        db.Change(write->sql + " RETURNING " + std::string(returning), write->params);
    // For an update, no returned row means that no row matched both the rowid and the guard.
    if (stored.empty()) {
      throw DbError("the row was not stored: it is no longer one of the recordset's rows",
                    FailureCause::Gone);
    }
    // The caller's width includes every returned column: for "_rowid_, *" that is the columns plus
    // one.
    if (stored.size() != width) {
      throw DbError("the table changed its columns while the recordset was open");
    }
    return stored;
  } catch (const DbError&) {
    // On any failure the listener runs before the rethrow, so bound boxes show the row as it
    // stands.
    moved();
    throw;
  }
}

void RowEdit::Abandon() {
  mode_ = Mode::None;
  refused_.reset();
  // The values and assignments are dropped too, so nothing from the abandoned row survives until
  // the next Begin.
  values_.clear();
  assigned_.clear();
}

}  // namespace db
