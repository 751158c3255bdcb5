/*
 * Wraps one prepared SQLite statement. The constructor prepares the text and refuses any second
 * statement after the first. Bind passes Values as positional parameters, Step (in the header)
 * advances through the rows, and the column readers read the current row. Reset rewinds the
 * statement and clears its bindings, so the caller binds again before the next run.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <limits>

#include "platform/db/column_value.h"

namespace db::detail {

namespace {

// A null pointer or an empty text counts as blank. For example " ;\n" gives true, while "; SELECT
// 1" gives false at the 'S'.
bool OnlyBlanksOrSemicolons(const char* p) {
  for (; p != nullptr && *p != '\0'; ++p) {
    const char c = *p;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
  }
  return true;
}

}  // namespace

Statement::Statement(sqlite3* h, std::string_view sql) : h_(h) {
  if (h_ == nullptr) throw DbError("the database is closed");
  // sqlite3_prepare_v2 takes the length as an int, so a longer text cannot be passed to it.
  if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw DbError("SQL text too long");
  }
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(h_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) {
    Fail(h_, "cannot run \"" + std::string(sql) + "\"");
  }
  // Preparing succeeds with no statement when the text holds only blanks or comments.
  if (stmt_ == nullptr) throw DbError("empty SQL text");
  // The tail pointer points into sql, which need not be NUL-terminated.
  const std::string rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
  if (!OnlyBlanksOrSemicolons(rest.c_str())) {
    // A constructor that throws gets no destructor run, so the prepared statement is finalised
    // here first.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw DbError("more than one statement in \"" + std::string(sql) + "\"");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(const std::vector<Value>& params) {
  const int wanted = sqlite3_bind_parameter_count(stmt_);
  if (static_cast<std::size_t>(wanted) != params.size()) {
    throw DbError("the statement takes " + std::to_string(wanted) + " parameters, " +
                  std::to_string(params.size()) + " given: \"" + sqlite3_sql(stmt_) + "\"");
  }
  // SQLite numbers its parameters from 1, so params[0] goes to index 1.
  for (std::size_t i = 0; i < params.size(); ++i) Bind(static_cast<int>(i + 1), params[i]);
}

void Statement::Bind(int index, const Value& v) {
  int rc = SQLITE_OK;
  if (const auto* i = v.integer()) {
    rc = sqlite3_bind_int64(stmt_, index, *i);
  } else if (const auto* d = v.real()) {
    rc = sqlite3_bind_double(stmt_, index, *d);
  } else if (v.IsNull()) {
    rc = sqlite3_bind_null(stmt_, index);
  } else {
    // Texts as they are; dates as "yyyy/mm/dd", the form a date takes in a text column.
    const std::string text = v.text() != nullptr ? *v.text() : v.AsText();
    // SQLITE_TRANSIENT makes SQLite take its own copy, because text is a local that ends with this
    // block.
    rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (rc != SQLITE_OK) Fail(h_, "cannot pass a parameter");
}

void Statement::StepFailed() {
  const std::string sql = sqlite3_sql(stmt_);
  // The SQL is copied before the reset for the message, and the reset lets the statement be
  // stepped again from the start.
  sqlite3_reset(stmt_);
  Fail(h_, "\"" + sql + "\" failed");
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // Bindings are cleared as well, so every parameter must be bound again; any left unbound reads
  // as NULL.
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int i) const {
  const char* n = sqlite3_column_name(stmt_, i);
  // A null name becomes "" rather than a std::string built from nullptr.
  return n != nullptr ? n : "";
}

std::string Statement::DeclaredType(int i) const {
  const char* t = sqlite3_column_decltype(stmt_, i);
  return t != nullptr ? t : "";
}

Value Statement::Column(int i) const { return ColumnValue(stmt_, i); }

}  // namespace db::detail
