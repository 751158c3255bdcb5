// Every change the layer makes takes one path: a statement, a row stored through either kind of
// recordset, a transaction begun. On it no read stays under way while the change is made, and
// no change is made on its own once the engine has ended the program's transaction.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/db/snapshot_recordset.h"
#include "platform/db/transaction.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/support/other_program.h"

namespace {

using db::DbError;
using db::Value;

struct Change {
  const char* name;
  // Makes the change on the database; it writes one row of water_table for farm (3, 7, 1).
  std::function<void(db::Database& db)> make;
};

void WriteWaterRow(db::Recordset& rows) {
  rows.AddNew();
  rows.SetField("gid", 3.0);
  rows.SetField("did", 7.0);
  rows.SetField("fid", 1.0);
  rows.SetField("eciw", 2.5);
  rows.Update();
}

const Change kChanges[] = {
    {"a statement",
     [](db::Database& db) {
       db.Execute("insert into water_table (gid, did, fid, eciw) values (3, 7, 1, 2.5)");
     }},
    {"a row stored through a recordset on one table",
     [](db::Database& db) {
       WriteWaterRow(*db.OpenRecordset("select * from water_table where fid = 1"));
     }},
    {"a row stored through a recordset read whole",
     [](db::Database& db) {
       db::detail::SnapshotRecordset rows(db.shared_from_this(),
                                          "select * from water_table where fid = 1", {});
       WriteWaterRow(rows);
     }},
    {"a transaction begun inside the program's",
     [](db::Database& db) {
       db::Transaction inner(db);
       db.Execute("insert into water_table (gid, did, fid, eciw) values (3, 7, 1, 2.5)");
       inner.Commit();
     }},
};

class WritePathTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddFarmRows();
    db_->Execute("delete from water_table where fid = 1");
    other_ = std::make_unique<OtherProgram>(path_);
  }

  long long StoredWaterRows() {
    return other_->Number("select count(*) from water_table where gid = 3 and did = 7 and fid = 1");
  }

  std::unique_ptr<OtherProgram> other_;
};

TEST_F(WritePathTest, NoReadIsUnderWayWhileAChangeIsMadeAndTheReadGoesOn) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    db_->Execute("delete from water_table where fid = 1");
    const long rows = db_->OpenRecordset("select * from farm_table order by fid")->RecordCount();
    // A walk stands on its first row: its query is under way and holds the file.
    auto walking = db_->OpenRecordset("select * from farm_table order by fid");
    ASSERT_FALSE(walking->Eof());

    change.make(*db_);

    // The change is on the disk, where another program reads it at once.
    EXPECT_EQ(StoredWaterRows(), 1);
    EXPECT_EQ(other_->Write("update sector_table set sname = sname"), SQLITE_OK);
    // And the walk goes on from where it stood, over every row.
    long walked = 0;
    for (; !walking->Eof(); walking->MoveNext()) ++walked;
    EXPECT_EQ(walked, rows);
  }
}

TEST_F(WritePathTest, NoChangeIsStoredAloneOnceTheEngineHasEndedTheTransaction) {
  // A full disk makes the engine roll the whole transaction back at once (on a table without
  // constraints, whose statements keep no undo of their own).
  db_->Execute("create table notes (t)");
  const auto pages = static_cast<long long>(Scalar("pragma page_count").AsNumber());
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    db_->Execute("pragma max_page_count = " + std::to_string(pages));
    {
      db::Transaction program(*db_);
      EXPECT_THROW(db_->Execute("insert into notes values (?)", {Value(std::string(20000, 'x'))}),
                   DbError);
      sqlite3_exec(db_->handle(), "pragma max_page_count = 1073741823", nullptr, nullptr, nullptr);
      EXPECT_THROW(change.make(*db_), DbError);
      EXPECT_THROW(program.Commit(), DbError);
    }
    EXPECT_NE(sqlite3_get_autocommit(db_->handle()), 0);
    EXPECT_EQ(StoredWaterRows(), 0);
    // Outside a transaction the same change lands.
    change.make(*db_);
    EXPECT_EQ(StoredWaterRows(), 1);
    db_->Execute("delete from water_table where fid = 1");
  }
}

}  // namespace
