#include "platform/db/transaction.h"

#include <atomic>

#include "platform/db/database.h"

namespace db {
namespace {

std::string NextSavepointName() {
  static std::atomic<unsigned long> counter{0};
  return "tx" + std::to_string(++counter);
}

}  // namespace

Transaction::Transaction(Database& database) : database_(database), name_(NextSavepointName()) {
  database_.Execute("SAVEPOINT " + name_);
}

Transaction::~Transaction() {
  if (open_) Rollback();
}

void Transaction::Commit() {
  try {
    database_.Execute("RELEASE SAVEPOINT " + name_);
    open_ = false;
  } catch (...) {
    Rollback();
    throw;
  }
}

void Transaction::Rollback() noexcept {
  open_ = false;
  try {
    database_.Execute("ROLLBACK TO SAVEPOINT " + name_);
    database_.Execute("RELEASE SAVEPOINT " + name_);
  } catch (...) {
    // The connection is gone or closed; the engine has then dropped the changes itself.
  }
}

}  // namespace db
