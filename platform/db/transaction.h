#pragma once
// Several changes stored as one: either all of them land or none does. Transactions nest;
// a transaction that goes out of scope without Commit is rolled back.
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
  // changes are then rolled back.
  void Commit();

 private:
  void Rollback() noexcept;

  Database& database_;
  std::string name_;
  bool open_ = true;
};

}  // namespace db
