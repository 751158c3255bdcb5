#pragma once
// The one error of the database layer.
#include <stdexcept>
#include <string_view>

struct sqlite3;

namespace db {

// Every failure of the database (wrong SQL, a missing table or column, a locked, damaged or
// missing file, a refused write) is raised as this error, carrying the engine's message.
class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

// Raises DbError made of what was being done and the engine's last message on the connection.
[[noreturn]] void Fail(sqlite3* h, std::string_view what);

}  // namespace detail

}  // namespace db
