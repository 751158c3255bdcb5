// Opening the program's database file, and the message when it cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "farmdb/shell/database_file.h"
#include "tests/support/test_db.h"

namespace {

namespace fs = std::filesystem;

class DatabaseFileTest : public ::testing::Test {
 protected:
  // The message raised by opening the fixture's db2_97.mdb, or "" when it opened.
  std::string OpenMessage() {
    try {
      farmdb::OpenProgramDatabase(dir_.File("db2_97.mdb"));
    } catch (const farmdb::DatabaseOpenError& error) {
      return error.what();
    }
    return "";
  }

  TempDir dir_;
};

TEST_F(DatabaseFileTest, AMissingFileIsNamedAndNeverCreated) {
  const std::string message = OpenMessage();
  EXPECT_NE(message.find("db2_97.mdb"), std::string::npos) << message;
  EXPECT_NE(message.find("الملف غير موجود"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(dir_.File("db2_97.mdb")));
}

TEST_F(DatabaseFileTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
  {
    std::ofstream out(dir_.File("db2_97.mdb"));
    out << "not a database at all\n";
  }
  const auto size = fs::file_size(dir_.File("db2_97.mdb"));
  const std::string message = OpenMessage();
  EXPECT_NE(message.find("تعذر فتح قاعدة البيانات"), std::string::npos) << message;
  EXPECT_NE(message.find("ليس قاعدة بيانات"), std::string::npos) << message;
  EXPECT_EQ(fs::file_size(dir_.File("db2_97.mdb")), size);
}

TEST_F(DatabaseFileTest, AFolderOfThatNameIsRefused) {
  fs::create_directory(dir_.File("db2_97.mdb"));
  EXPECT_NE(OpenMessage().find("مجلد"), std::string::npos);
}

TEST_F(DatabaseFileTest, ThePathAndTheEngineTextAreEachIsolatedInTheirOwnDirection) {
  const std::string message =
      farmdb::OpenFailureMessage("/بيانات/db2_97.mdb", "unable to open database file");
  EXPECT_NE(message.find("\"\u2066/بيانات/db2_97.mdb\u2069\""), std::string::npos) << message;
  EXPECT_NE(message.find("(\u2068unable to open database file\u2069)"), std::string::npos)
      << message;
  EXPECT_EQ(message.rfind("تعذر فتح قاعدة البيانات", 0), 0u) << message;
}

TEST_F(DatabaseFileTest, AMissingFileInTheCurrentFolderIsSaidToBeMissingThere) {
  EXPECT_NE(farmdb::OpenFailureMessage("no_such_file.mdb", "x").find("فى المجلد الحالى"),
            std::string::npos);
}

TEST_F(DatabaseFileTest, TheShippedSchemaOpens) {
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  EXPECT_EQ(OpenMessage(), "");
}

}  // namespace
