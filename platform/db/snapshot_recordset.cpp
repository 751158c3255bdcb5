#include "platform/db/snapshot_recordset.h"

#include <sqlite3.h>

#include "platform/db/ascii_case.h"
#include "platform/db/database.h"
#include "platform/db/jet_sql.h"
#include "platform/db/row_write.h"
#include "platform/db/statement.h"
#include "platform/runtime/invariant.h"

namespace db::detail {

SnapshotRecordset::SnapshotRecordset(std::shared_ptr<Database> db, std::string_view tableOrSql,
                                     const std::vector<Value>& params)
    : db_(std::move(db)) {
  sqlite3* h = db_->handle();
  std::string sql;
  std::optional<std::string> table;
  if (IsTableName(tableOrSql)) {
    // A bare table name: its quoting (if any) is read and the name quoted afresh.
    table = SingleTableOf("select * from " + std::string(tableOrSql));
    if (!table) throw DbError("not a table name: \"" + std::string(tableOrSql) + "\"");
    sql = "SELECT * FROM " + QuoteIdentifier(*table);
  } else {
    sql = RewriteJet(tableOrSql);
    table = SingleTableOf(sql);
  }

  // A recordset on one table reads each row's rowid too, so that an edit changes exactly
  // that row. When the engine refuses that form (a view, say), the rows are read as asked,
  // and the recordset is read-only.
  std::unique_ptr<Statement> st;
  if (table) {
    try {
      st = std::make_unique<Statement>(h, "SELECT _rowid_, *" + std::string(AfterSelectStar(sql)));
    } catch (const DbError&) {
      table.reset();
    }
  }
  if (!st) st = std::make_unique<Statement>(h, sql);
  st->Bind(params);

  const int first = table ? 1 : 0;
  const int count = st->ColumnCount();
  for (int i = first; i < count; ++i) {
    names_.push_back(st->ColumnName(i));
    kinds_.push_back(KindOfDeclaredType(st->DeclaredType(i)));
    casts_.emplace_back(AffinityCastOf(st->DeclaredType(i)));
  }
  width_ = names_.size();
  store_ = RowStore(width_);
  // An edit names its row by the rowid read here: it is made only while the row is still one
  // the query selects (or holds what this recordset stored in it) and the rowid still names it.
  if (table) membership_.emplace(*db_, AfterSingleTable(sql), params);
  // The rowids are read under the cookie read with the first of them (while the statement holds
  // the file).
  bool more = st->Step();
  if (membership_) membership_->KeysRead();
  for (; more; more = st->Step()) {
    rowids_.push_back(table ? sqlite3_column_int64(st->get(), 0) : 0);
    store_.AppendFrom(st->get(), first);
  }
  table_ = std::move(table);
  pos_ = 0;
}

SnapshotRecordset::~SnapshotRecordset() = default;

void SnapshotRecordset::CheckOpen() const {
  if (closed_) throw DbError("the recordset is closed");
  if (!db_->IsOpen()) throw DbError("the database of the recordset is closed");
}

bool SnapshotRecordset::Eof() const { return pos_ >= static_cast<std::ptrdiff_t>(Rows()); }

bool SnapshotRecordset::Bof() const { return pos_ < 0 || Rows() == 0; }

long SnapshotRecordset::RecordCount() const { return static_cast<long>(Rows()); }

void SnapshotRecordset::MoveTo(std::ptrdiff_t pos) {
  Abandon();
  pos_ = pos;
  NotifyMove();
}

void SnapshotRecordset::MoveFirst() {
  CheckOpen();
  MoveTo(0);
}

void SnapshotRecordset::MoveLast() {
  CheckOpen();
  MoveTo(Rows() == 0 ? 0 : static_cast<std::ptrdiff_t>(Rows()) - 1);
}

void SnapshotRecordset::MoveNext() {
  CheckOpen();
  const auto end = static_cast<std::ptrdiff_t>(Rows());
  MoveTo(pos_ < end ? pos_ + 1 : end);
}

void SnapshotRecordset::MovePrevious() {
  CheckOpen();
  MoveTo(pos_ >= 0 ? pos_ - 1 : -1);
}

std::size_t SnapshotRecordset::IndexOf(std::string_view name) const {
  for (const auto& e : lookup_) {
    if (!e.name.empty() && e.name == name) return e.index;
  }
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (SameNoCase(names_[i], name)) {
      lookup_[lookupNext_] = LookupEntry{std::string(name), i};
      lookupNext_ = (lookupNext_ + 1) % lookup_.size();
      return i;
    }
  }
  throw DbError("no field \"" + std::string(name) + "\" in the recordset");
}

Value SnapshotRecordset::Field(std::string_view name) const {
  CheckOpen();
  const std::size_t i = IndexOf(name);
  if (edit_.Active()) return edit_.Get(i);
  if (Bof() || Eof()) throw DbError("no current record");
  return store_.Get(static_cast<std::size_t>(pos_), i);
}

std::vector<std::vector<Value>> SnapshotRecordset::ReadColumns(
    const std::vector<std::string>& columns) const {
  CheckOpen();
  std::vector<std::vector<Value>> out;
  for (const auto& name : columns) {
    const std::size_t i = IndexOf(name);
    auto& values = out.emplace_back();
    values.reserve(Rows());
    for (std::size_t r = 0; r < Rows(); ++r) values.push_back(store_.Get(r, i));
  }
  return out;
}

// Finds -------------------------------------------------------------------------------------

bool SnapshotRecordset::Find(std::string_view criterion, std::ptrdiff_t from, std::ptrdiff_t step) {
  CheckOpen();
  Abandon();
  // The criterion is read by the engine over each row of the snapshot: the values of the
  // columns it names are passed as parameters under the column names, cast to the type of
  // their column, so that comparisons behave exactly as in a query on the same columns. A
  // number column's text (a value its type could not take) is passed as it is. A name that
  // is no column is left out and so raises the engine's "no such column".
  const std::vector<std::string> words = WordsOf(criterion);
  std::vector<std::size_t> used;
  for (std::size_t i = 0; i < width_; ++i) {
    bool named = false;
    for (const auto& w : words) named = named || SameNoCase(w, names_[i]);
    if (named) used.push_back(i);
  }
  // One statement per set of casts a row needs: bit k set when the k-th named column is
  // cast to its number type for that row.
  const auto needsNumberCast = [this](std::size_t col) {
    return casts_[col] == "NUMERIC" || casts_[col] == "REAL";
  };
  const auto sqlFor = [&](std::uint64_t mask) {
    std::string sql = "SELECT 1 FROM (SELECT ";
    for (std::size_t k = 0; k < used.size(); ++k) {
      const std::size_t i = used[k];
      if (k > 0) sql += ", ";
      const bool cast = casts_[i] == "TEXT" || (k < 64 && ((mask >> k) & 1U) != 0U);
      sql += cast ? "CAST(? AS " + casts_[i] + ")" : std::string("?");
      sql += " AS " + QuoteIdentifier(names_[i]);
    }
    if (used.empty()) sql += "NULL";
    sql += ") WHERE (" + std::string(criterion) + "\n)";
    return sql;
  };
  std::map<std::uint64_t, std::unique_ptr<Statement>> statements;
  statements[0] = std::make_unique<Statement>(db_->handle(), sqlFor(0));

  const auto rows = static_cast<std::ptrdiff_t>(Rows());
  for (std::ptrdiff_t r = from; r >= 0 && r < rows; r += step) {
    const auto row = static_cast<std::size_t>(r);
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < used.size() && k < 64; ++k) {
      if (needsNumberCast(used[k]) && store_.IsNumber(row, used[k])) mask |= std::uint64_t{1} << k;
    }
    auto& st = statements[mask];
    if (!st) st = std::make_unique<Statement>(db_->handle(), sqlFor(mask));
    sqlite3_reset(st->get());
    for (std::size_t k = 0; k < used.size(); ++k) {
      if (store_.Bind(st->get(), static_cast<int>(k + 1), row, used[k]) != SQLITE_OK) {
        Fail(db_->handle(), "cannot pass a value to the criterion");
      }
    }
    if (st->Step()) {
      noMatch_ = false;
      pos_ = r;
      NotifyMove();
      return true;
    }
  }
  noMatch_ = true;
  return false;
}

bool SnapshotRecordset::FindFirst(std::string_view criterion) { return Find(criterion, 0, 1); }

bool SnapshotRecordset::FindLast(std::string_view criterion) {
  return Find(criterion, static_cast<std::ptrdiff_t>(Rows()) - 1, -1);
}

bool SnapshotRecordset::FindNext(std::string_view criterion) {
  return Find(criterion, pos_ < 0 ? 0 : pos_ + 1, 1);
}

bool SnapshotRecordset::FindPrevious(std::string_view criterion) {
  const auto rows = static_cast<std::ptrdiff_t>(Rows());
  return Find(criterion, pos_ >= rows ? rows - 1 : pos_ - 1, -1);
}

// Row changes -------------------------------------------------------------------------------

void SnapshotRecordset::AddNew() {
  CheckOpen();
  if (!table_) throw DbError("rows cannot be added to this recordset: it is not on one table");
  Abandon();
  edit_.Begin(Mode::Adding, std::vector<Value>(width_));
}

void SnapshotRecordset::Edit() {
  CheckOpen();
  if (!table_) throw DbError("rows of this recordset cannot be edited: it is not on one table");
  Abandon();
  if (Bof() || Eof()) throw DbError("no current record to edit");
  const auto row = static_cast<std::size_t>(pos_);
  edit_.Begin(Mode::Editing, store_.Row(row));
}

void SnapshotRecordset::SetField(std::string_view name, const Value& value) {
  CheckOpen();
  const std::size_t i = IndexOf(name);
  edit_.Assign(i, kinds_[i], value, names_[i]);
}

std::int64_t SnapshotRecordset::EditedRowid() const {
  if (edit_.mode() != Mode::Editing) return 0;
  // Moving ends an edit: the row edited is still the current one.
  rt::Invariant(pos_ >= 0 && static_cast<std::size_t>(pos_) < Rows(),
                "an edit stands on no row of the recordset");
  return rowids_[static_cast<std::size_t>(pos_)];
}

void SnapshotRecordset::Update() {
  CheckOpen();
  const Mode mode = edit_.mode();
  const std::int64_t edited = EditedRowid();
  const RowCondition guard = mode == Mode::Editing && membership_
                                 ? membership_->WriteCondition(edited, names_)
                                 : RowCondition{};
  std::optional<std::vector<Value>> stored;
  try {
    stored = edit_.Store(*db_, table_ ? QuoteIdentifier(*table_) : std::string(), names_, edited,
                         guard, "_rowid_, *", width_ + 1, [this] { NotifyMove(); });
  } catch (const DbError& e) {
    if (e.cause() != FailureCause::Gone || !membership_ || membership_->KeysStillMeant()) throw;
    ThrowRenumbered();
  }
  if (!stored) return;  // nothing assigned: the row stays as it is
  const std::int64_t rowid = *(*stored)[0].integer();
  const std::vector<Value> row(stored->begin() + 1, stored->end());
  if (membership_) membership_->Store(rowid, row);

  if (mode == Mode::Adding) {
    // The new row joins the snapshot at its end; the current row stays where it was.
    const bool wasAtEnd = Eof();
    rowids_.push_back(rowid);
    store_.Append(row);
    if (wasAtEnd) pos_ = static_cast<std::ptrdiff_t>(Rows());
  } else {
    const auto at = static_cast<std::size_t>(pos_);
    rowids_[at] = rowid;
    store_.Replace(at, row);
  }
  NotifyMove();
}

void SnapshotRecordset::Abandon() {
  if (!edit_.Active()) return;
  edit_.Abandon();
}

void SnapshotRecordset::CancelUpdate() {
  CheckOpen();
  if (!edit_.Active()) return;
  Abandon();
  NotifyMove();
}

void SnapshotRecordset::Close() {
  if (closed_) return;
  Abandon();
  closed_ = true;
  store_.Clear();
  rowids_.clear();
  pos_ = 0;
}

}  // namespace db::detail
