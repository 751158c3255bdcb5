#include "platform/db/database.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/jet_sql.h"
#include "platform/db/keyset_recordset.h"
#include "platform/db/snapshot_recordset.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// A briefly locked file is waited for this long before the lock is reported.
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void OpenFailed(sqlite3* h, const std::string& path, const std::string& why) {
  std::string msg = "cannot open the database \"" + path + "\": " + why;
  if (h != nullptr) {
    const std::string engine = sqlite3_errmsg(h);
    if (!engine.empty() && engine != why) msg += " (" + engine + ")";
    sqlite3_close_v2(h);
  }
  throw DbError(msg);
}

// Every database object of the program, so that the reads of all of them can be paused. The
// list is never destroyed: a database held by a static object (the program's own) is closed
// during the program's end, after every function's statics have gone.
std::vector<Database*>& Databases() {
  static auto* const all = new std::vector<Database*>();
  return *all;
}

}  // namespace

std::shared_ptr<Database> Database::Open(const std::string& path) {
  if (path.empty()) throw DbError("cannot open the database: no file name");
  sqlite3* h = nullptr;
  // Read-write, never create: a missing file stays missing. A connection is used by one
  // thread at a time, so the engine's own locking per call is not needed.
  const int rc =
      sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    OpenFailed(h, path, h != nullptr ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
  }
  sqlite3_extended_result_codes(h, 1);
  sqlite3_busy_timeout(h, kBusyTimeoutMs);

  // Opening is lazy: only reading the catalogue shows that the file is a database.
  long tables = 0;
  {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &st,
                           nullptr) != SQLITE_OK) {
      OpenFailed(h, path, sqlite3_errmsg(h));
    }
    const int step = sqlite3_step(st);
    if (step == SQLITE_ROW) tables = static_cast<long>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    if (step != SQLITE_ROW) OpenFailed(h, path, sqlite3_errmsg(h));
  }
  if (tables == 0) OpenFailed(h, path, "the file holds no tables; it is no database of ours");
  if (sqlite3_db_readonly(h, "main") != 0) {
    OpenFailed(h, path, "the file can only be read, not written");
  }
  try {
    detail::RegisterJetFunctions(h);
  } catch (const DbError& e) {
    OpenFailed(h, path, e.what());
  }
  return std::shared_ptr<Database>(new Database(h, path));
}

Database::Database(sqlite3* h, std::string path) : handle_(h), path_(std::move(path)) {
  Databases().push_back(this);
}

Database::~Database() {
  Close();
  auto& all = Databases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Database::Close() {
  for (auto* recordset : recordsets_) recordset->Release();
  if (handle_ != nullptr) {
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
  }
}

sqlite3* Database::handle() const { return handle_; }

std::int64_t Database::SchemaCookie() const {
  detail::Statement st(handle_, "PRAGMA schema_version");
  if (!st.Step()) throw DbError("the file's schema cookie could not be read");
  return sqlite3_column_int64(st.get(), 0);
}

unsigned int Database::DataVersion() const {
  unsigned int version = 0;
  if (handle_ != nullptr) {
    sqlite3_file_control(handle_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
  }
  return version;
}

void Database::Attach(detail::KeysetRecordset* recordset) { recordsets_.push_back(recordset); }

void Database::Detach(detail::KeysetRecordset* recordset) {
  recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), recordset),
                    recordsets_.end());
}

void Database::ParkRecordsets() {
  for (auto* recordset : recordsets_) recordset->Park();
}

void Database::PauseReads() noexcept {
  if (handle_ == nullptr) return;
  for (auto* recordset : recordsets_) recordset->Pause();
}

void Database::PauseAllReads() noexcept {
  for (auto* database : Databases()) database->PauseReads();
}

void Database::CheckChangeAllowed() const {
  if (handle_ == nullptr) throw DbError("the database is closed");
  if (transactions_ > 0 && sqlite3_get_autocommit(handle_) != 0) {
    throw DbError(
        "the change was not made: an earlier failure has already undone the transaction it "
        "belongs to");
  }
}

std::vector<Value> Database::Change(std::string_view sql, const std::vector<Value>& params) {
  if (handle_ == nullptr) throw DbError("the database is closed");
  detail::Statement st(handle_, sql);
  CheckChangeAllowed();
  // A change is never made while a read of a recordset is under way: the engine would
  // hold back committing it, and a rollback would break off the read.
  ParkRecordsets();
  st.Bind(params);
  std::vector<Value> first;
  if (st.Step()) {
    const int columns = st.ColumnCount();
    first.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) first.push_back(st.Column(c));
    // The statement is finished (and so committed) only when stepped to its end.
    while (st.Step()) {
    }
  }
  return first;
}

void Database::BeginSavepoint(const std::string& name) {
  if (handle_ == nullptr) throw DbError("the database is closed");
  detail::Statement st(handle_, "SAVEPOINT " + name);
  CheckChangeAllowed();
  while (st.Step()) {
  }
}

void Database::Execute(std::string_view sql, const std::vector<Value>& params) {
  Change(detail::RewriteJet(sql), params);
}

std::unique_ptr<Recordset> Database::OpenRecordset(std::string_view tableOrSql,
                                                   const std::vector<Value>& params) {
  if (handle_ == nullptr) throw DbError("the database is closed");
  // A query on one table is a keyset over its rows; any other query (joins, aggregates,
  // a view) is read whole when opened.
  std::optional<std::string> table;
  std::string rest;
  if (detail::IsTableName(tableOrSql)) {
    table = detail::SingleTableOf("select * from " + std::string(tableOrSql));
  } else {
    const std::string sql = detail::RewriteJet(tableOrSql);
    table = detail::SingleTableOf(sql);
    if (table) rest = std::string(detail::AfterSingleTable(sql));
  }
  if (table) {
    try {
      return std::make_unique<detail::KeysetRecordset>(shared_from_this(), *table, rest, params);
    } catch (const DbError&) {
      // Rows without keys, or a query the engine refuses: the snapshot reports it.
    }
  }
  return std::make_unique<detail::SnapshotRecordset>(shared_from_this(), tableOrSql, params);
}

}  // namespace db
