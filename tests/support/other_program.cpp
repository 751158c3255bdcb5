/*
 * Wraps a second SQLite connection to a test's database file. The connection sets no busy handler,
 * so a locked file makes a call return at once. HoldRead leaves a SELECT stepped once and not
 * finalized, which keeps a shared lock until EndRead or the destructor finalizes it. Write, Number
 * and Text each run a one-off statement.
 */
#include "tests/support/other_program.h"

#include <sqlite3.h>

#include <stdexcept>

OtherProgram::OtherProgram(const std::string& path) {
  // Opens read-write without SQLITE_OPEN_CREATE, so a missing file throws instead of creating an
  // empty database.
  if (sqlite3_open_v2(path.c_str(), &h_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open " + path);
  }
}

OtherProgram::~OtherProgram() {
  EndRead();
  sqlite3_close_v2(h_);
}

void OtherProgram::HoldRead() {
  // Any earlier held read is finalized first, so a second call still holds only one statement.
  EndRead();
  sqlite3_prepare_v2(h_, "SELECT * FROM sqlite_master", -1, &read_, nullptr);
  if (sqlite3_step(read_) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(h_));
}

void OtherProgram::EndRead() {
  // sqlite3_finalize on a null statement does nothing, so EndRead also works when no read is held.
  sqlite3_finalize(read_);
  read_ = nullptr;
}

int OtherProgram::Write(const std::string& sql) {
  return sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, nullptr);
}

long long OtherProgram::Number(const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(h_));
  }
  // -1 stands both for a query with no row and for a step that fails.
  const long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  return n;
}

std::string OtherProgram::Text(const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(h_));
  }
  std::string text;
  if (sqlite3_step(st) == SQLITE_ROW) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // A NULL first column gives an empty string, the same as no row.
    if (p != nullptr) text = p;
  }
  sqlite3_finalize(st);
  return text;
}
