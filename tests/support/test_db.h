#pragma once
// Test helpers: temporary folders and fresh copies of the farm database.
// Free of Qt, so that every test program can link it.
#include <string>

// A fresh, empty folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir(TempDir&& other) noexcept;
  TempDir& operator=(TempDir&&) = delete;

  const std::string& path() const { return path_; }
  // The path of a file of that name in the folder.
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

// The schema and seed files of the shipped database.
std::string SchemaSqlPath();
std::string SeedSqlPath();

// Builds the database at `path` (which must not exist yet) from the schema, and from the
// seed too when asked and the seed file exists. Raises std::runtime_error on failure.
void BuildTestDatabase(const std::string& path, bool withSeed = false);

// A database built from the schema (and the seed when asked and present), as
// "db2_97.mdb" in a fresh temporary folder that lives until the test program ends.
// Returns the file's path.
std::string MakeTestDatabase(bool withSeed = false);
