// mkdb: builds the database that ships with the program.
//
//   mkdb OUTPUT SQLFILE...
//
// Runs every SQL file, in order, inside one transaction on a new SQLite file built next to
// OUTPUT under a temporary name, and renames it to OUTPUT only when everything succeeded.
// On any failure it says what failed on stderr, removes the temporary file, leaves OUTPUT as
// it was and exits with status 1.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open for reading";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = path + ": read error";
    return std::nullopt;
  }
  return text.str();
}

// Runs one batch of SQL; on failure fills error with where and why.
bool exec(sqlite3* db, const std::string& sql, const std::string& where, std::string& error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = where + ": " + (message ? message : sqlite3_errstr(rc));
  sqlite3_free(message);
  return false;
}

// Builds the database into tempPath. The caller removes tempPath on failure.
bool build(const std::string& tempPath, const std::vector<std::string>& sqlFiles,
           std::string& error) {
  std::vector<std::string> scripts;
  for (const std::string& file : sqlFiles) {
    std::optional<std::string> text = readFile(file, error);
    if (!text) return false;
    scripts.push_back(std::move(*text));
  }

  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(tempPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = tempPath + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return false;
  }

  bool ok =
      exec(db, "PRAGMA foreign_keys = ON", tempPath, error) && exec(db, "BEGIN", tempPath, error);
  for (std::size_t i = 0; ok && i < scripts.size(); ++i)
    ok = exec(db, scripts[i], sqlFiles[i], error);
  if (ok) ok = exec(db, "COMMIT", tempPath, error);
  if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);

  if (sqlite3_close(db) != SQLITE_OK && ok) {
    error = tempPath + ": cannot close the database";
    ok = false;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: mkdb OUTPUT SQLFILE...\n";
    return 2;
  }
  const std::string output = argv[1];
  const std::vector<std::string> sqlFiles(argv + 2, argv + argc);
  const std::string tempPath = output + ".tmp" + std::to_string(::getpid());

  std::error_code ec;
  fs::remove(tempPath, ec);
  std::string error;
  bool ok = build(tempPath, sqlFiles, error);
  if (ok) {
    fs::rename(tempPath, output, ec);
    if (ec) {
      error = output + ": cannot replace: " + ec.message();
      ok = false;
    }
  }
  if (!ok) {
    fs::remove(tempPath, ec);
    fs::remove(tempPath + "-journal", ec);
    std::cerr << "mkdb: " << error << '\n';
    return 1;
  }
  return 0;
}
