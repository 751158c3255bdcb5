// Opening the program's database file from the current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "farmdb/shell/database_file.h"
#include "tests/support/test_db.h"

namespace {

namespace fs = std::filesystem;

class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override { fs::current_path(old_); }

  // The message raised by opening, or "" when it opened.
  std::string OpenMessage() {
    try {
      farmdb::OpenProgramDatabase();
    } catch (const farmdb::DatabaseOpenError& error) {
      return error.what();
    }
    return "";
  }

  TempDir dir_;
  fs::path old_;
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

TEST_F(DatabaseFileTest, TheShippedSchemaOpens) {
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  EXPECT_EQ(OpenMessage(), "");
}

}  // namespace
