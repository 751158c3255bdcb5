// Opening the program's database file, and the message when it cannot be opened.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "farmdb/shell/database_file.h"
#include "tests/support/test_db.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh TempDir, and db2_97.mdb is a name inside it that the test may create or
// leave absent.
class DatabaseFileTest : public ::testing::Test {
 protected:
  // The message raised by opening the fixture's db2_97.mdb, or "" when it opened.
  std::string OpenMessage() {
    // Only DatabaseOpenError is caught; any other exception leaves OpenMessage and fails the test.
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
  // Opening must not create the missing file as an empty database.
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
  // The size is unchanged, so the refused open wrote nothing into the file.
  EXPECT_EQ(fs::file_size(dir_.File("db2_97.mdb")), size);
}

TEST_F(DatabaseFileTest, AFolderOfThatNameIsRefused) {
  fs::create_directory(dir_.File("db2_97.mdb"));
  EXPECT_NE(OpenMessage().find("مجلد"), std::string::npos);
}

// The path is quoted and wrapped in a left-to-right isolate with a left-to-right mark after each
// slash, while the engine text sits in parentheses in a first-strong isolate; both are closed by a
// pop directional isolate, and the message opens with the failure prefix.
TEST_F(DatabaseFileTest, ThePathAndTheEngineTextAreEachIsolatedInTheirOwnDirection) {
  const std::string message =
      farmdb::OpenFailureMessage("/بيانات/db2_97.mdb", "unable to open database file");
  EXPECT_NE(message.find("\"\u2066/\u200Eبيانات/\u200Edb2_97.mdb\u2069\""), std::string::npos)
      << message;
  EXPECT_NE(message.find("(\u2068unable to open database file\u2069)"), std::string::npos)
      << message;
  EXPECT_EQ(message.rfind("تعذر فتح قاعدة البيانات", 0), 0u) << message;
}

// An error after the file opened: the message carries the engine's reason, and the absence of
// "select" shows that the statement text is left out.
TEST_F(DatabaseFileTest, AFailureAfterTheFileOpenedIsToldByItsReasonWithoutTheStatement) {
  const std::string file = MakeTestDatabase();
  const auto database = db::Database::Open(file);
  try {
    database->Execute("select no_such_column from farm_table");
    FAIL() << "the statement ran";
  } catch (const db::DbError& error) {
    const std::string message = farmdb::StartFailureMessage(file, error);
    EXPECT_NE(message.find("no such column: no_such_column"), std::string::npos) << message;
    EXPECT_EQ(message.find("select"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("تعذر فتح قاعدة البيانات", 0), 0u) << message;
  }
}

// A bare file name is reported as missing from the current folder.
TEST_F(DatabaseFileTest, AMissingFileInTheCurrentFolderIsSaidToBeMissingThere) {
  EXPECT_NE(farmdb::OpenFailureMessage("no_such_file.mdb", "x").find("فى المجلد الحالى"),
            std::string::npos);
}

// The message of opening the file as a user without the superuser's right to write anywhere:
// when the tests run as the superuser, in a child process that takes the id of "nobody".
// Nothing when no such user can be taken.
std::optional<std::string> OpenMessageAsOrdinaryUser(const std::string& file) {
  // The open is a lambda so that the same code runs either in this process or in the child.
  const auto open = [&file]() -> std::string {
    try {
      farmdb::OpenProgramDatabase(file);
    } catch (const farmdb::DatabaseOpenError& error) {
      return error.what();
    }
    return "";
  };
  // Not the superuser: file permissions already bind, so the open runs here.
  if (::geteuid() != 0) return open();
  int pipeEnds[2];
  // The pipe carries the message back, since the child's memory is its own after fork.
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    // The id of "nobody", as the comment above says.
    constexpr id_t kNobody = 65534;
    // Groups, then gid, then uid: once setuid drops the superuser's rights, setgroups and setgid
    // would fail; exit code 2 makes the parent return nothing.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(2);
    }
    // _exit skips the atexit handlers and stdio flushing of the copied test process; the exit code
    // is 0 only when the whole message was written, and an empty message means the file opened.
    const std::string message = open();
    const bool written = ::write(pipeEnds[1], message.data(), message.size()) ==
                         static_cast<ssize_t>(message.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::string message;
  char buffer[1024];
  // Reads until end of file, which comes once the child has exited, because the parent closed its
  // own write end first.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  // A failed fork, a failed wait, or any abnormal or nonzero exit gives nothing, so an empty
  // string is returned only when the child really opened the file.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return message;
}

TEST_F(DatabaseFileTest, AFileOrFolderThatCannotBeWrittenIsFoundAtTheStart) {
  // The shipped schema: an empty hand-off table, which a start does not write.
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  std::string bytes;
  {
    std::ifstream in(dir_.File("db2_97.mdb"), std::ios::binary);
    // The bytes are kept to show later that no case changed the file.
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    fs::perms folder;
    fs::perms file;
    const char* reason;  // "": the file opens
  };
  const fs::perms all = fs::perms::all;
  const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read | fs::perms::group_write |
                              fs::perms::others_read | fs::perms::others_write;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The read-only folder keeps its search bits, so the file inside can still be reached and
  // opened.
  const fs::perms readOnlyFolder =
      readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {all, readWrite, ""},
      {readOnlyFolder, readWrite, "المجلد الذى يحوى الملف للقراءة فقط"},
      {all, readOnly, "لا توجد صلاحية القراءة والكتابة على الملف"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case sets its own folder and file modes.
    fs::permissions(dir_.path(), c.folder);
    fs::permissions(dir_.File("db2_97.mdb"), c.file);
    const std::optional<std::string> message = OpenMessageAsOrdinaryUser(dir_.File("db2_97.mdb"));
    // Modes are restored before any check or skip, so a failed expectation does not leave the temp
    // folder locked against cleanup.
    fs::permissions(dir_.path(), fs::perms::owner_all);
    fs::permissions(dir_.File("db2_97.mdb"), fs::perms::owner_read | fs::perms::owner_write);
    // The skip ends the whole test at the first case that cannot be run as an ordinary user.
    if (!message) GTEST_SKIP() << "no user without the right to write anywhere can be taken";
    // An empty reason marks the case where the file must open without a message.
    if (*c.reason == '\0') {
      EXPECT_EQ(*message, "");
    } else {
      EXPECT_NE(message->find("تعذر فتح قاعدة البيانات"), std::string::npos) << *message;
      EXPECT_NE(message->find(c.reason), std::string::npos) << *message;
    }
    // The file is left as it was, and nothing else is left in its folder.
    std::ifstream in(dir_.File("db2_97.mdb"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    // Exactly one entry: the open left no journal or other file beside the database.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
  }
}

TEST_F(DatabaseFileTest, TheShippedSchemaOpens) {
  // The schema built by BuildTestDatabase opens with no message.
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  EXPECT_EQ(OpenMessage(), "");
}

}  // namespace
