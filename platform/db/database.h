#pragma once
// The database engine as the forms use it: open a database file, run statements, open
// recordsets. Stands in for DAO on the Jet engine; built over SQLite.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/value.h"

struct sqlite3;

namespace db {

class Recordset;
namespace detail {
class KeysetRecordset;
}

class Database : public std::enable_shared_from_this<Database> {
 public:
  // Opens an existing database file for reading and writing. A missing, unreadable or
  // non-database file raises DbError; a missing file is never created.
  static std::shared_ptr<Database> Open(const std::string& path);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs a statement that returns no rows. Jet forms are accepted as written
  // ("delete * from t", DateValue('...')); '?' marks a parameter.
  void Execute(std::string_view sql, const std::vector<Value>& params = {});

  // Opens a recordset on a table name or a SELECT text (a leading blank allowed).
  // Recordsets on one table can add and edit rows.
  std::unique_ptr<Recordset> OpenRecordset(std::string_view tableOrSql,
                                           const std::vector<Value>& params = {});

  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  const std::string& path() const { return path_; }

  sqlite3* handle() const;  // for the layer's own parts only

  // Ends every read of the database's recordsets that is under way, keeping each one's place:
  // a read under way holds the file's shared lock, which keeps every other program from
  // writing. The program calls it whenever it is about to wait for the user. Never fails.
  void PauseReads() noexcept;
  // The same for every open database of the program.
  static void PauseAllReads() noexcept;

  // For the layer's own parts only: the one way a change reaches the file (Execute, both
  // recordsets' Update and the transactions all go through it). The statement is prepared;
  // then the change is refused with DbError when the database is closed, or when a transaction
  // of the program is open but the engine has already ended it (a failure rolled it back: the
  // change would otherwise be stored on its own, outside the transaction); then the open
  // recordsets are parked, so that no change is made while a read is under way; then the
  // statement runs to its end. Gives the values of its first row (a RETURNING clause's),
  // none when it gives no row.
  std::vector<Value> Change(std::string_view sql, const std::vector<Value>& params);

  // For the layer's own parts only: recordsets whose reads stay under way between calls.
  // Before every change the database parks them (see KeysetRecordset::Park).
  void Attach(detail::KeysetRecordset* recordset);
  void Detach(detail::KeysetRecordset* recordset);
  // For the layer's own parts only: the file's schema cookie, which every change of the tables'
  // make-up and every compaction of the file (VACUUM, which renumbers rows) changes.
  std::int64_t SchemaCookie() const;
  // For the layer's own parts only: a number that changes whenever the file's content changed
  // (through this connection or another program) as of the engine's last read of the file.
  unsigned int DataVersion() const;

  // For db::Transaction only: begins the savepoint of that name. A begin changes nothing, so
  // the reads under way go on; the transaction's changes and its end park them as any change
  // does. Refused with DbError as a change is.
  void BeginSavepoint(const std::string& name);
  // For db::Transaction only: a transaction began or ended.
  void TransactionBegun() { ++transactions_; }
  void TransactionEnded() {
    if (transactions_ > 0) --transactions_;
  }

 private:
  Database(sqlite3* h, std::string path);
  void ParkRecordsets();
  // Raises DbError when the database is closed or its transaction was ended by the engine.
  void CheckChangeAllowed() const;
  sqlite3* handle_ = nullptr;
  std::string path_;
  std::vector<detail::KeysetRecordset*> recordsets_;
  int transactions_ = 0;  // db::Transaction objects open on the connection
};

}  // namespace db
