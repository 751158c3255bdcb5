// A recordset whose rows are still being reached holds the file's shared lock; paused (as the
// program does whenever it waits for the user), it holds nothing, and goes on where it stood.
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/transaction.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/support/other_program.h"

namespace {

using db::DbError;
using db::Value;

constexpr int kRows = 300;  // operations 101 .. 400 of farm (3, 7, 2)

class PausedReadsTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddFarmRows();
    db_->Execute("delete from irrigation_op_table");
    db::Transaction rows(*db_);
    for (int i = 1; i <= kRows; ++i) {
      // Quantities run against the ids, so that an order by quantity is no order of the keys.
      db_->Execute(
          "insert into irrigation_op_table (gid, did, fid, ioid, water_qty, remark1) values "
          "(3, 7, 2, ?, ?, 'قبل')",
          {Value(100 + i), Value(1000 - i)});
    }
    rows.Commit();
    other_ = std::make_unique<OtherProgram>(path_);
  }

  static std::vector<long> Ids(long from, long to, long step = 1) {
    std::vector<long> ids;
    for (long id = from; step > 0 ? id <= to : id >= to; id += step) ids.push_back(id);
    return ids;
  }
  static long Id(const db::Recordset& rs) { return static_cast<long>(rs.Field("ioid").AsNumber()); }
  // Moves on from the current row to the end; the ids passed over, the current one first.
  static std::vector<long> WalkOn(db::Recordset& rs) {
    std::vector<long> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(Id(rs));
    return ids;
  }

  // Another program changes the file: a row added for the farm, a row not reached yet edited.
  int WriteMeanwhile() {
    const int added = other_->Write(
        "insert into irrigation_op_table (gid, did, fid, ioid, water_qty) values (3, 7, 2, 999, "
        "1)");
    if (added != SQLITE_OK) return added;
    return other_->Write("update irrigation_op_table set remark1 = 'بعد' where ioid = 350");
  }

  std::unique_ptr<OtherProgram> other_;
};

TEST_F(PausedReadsTest, APausedRecordsetLetsOthersWriteAndGoesOnWhereItStood) {
  struct Case {
    std::string query;
    std::vector<long> ids;  // the rows at opening, in order
  };
  const std::string farm =
      "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2";
  const Case cases[] = {
      {"irrigation_op_table", Ids(101, 400)},
      {farm, Ids(101, 400)},
      {farm + " order by water_qty", Ids(400, 101, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    db_->Execute("delete from irrigation_op_table where ioid = 999");
    db_->Execute("update irrigation_op_table set remark1 = 'قبل'");
    auto rs = db_->OpenRecordset(c.query);
    std::vector<long> seen;
    for (int i = 0; i < 20; ++i, rs->MoveNext()) seen.push_back(Id(*rs));
    ASSERT_EQ(seen.size(), 20u);
    // While the rows are being reached, the file is held.
    ASSERT_EQ(WriteMeanwhile(), SQLITE_BUSY);

    db_->PauseReads();
    EXPECT_EQ(WriteMeanwhile(), SQLITE_OK);
    const std::vector<long> rest = WalkOn(*rs);
    seen.insert(seen.end(), rest.begin(), rest.end());
    // The same rows in the same order; the row added since is not one of them, the edit is seen.
    EXPECT_EQ(seen, c.ids);
    ASSERT_TRUE(rs->FindFirst("ioid = 350"));
    EXPECT_EQ(rs->Field("remark1"), Value("بعد"));
    EXPECT_EQ(rs->RecordCount(), kRows);
  }
}

TEST_F(PausedReadsTest, RowsThatAnotherProgramChangesDuringThePauseAreNeitherLostNorRepeated) {
  auto rs = db_->OpenRecordset(
      "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2 order by water_qty");
  std::vector<long> seen;
  for (int i = 0; i < 10; ++i, rs->MoveNext()) seen.push_back(Id(*rs));  // 400 .. 391
  db_->PauseReads();
  // A row not reached yet moves before those read; one not reached yet and one read go.
  ASSERT_EQ(other_->Write("update irrigation_op_table set water_qty = 0 where ioid = 200"),
            SQLITE_OK);
  ASSERT_EQ(other_->Write("delete from irrigation_op_table where ioid in (300, 395)"), SQLITE_OK);
  std::vector<long> rest = WalkOn(*rs);
  EXPECT_EQ(seen, Ids(400, 391, -1));
  // Every row not read before the pause comes once, the one deleted since not at all.
  std::vector<long> expected = Ids(390, 101, -1);
  std::erase(expected, 300);
  std::sort(rest.begin(), rest.end(), std::greater<>());
  EXPECT_EQ(rest, expected);
  // The row read before the pause and deleted since is told when visited again.
  rs->MoveFirst();
  for (int i = 0; i < 5; ++i) rs->MoveNext();
  EXPECT_THROW(rs->Field("ioid"), DbError);
}

TEST_F(PausedReadsTest, NoStatementOfTheLayerStaysUnderWayOnceReadsArePaused) {
  auto walk = db_->OpenRecordset("irrigation_op_table");
  walk->MoveNext();
  auto found = db_->OpenRecordset("irrigation_op_table");
  ASSERT_TRUE(found->FindFirst("ioid = 150"));
  found->MovePrevious();
  (void)found->Field("ioid");  // read by its key
  auto columns = db_->OpenRecordset("select * from irrigation_op_table where ioid > 350");
  (void)columns->ReadColumns({"ioid", "water_qty"});
  auto joined = db_->OpenRecordset(
      "select f.fname, count(*) as n from farm_table f join irrigation_op_table o on o.fid = f.fid "
      "group by f.fname");
  auto refused = db_->OpenRecordset("select * from farm_table where did = 7");
  refused->Edit();
  refused->SetField("fid", 2.0);  // the farm key is taken
  EXPECT_THROW(refused->Update(), DbError);
  try {
    db::Transaction undone(*db_);
    db_->Execute("update farm_table set area = 0");
    auto inside = db_->OpenRecordset("irrigation_op_table");
    inside->MoveNext();
    throw DbError("given up");
  } catch (const DbError&) {
  }
  auto waiting = db_->OpenRecordset("select * from soil_table where fid = 2");  // one row

  db::Database::PauseAllReads();
  for (sqlite3_stmt* st = sqlite3_next_stmt(db_->handle(), nullptr); st != nullptr;
       st = sqlite3_next_stmt(db_->handle(), st)) {
    EXPECT_FALSE(sqlite3_stmt_busy(st)) << sqlite3_sql(st);
  }
  EXPECT_EQ(other_->Write("update sector_table set sname = 'آخر'"), SQLITE_OK);
  // And every recordset goes on.
  EXPECT_EQ(Id(*walk), 102);
  walk->MoveNext();
  EXPECT_EQ(Id(*walk), 103);
  EXPECT_EQ(waiting->Field("texture"), Value("طينية"));
  waiting->MoveNext();
  EXPECT_TRUE(waiting->Eof());
  EXPECT_EQ(columns->RecordCount(), 50);
}

}  // namespace
