#pragma once
// Another program on the same database file, as the expert system or an SQLite tool is: a
// connection of its own, straight on the engine, that never waits for a lock.
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Starts a read of the file and stays in it (a query stepped once, not reset), holding the
  // file's shared lock until EndRead.
  void HoldRead();
  void EndRead();

  // Runs a statement at once; the engine's result code (0 when it was done, 5 when the file
  // was locked).
  int Write(const std::string& sql);
  // The first column of the first row of a query, as a whole number or as text.
  long long Number(const std::string& sql);
  std::string Text(const std::string& sql);

 private:
  sqlite3* h_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
};
