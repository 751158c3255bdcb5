#pragma once
// The program's one database file: "db2_97.mdb" in the current folder, or the file its caller
// names.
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

// Opens the database file for reading and writing; never creates it. A file that cannot be
// opened, that another program is writing, or that the program may not change (the file or
// its folder is read-only) raises DatabaseOpenError.
std::shared_ptr<db::Database> OpenProgramDatabase(const std::string& file);

// The Arabic message for a database file that could not be opened. The file's path and the
// engine's own words are each isolated in their own direction, so that neither is scrambled by
// the Arabic around them.
std::string OpenFailureMessage(const std::string& file, const std::string& engineMessage);

// The same for a database failure while the program starts, after the file opened (a table
// missing from it, say): the engine's reason, never the statement that failed.
std::string StartFailureMessage(const std::string& file, const db::DbError& error);

}  // namespace farmdb
