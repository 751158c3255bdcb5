// The build step: mkdb turns SQL files into a database file, all or nothing.

#include <sqlite3.h>
#include <ostream>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so mkdb runs with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte; an unopened file yields an empty string.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

class Mkdb : public ::testing::Test {
 protected:
  // Each test gets its own folder, named by process id and test name, cleared first so leftovers
  // of an earlier run are not taken for stray files.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mkdb_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // strayFiles leaves this name out, so the output must keep exactly this name.
    output_ = dir_ / "db2_97.mdb";
    writeFile(dir_ / "schema.sql", schema_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  struct Result {
    // -1 when mkdb did not exit normally, e.g. when a signal ended it.
    int status;
    std::string errors;
  };

  // Runs mkdb OUTPUT FILES... and returns its exit status and what it wrote to stderr.
  Result run(const std::vector<std::string>& files) {
    // Descriptor 2 of the child is opened on this file, truncated on each run, so errors holds
    // only this run's stderr.
    const fs::path errFile = dir_ / "stderr.txt";
    std::vector<std::string> args = {MKDB_PROGRAM, output_.string()};
    for (const std::string& file : files) args.push_back((dir_ / file).string());
    std::vector<char*> argv;
    // argv points into the strings of args, which must outlive the spawn; the trailing nullptr
    // ends the list as execve-style calls need.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, MKDB_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn is recorded, yet the call still waits and reads the error file.
    EXPECT_EQ(spawned, 0) << MKDB_PROGRAM;
    int status = 0;
    waitpid(pid, &status, 0);
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(errFile)};
    fs::remove(errFile);
    return result;
  }

  // Files left in the folder apart from the inputs and the output.
  std::vector<std::string> strayFiles() const {
    std::vector<std::string> stray;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".sql" && name != "db2_97.mdb") stray.push_back(name);
    }
    return stray;
  }

  // Returns column 0 of the first row, or -1 when the open, the prepare or the first step fails;
  // opened read-only so a missing output is not created.
  int count(const std::string& sql) const {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(output_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
          sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return n;
  }

  // governorate_table references sector_table, giving the foreign-key failure case something to
  // break.
  const std::string schema_ =
      "CREATE TABLE sector_table (sid INTEGER PRIMARY KEY, sname TEXT NOT NULL);\n"
      "CREATE TABLE governorate_table (gid INTEGER PRIMARY KEY, gname TEXT NOT NULL,\n"
      "  sid INTEGER NOT NULL REFERENCES sector_table(sid));\n";
  fs::path dir_;
  fs::path output_;
};

TEST_F(Mkdb, BuildsAnSqliteFileFromTheFilesInOrder) {
  writeFile(dir_ / "seed.sql",
            "INSERT INTO sector_table VALUES (1, 'الوجه البحرى');\n"
            "INSERT INTO governorate_table VALUES (16, 'الغربية', 1);\n");
  const Result result = run({"schema.sql", "seed.sql"});
  ASSERT_EQ(result.status, 0) << result.errors;
  // The first 16 bytes of an SQLite file are the text "SQLite format 3" plus its terminating NUL,
  // so the length is given explicitly.
  EXPECT_EQ(readAll(output_).substr(0, 16), std::string("SQLite format 3\0", 16));
  // The seed inserts need the schema's tables, so a match shows the files ran in argument order.
  EXPECT_EQ(count("SELECT count(*) FROM governorate_table WHERE gname = 'الغربية' AND sid = 1"), 1);
  EXPECT_TRUE(strayFiles().empty());
}

struct Failure {
  const char* name;
  // The seed file is then never written, so mkdb is given a missing path.
  const char* seed;      // nullptr: the seed file does not exist
  const char* mentions;  // a text the error message must contain
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

class MkdbFailure : public Mkdb, public ::testing::WithParamInterface<Failure> {};

// The output is pre-filled with plain text; after a failure it must be byte-identical, and the
// errors must name seed.sql and the cause.
TEST_P(MkdbFailure, ReportsAndLeavesTheOldDatabaseAsItWas) {
  const Failure& failure = GetParam();
  const std::string previous = "an earlier database, not to be touched";
  writeFile(output_, previous);
  if (failure.seed) writeFile(dir_ / "seed.sql", failure.seed);

  const Result result = run({"schema.sql", "seed.sql"});

  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.errors.find("seed.sql"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find(failure.mentions), std::string::npos) << result.errors;
  EXPECT_EQ(readAll(output_), previous);
  // The message part is evaluated only when the check fails, so front() is called only on a
  // non-empty list.
  EXPECT_TRUE(strayFiles().empty()) << strayFiles().front();
}

// With no output beforehand, a failed build must not create one.
TEST_P(MkdbFailure, LeavesNoDatabaseWhenThereWasNone) {
  const Failure& failure = GetParam();
  if (failure.seed) writeFile(dir_ / "seed.sql", failure.seed);

  EXPECT_NE(run({"schema.sql", "seed.sql"}).status, 0);
  EXPECT_FALSE(fs::exists(output_));
  EXPECT_TRUE(strayFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, MkdbFailure,
    ::testing::Values(
        // The error comes after rows were already inserted: none of them may survive.
        Failure{"SyntaxErrorAfterGoodRows",
                "INSERT INTO sector_table VALUES (1, 'الوجه البحرى');\nINSRT INTO x VALUES (1);\n",
                "syntax error"},
        Failure{"DuplicateId",
                "INSERT INTO sector_table VALUES (1, 'a');\nINSERT INTO sector_table VALUES (1, "
                "'b');\n",
                "UNIQUE"},
        Failure{"GovernorateOfAnUnknownSector",
                "INSERT INTO sector_table VALUES (1, 'a');\nINSERT INTO governorate_table VALUES "
                "(1, 'b', 9);\n",
                "FOREIGN KEY"},
        Failure{"MissingFile", nullptr, "cannot open"}),
    [](const ::testing::TestParamInfo<Failure>& param) { return std::string(param.param.name); });

// The second build keeps only sid 2, so a rebuild replaces the old file rather than adding to it.
TEST_F(Mkdb, RebuildReplacesTheOldDatabase) {
  writeFile(dir_ / "seed.sql", "INSERT INTO sector_table VALUES (1, 'a');\n");
  ASSERT_EQ(run({"schema.sql", "seed.sql"}).status, 0);
  writeFile(dir_ / "seed.sql", "INSERT INTO sector_table VALUES (2, 'b');\n");
  ASSERT_EQ(run({"schema.sql", "seed.sql"}).status, 0);
  EXPECT_EQ(count("SELECT count(*) FROM sector_table"), 1);
  EXPECT_EQ(count("SELECT sid FROM sector_table"), 2);
}

}  // namespace
