// A write the engine cannot finish (another program reading the file past the wait, a full disk)
// leaves the file as it was and the connection out of every transaction, so that the next write
// either lands or fails on its own.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/db/transaction.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/support/other_program.h"

namespace {

using db::DbError;
using db::FailureCause;

// The rows of farm (3, 7, 2), the farm beside the one written: they must never change.
const char* const kNeighbourRows =
    "select group_concat(texture || '/' || ph, ';') from soil_table where fid = 2";

class FailedWriteTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddFarmRows();
    // The program waits a little for a lock; here, not long.
    sqlite3_busy_timeout(db_->handle(), 20);
    other_ = std::make_unique<OtherProgram>(path_);
    neighbours_ = other_->Text(kNeighbourRows);
  }

  // Farm (3, 7, 1)'s soil row through a recordset and its water row through a statement, as
  // one change; `texture` may be long enough to need pages the file cannot have.
  void WriteBothRows(const std::string& texture) {
    db::Transaction both(*db_);
    auto soil =
        db_->OpenRecordset("select * from soil_table where gid = 3 and did = 7 and fid = 1");
    soil->AddNew();
    soil->SetField("gid", 3.0);
    soil->SetField("did", 7.0);
    soil->SetField("fid", 1.0);
    soil->SetField("ph", 7.0);
    soil->Update();
    db_->Execute("insert into water_table (gid, did, fid, eciw) values (3, 7, 1, ?)",
                 {db::Value(1.5)});
    db_->Execute("update soil_table set texture = ? where gid = 3 and did = 7 and fid = 1",
                 {db::Value(texture)});
    both.Commit();
  }

  long long StoredForFarm1(const std::string& table) {
    return other_->Number("select count(*) from " + table +
                          " where gid = 3 and did = 7 and fid = 1");
  }

  // The file as another program reads it: the two rows are there or not, together; the
  // neighbour's are as they were.
  void ExpectRowsOnDisk(long long rows) {
    EXPECT_EQ(StoredForFarm1("soil_table"), rows);
    EXPECT_EQ(StoredForFarm1("water_table"), rows);
    EXPECT_EQ(other_->Text(kNeighbourRows), neighbours_);
  }

  // The file can grow by no page.
  void FillTheDisk() {
    const auto pages = static_cast<long long>(Scalar("pragma page_count").AsNumber());
    db_->Execute("pragma max_page_count = " + std::to_string(pages));
  }
  void FreeTheDisk() {
    sqlite3_exec(db_->handle(), "pragma max_page_count = 1073741823", nullptr, nullptr, nullptr);
  }

  bool InAutocommit() { return sqlite3_get_autocommit(db_->handle()) != 0; }

  std::unique_ptr<OtherProgram> other_;
  std::string neighbours_;
};

struct FailureCase {
  const char* name;
  FailureCause cause;
  std::string secondText;      // the text of the change's last statement
  std::function<void()> make;  // brings the failure about
  std::function<void()> undo;
};

TEST_F(FailedWriteTest, AChangeThatCannotBeStoredLeavesTheOldRowsAndNoTransaction) {
  const std::string big(20000, 'x');
  const FailureCase cases[] = {
      {"another program reads past the wait: the commit is refused", FailureCause::Locked, "طينية",
       [this] { other_->HoldRead(); }, [this] { other_->EndRead(); }},
      {"the disk fills between the rows", FailureCause::DiskFull, big, [this] { FillTheDisk(); },
       [this] { FreeTheDisk(); }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    db_->Execute("delete from soil_table where fid = 1");
    db_->Execute("delete from water_table where fid = 1");
    c.make();
    try {
      WriteBothRows(c.secondText);
      ADD_FAILURE() << "the change was reported stored";
    } catch (const DbError& e) {
      EXPECT_EQ(e.cause(), c.cause) << e.what();
      // The user's reason is the engine's, without the statement; the statement stays for
      // developers.
      EXPECT_EQ(e.reason().find("SAVEPOINT"), std::string::npos) << e.reason();
      EXPECT_EQ(e.reason().find("update"), std::string::npos) << e.reason();
      EXPECT_NE(std::string(e.what()).find(e.reason()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(InAutocommit());
    c.undo();
    ExpectRowsOnDisk(0);
    // No lock is left behind: another program writes at once.
    EXPECT_EQ(other_->Write("update sector_table set sname = sname"), SQLITE_OK);

    // The next change lands, and is on the disk.
    WriteBothRows(c.secondText);
    EXPECT_TRUE(InAutocommit());
    ExpectRowsOnDisk(1);
  }
}

TEST_F(FailedWriteTest, ASingleWriteThatCannotBeStoredLeavesNothingAndTheNextOneLands) {
  auto farms = db_->OpenRecordset("select * from farm_table where gid = 3 and did = 7");
  const std::function<void()> writes[] = {
      [this] { db_->Execute("update farm_table set area = area + 1 where fid = 1 and gid = 3"); },
      [&farms] {
        farms->MoveFirst();
        farms->Edit();
        farms->SetField("area", 3.0);
        farms->Update();
      },
      [&farms] {
        farms->AddNew();
        farms->SetField("gid", 3.0);
        farms->SetField("did", 7.0);
        farms->SetField("sid", 1.0);
        farms->SetField("fid", 9.0);
        farms->SetField("fname", "جديدة");
        farms->Update();
      },
  };
  const std::string before = other_->Text("select group_concat(fid || area) from farm_table");
  for (std::size_t i = 0; i < std::size(writes); ++i) {
    SCOPED_TRACE(i);
    other_->HoldRead();
    try {
      writes[i]();
      ADD_FAILURE() << "the write was reported stored";
    } catch (const DbError& e) {
      EXPECT_EQ(e.cause(), FailureCause::Locked) << e.what();
    }
    EXPECT_TRUE(InAutocommit());
    other_->EndRead();
    EXPECT_EQ(other_->Text("select group_concat(fid || area) from farm_table"), before);
  }
  // The recordset is still sound: the refused new row is no row of it.
  EXPECT_EQ(farms->RecordCount(), 2);
  writes[2]();
  EXPECT_EQ(farms->RecordCount(), 3);
  EXPECT_EQ(other_->Number("select count(*) from farm_table where fid = 9"), 1);
}

TEST_F(FailedWriteTest, AChangeAfterTheEngineEndedItsTransactionIsNotStoredAlone) {
  // A full disk makes the engine roll the whole transaction back at once (on a table without
  // constraints, whose statements keep no undo of their own). A caller that goes on must not
  // find its later changes stored one by one, outside the transaction.
  db_->Execute("create table notes (t)");
  FillTheDisk();
  {
    db::Transaction both(*db_);
    db_->Execute("insert into water_table (gid, did, fid, eciw) values (3, 7, 1, 1)");
    EXPECT_THROW(db_->Execute("insert into notes values (?)", {db::Value(std::string(20000, 'x'))}),
                 DbError);
    FreeTheDisk();
    EXPECT_THROW(db_->Execute("insert into notes values ('after')"), DbError);
    EXPECT_THROW(db_->Execute("insert into soil_table (gid, did, fid) values (3, 7, 1)"), DbError);
    EXPECT_THROW(both.Commit(), DbError);
  }
  EXPECT_TRUE(InAutocommit());
  ExpectRowsOnDisk(0);
  EXPECT_EQ(other_->Number("select count(*) from notes"), 0);
  WriteBothRows("رملية");
  ExpectRowsOnDisk(1);
}

}  // namespace
