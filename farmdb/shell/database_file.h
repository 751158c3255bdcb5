#pragma once
// The program's one database file, opened from the current folder.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/database.h"

namespace farmdb {

inline constexpr const char* kDatabaseFile = "db2_97.mdb";

// The database could not be opened: the message names the file and the reason, in Arabic.
class DatabaseOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens "db2_97.mdb" from the current folder for reading and writing; never creates it.
std::shared_ptr<db::Database> OpenProgramDatabase();

// The Arabic message for a database file that could not be opened.
std::string OpenFailureMessage(const std::string& file, const std::string& engineMessage);

}  // namespace farmdb
