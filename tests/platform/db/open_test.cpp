// Opening database files, and a file locked by another program.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/db/db_fixture.h"

namespace {

namespace fs = std::filesystem;
using db::Database;
using db::DbError;

// A freshly built database opens, keeps the path it was given and has an empty farm_table.
TEST(OpenTest, OpensABuiltDatabase) {
  const std::string path = MakeTestDatabase();
  auto db = Database::Open(path);
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(db->path(), path);
  EXPECT_EQ(db->OpenRecordset("farm_table")->RecordCount(), 0);
}

// A missing file, a text file, a zero-length file, a directory and an empty path are each refused.
// The size and existence checks afterwards show that Open neither created nor changed any of them.
TEST(OpenTest, RefusesWhatIsNoDatabaseAndCreatesNothing) {
  TempDir dir;
  const std::string missing = dir.File("db2_97.mdb");
  const std::string text = dir.File("notes.txt");
  const std::string empty = dir.File("empty.mdb");
  const std::string folder = dir.File("folder.mdb");
  const std::string content = "This is a text file, not a database.\nSecond line.\n";
  std::ofstream(text) << content;
  std::ofstream{empty};
  fs::create_directory(folder);

  for (const std::string& path : {missing, text, empty, folder, std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(Database::Open(path), DbError);
  }
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(fs::file_size(empty), 0u);
  EXPECT_EQ(fs::file_size(text), content.size());
  // For the text file, the message must say why it was refused.
  try {
    Database::Open(text);
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
  }
}

// The second connection holds an exclusive lock. The insert must wait at least a second before
// reporting "locked", and must succeed once that lock ends.
TEST(OpenTest, LockedFileIsWaitedForThenReported) {
  const std::string path = MakeTestDatabase();
  auto db = Database::Open(path);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto start = std::chrono::steady_clock::now();
  try {
    db->Execute("insert into select_table values (1, 2, 3, 4)");
    ADD_FAILURE() << "a locked file was written";
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

  // Once the other program lets go, the same statement goes through.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  db->Execute("insert into select_table values (1, 2, 3, 4)");
  EXPECT_EQ(db->OpenRecordset("select_table")->RecordCount(), 1);
}

TEST(OpenTest, DamagedFileRaises) {
  const std::string path = MakeTestDatabase();
  {
    // Overwrite everything after the header page: the catalogue is gone.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // The first 100 bytes are kept and the next 3000 are overwritten. The error may come from Open
    // or from the first read, so both run inside one EXPECT_THROW.
    f.seekp(100);
    const std::string junk(3000, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  EXPECT_THROW(
      {
        auto db = Database::Open(path);
        db->OpenRecordset("farm_table");
      },
      DbError);
}

}  // namespace
