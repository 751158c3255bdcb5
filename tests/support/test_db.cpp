/*
 * Builds temporary folders and fresh SQLite databases from the project's schema and seed scripts
 * for tests. TempDir makes a unique folder with mkdtemp and removes it, contents included, when
 * the object is destroyed. BuildTestDatabase runs the scripts on a new file. MakeTestDatabase
 * places such a file in a new TempDir and keeps that folder in a static list until the program
 * exits.
 */
#include "tests/support/test_db.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  // The file is read in binary mode so that SQLite receives the script byte for byte.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void RunScript(sqlite3* h, const std::string& path) {
  const std::string sql = ReadFile(path);
  char* err = nullptr;
  // sqlite3_exec runs the script's statements in order and stops at the first one that fails; the
  // earlier statements stay applied. The message it allocates must be released with sqlite3_free.
  if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string msg = err != nullptr ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("running " + path + " failed: " + msg);
  }
}

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR is treated the same as an unset one.
  std::string pattern = (base != nullptr && *base != '\0' ? std::string(base) : "/tmp");
  pattern += "/orvanedb-test-XXXXXX";
  // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("cannot make a folder " + pattern);
  path_ = buf.data();
}

// Clearing the moved-from path keeps that object's destructor from deleting the folder the new
// object now owns.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);  // a left-over temporary folder is no test failure
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::string SchemaSqlPath() { return std::string(PROJECT_SOURCE_DIR) + "/farmdb/data/schema.sql"; }

std::string SeedSqlPath() { return std::string(PROJECT_SOURCE_DIR) + "/farmdb/data/seed.sql"; }

void BuildTestDatabase(const std::string& path, bool withSeed) {
  // An existing file is refused so that the scripts never run over an old database.
  if (fs::exists(path)) throw std::runtime_error("a file is already at " + path);
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open can still return a handle that carries the error message and must be closed; a
    // null handle means SQLite could not allocate one.
    const std::string msg = h != nullptr ? sqlite3_errmsg(h) : "out of memory";
    sqlite3_close(h);
    throw std::runtime_error("cannot create " + path + ": " + msg);
  }
  try {
    // A throw-away test file needs no syncing to disk; this speeds every test up.
    if (sqlite3_exec(h, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("cannot set up ") + path + ": " + sqlite3_errmsg(h));
    }
    RunScript(h, SchemaSqlPath());
    // A missing seed file is no error: the database then has the schema only.
    if (withSeed && fs::exists(SeedSqlPath())) RunScript(h, SeedSqlPath());
  } catch (...) {
    sqlite3_close(h);
    throw;
  }
  if (sqlite3_close(h) != SQLITE_OK) throw std::runtime_error("cannot close " + path);
}

std::string MakeTestDatabase(bool withSeed) {
  // The folders stay until the program ends, then go with their files.
  static std::mutex mutex;
  // The list keeps each folder alive until static destruction removes it. The mutex guards only
  // the push, so folders are made and databases built outside the lock.
  static std::vector<std::unique_ptr<TempDir>> folders;
  auto dir = std::make_unique<TempDir>();
  // When BuildTestDatabase throws, the unique_ptr deletes the TempDir during unwinding, which
  // removes the folder.
  const std::string path = dir->File("db2_97.mdb");
  BuildTestDatabase(path, withSeed);
  const std::lock_guard<std::mutex> lock(mutex);
  folders.push_back(std::move(dir));
  return path;
}
