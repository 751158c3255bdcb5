#include "platform/db/transaction.h"

#include <sqlite3.h>

#include <atomic>

#include "platform/db/database.h"

namespace db {
namespace {

std::string NextSavepointName() {
  static std::atomic<unsigned long> counter{0};
  return "tx" + std::to_string(++counter);
}

bool Run(sqlite3* h, const std::string& sql) noexcept {
  return sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

Transaction::Transaction(Database& database) : database_(database), name_(NextSavepointName()) {
  if (!database_.IsOpen()) throw DbError("the database is closed");
  outermost_ = sqlite3_get_autocommit(database_.handle()) != 0;
  database_.BeginSavepoint(name_);
  database_.TransactionBegun();
}

Transaction::~Transaction() {
  if (open_) Rollback();
}

void Transaction::Commit() {
  if (!open_) throw DbError("the transaction has ended already");
  try {
    database_.Execute("RELEASE SAVEPOINT " + name_);
  } catch (...) {
    Rollback();
    throw;
  }
  open_ = false;
  database_.TransactionEnded();
}

void Transaction::Rollback() noexcept {
  open_ = false;
  database_.TransactionEnded();
  sqlite3* h = database_.handle();
  if (h == nullptr) return;  // closed: the engine has dropped the changes itself
  // No read of a recordset is broken off by the rollback: each takes up its place later.
  database_.PauseReads();
  // The engine may have ended the transaction itself (a full disk does).
  if (sqlite3_get_autocommit(h) != 0) return;
  // An inner transaction undoes its own changes alone when it can.
  if (!outermost_ && Run(h, "ROLLBACK TO SAVEPOINT " + name_) &&
      Run(h, "RELEASE SAVEPOINT " + name_)) {
    return;
  }
  // The outermost one (or an inner one that could not) undoes the whole transaction. A
  // rollback needs no lock that another program could withhold.
  Run(h, "ROLLBACK");
}

}  // namespace db
