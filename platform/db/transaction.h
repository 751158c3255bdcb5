#pragma once
// Several changes stored as one: either all of them land or none does. Transactions nest;
// a transaction that goes out of scope without Commit is rolled back.
//
// Whatever fails, the file keeps what it held before the outermost transaction began, and the
// connection leaves the transaction: a commit the engine cannot make (another program reading
// the file past the wait, a full disk) undoes the whole transaction, so that no later change
// is held in a transaction that never ends.
#include <memory>
#include <string>

namespace db {

class Database;

class Transaction {
 public:
  // Begins the transaction. A database error is raised.
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Stores every change made since the transaction began. A database error is raised, and the
  // changes are then rolled back: those of the whole outermost transaction when this one is
  // it, or when its own changes cannot be undone alone.
  void Commit();

 private:
  void Rollback() noexcept;

  Database& database_;
  std::string name_;
  bool outermost_ = false;
  bool open_ = true;
};

}  // namespace db
