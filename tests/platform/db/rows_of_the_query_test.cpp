// A recordset keeps its rows' keys (rowids), and another program on the file may give a freed
// rowid to another farm's row, add rows with keys of its own choosing, or compact the file and so
// renumber the rows. A place of the recordset never shows or edits a row its query does not
// select, and never writes through a key that no longer names its row.
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/snapshot_recordset.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/support/other_program.h"

namespace {

using db::DbError;
using db::FailureCause;
using db::Value;

constexpr const char* kFarm2 =
    "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2";

class RowsOfTheQueryTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db_->Execute("delete from irrigation_op_table");
    db_->Execute("begin");
    // Farms 2 and 1 of one directorate, their rows side by side, with the same ids and dates.
    for (int id = 1; id <= 100; ++id) {
      for (const int fid : {2, 1}) {
        db_->Execute(
            "insert into irrigation_op_table (gid, did, fid, ioid, date1, water_qty, remark1) "
            "values (3, 7, ?, ?, '2003/05/' || ?, ?, 'كما كان')",
            {Value(fid), Value(id), Value(10 + id % 20), Value(id * 10 + fid)});
      }
    }
    db_->Execute("commit");
    other_ = std::make_unique<OtherProgram>(path_);
  }

  // Every row of a farm, whole, in key order: what must not change behind an edit.
  std::string FarmRows(int fid) {
    return other_->Text(
        "select group_concat(r, '|') from (select rowid || ':' || gid || ',' || did || ',' || fid "
        "|| ',' || ioid || ',' || ifnull(date1, '-') || ',' || ifnull(water_qty, '-') || ',' || "
        "ifnull(remark1, '-') as r from irrigation_op_table where fid = " +
        std::to_string(fid) + " order by rowid)");
  }
  static long Id(const db::Recordset& rs) { return static_cast<long>(rs.Field("ioid").AsNumber()); }
  static std::vector<long> Walk(db::Recordset& rs) {
    std::vector<long> ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids.push_back(Id(rs));
    return ids;
  }
  static FailureCause CauseOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const DbError& e) {
      return e.cause();
    }
    ADD_FAILURE() << "no failure";
    return FailureCause::Other;
  }
  // Farm 2's last operation goes, and an operation of farm 1 takes its freed rowid.
  long long ReuseTheLastRowidForFarm1() {
    const long long last = other_->Number("select max(rowid) from irrigation_op_table");
    EXPECT_EQ(other_->Number("select fid from irrigation_op_table where rowid = " +
                             std::to_string(last)),
              1);
    EXPECT_EQ(other_->Write("delete from irrigation_op_table where fid = 1 and ioid = 100"),
              SQLITE_OK);
    EXPECT_EQ(other_->Write("delete from irrigation_op_table where fid = 2 and ioid = 100"),
              SQLITE_OK);
    EXPECT_EQ(other_->Write("insert into irrigation_op_table (gid, did, fid, ioid, date1, "
                            "water_qty, remark1) values (3, 7, 1, 100, '2003/05/30', 7, 'غيرها')"),
              SQLITE_OK);
    return last - 1;  // farm 2's id 100 stood there, now farm 1's
  }

  std::unique_ptr<OtherProgram> other_;
};

// Whether the recordset had read all its keys, or only some and was then paused.
enum class Reading { All, Paused };

TEST_F(RowsOfTheQueryTest, APlaceWhoseRowidAnotherFarmTookReadsAsDeletedAndRefusesTheEdit) {
  for (const Reading reading : {Reading::All, Reading::Paused}) {
    SCOPED_TRACE(reading == Reading::All ? "all keys read" : "paused");
    SetUp();
    auto rs = db_->OpenRecordset(kFarm2);
    if (reading == Reading::All) {
      rs->MoveLast();
    } else {
      for (int i = 0; i < 10; ++i) rs->MoveNext();
      db_->PauseReads();
    }
    // The last row is read before it is reused (it stands at place 99).
    rs->MoveLast();
    ASSERT_EQ(Id(*rs), 100);
    rs->MovePrevious();
    const long long reused = ReuseTheLastRowidForFarm1();
    ASSERT_EQ(other_->Number("select fid from irrigation_op_table where rowid = " +
                             std::to_string(reused)),
              1);
    const std::string farm1 = FarmRows(1);
    const std::string farm2 = FarmRows(2);

    rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(CauseOf([&] { (void)rs->Field("ioid"); }), FailureCause::Gone);
    EXPECT_EQ(CauseOf([&] { rs->Edit(); }), FailureCause::Gone);
    // The walk, the finds and the columns read never give farm 1's row.
    std::vector<long> ids;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
      try {
        ids.push_back(Id(*rs));
      } catch (const DbError& e) {
        EXPECT_EQ(e.cause(), FailureCause::Gone);
      }
    }
    EXPECT_EQ(ids.size(), 99u);
    EXPECT_EQ(ids.back(), 99);
    EXPECT_FALSE(rs->FindFirst("remark1 = 'غيرها'"));
    EXPECT_FALSE(rs->FindLast("ioid = 100"));
    const auto columns = rs->ReadColumns({"ioid", "fid"});
    EXPECT_EQ(columns[0].size(), 99u);
    EXPECT_EQ(std::count(columns[1].begin(), columns[1].end(), Value(std::int64_t{1})), 0);
    EXPECT_EQ(FarmRows(1), farm1);
    EXPECT_EQ(FarmRows(2), farm2);
  }
}

TEST_F(RowsOfTheQueryTest, AnEditBegunBeforeTheRowidWasTakenWritesNothing) {
  // The edit's own write checks the row: it is begun, the row changes hands, then it is stored.
  auto rs = db_->OpenRecordset(kFarm2);
  rs->MoveLast();
  ASSERT_EQ(Id(*rs), 100);
  rs->Edit();
  rs->SetField("remark1", Value("مزرعة ٢"));
  ReuseTheLastRowidForFarm1();
  const std::string farm1 = FarmRows(1);
  const std::string farm2 = FarmRows(2);
  EXPECT_EQ(CauseOf([&] { rs->Update(); }), FailureCause::Gone);
  EXPECT_EQ(FarmRows(1), farm1);
  EXPECT_EQ(FarmRows(2), farm2);
  // The connection is back in autocommit and the next edit of a row of its own is stored.
  EXPECT_NE(sqlite3_get_autocommit(db_->handle()), 0);
  rs->MoveFirst();
  rs->Edit();
  rs->SetField("remark1", Value("مزرعة ٢"));
  rs->Update();
  EXPECT_EQ(other_->Text("select remark1 from irrigation_op_table where fid = 2 and ioid = 1"),
            "مزرعة ٢");
}

TEST_F(RowsOfTheQueryTest, ARowTheRecordsetMovedOutOfItsQueryStaysUntilAnotherProgramChangesIt) {
  // As the report's grid does: the rows of a range of dates, one row's date edited out of it.
  auto rs = db_->OpenRecordset(std::string(kFarm2) + " and date1 between ? and ?",
                               {Value("2003/05/10"), Value("2003/05/19")});
  // Dates run 11 .. 29, 10, 11 ...: the range holds ids 1 .. 9, 20 .. 29, 40 .. 49 ...
  ASSERT_EQ(Id(*rs), 1);
  rs->Edit();
  rs->SetField("date1", Value("2004/01/01"));
  rs->Update();
  // It stays in its place and can be edited again.
  rs->MoveNext();
  rs->MovePrevious();
  EXPECT_EQ(Id(*rs), 1);
  EXPECT_EQ(rs->Field("date1"), Value("2004/01/01"));
  rs->Edit();
  rs->SetField("remark1", Value("خارج المدى"));
  rs->Update();
  EXPECT_EQ(other_->Text("select remark1 from irrigation_op_table where fid = 2 and ioid = 1"),
            "خارج المدى");

  // Once another program changes it, it is no longer the row the recordset stored.
  ASSERT_EQ(other_->Write("update irrigation_op_table set water_qty = 0 where fid = 2 and ioid = 1"),
            SQLITE_OK);
  rs->MoveNext();
  rs->MovePrevious();
  EXPECT_EQ(CauseOf([&] { (void)rs->Field("ioid"); }), FailureCause::Gone);
  const std::string farm2 = FarmRows(2);
  EXPECT_EQ(CauseOf([&] { rs->Edit(); }), FailureCause::Gone);
  EXPECT_EQ(FarmRows(2), farm2);
}

TEST_F(RowsOfTheQueryTest, AStoredRowWhoseRowidIsReusedIsNotTheRecordsetsAnyMore) {
  // Farm 2's last operation, edited out of the query by the recordset, then deleted by another
  // program; farm 1's next operation takes its rowid with the very values that were stored.
  auto rs = db_->OpenRecordset(std::string(kFarm2) + " and water_qty > 0");
  rs->MoveLast();
  ASSERT_EQ(Id(*rs), 100);
  rs->Edit();
  rs->SetField("water_qty", Value(0.0));
  rs->Update();
  ASSERT_EQ(other_->Write("delete from irrigation_op_table where fid = 1 and ioid = 100"),
            SQLITE_OK);
  ASSERT_EQ(other_->Write("delete from irrigation_op_table where fid = 2 and ioid = 100"),
            SQLITE_OK);
  ASSERT_EQ(other_->Write("insert into irrigation_op_table (gid, did, fid, ioid, date1, water_qty, "
                          "remark1) values (3, 7, 1, 100, '2003/05/10', 0, 'كما كان')"),
            SQLITE_OK);
  const std::string farm1 = FarmRows(1);
  rs->MovePrevious();
  rs->MoveNext();
  EXPECT_EQ(CauseOf([&] { (void)rs->Field("ioid"); }), FailureCause::Gone);
  EXPECT_EQ(CauseOf([&] { rs->Edit(); }), FailureCause::Gone);
  EXPECT_EQ(FarmRows(1), farm1);
}

TEST_F(RowsOfTheQueryTest, RowsAddedDuringAPauseWithLowerKeysShowOnceAndOnlyWhenSelected) {
  auto rs = db_->OpenRecordset(kFarm2);
  std::vector<long> seen;
  for (int i = 0; i < 10; ++i, rs->MoveNext()) seen.push_back(Id(*rs));
  db_->PauseReads();
  // Rowids 1 .. 200 alternate between the farms. Keys below the table's largest at the pause:
  // farm 2's id 3 (rowid 5, read before the pause) is taken by another row of farm 2; farm 1's
  // ids 50 and 60 (rowids 100 and 120) are given to a row of farm 2 and one of farm 1. A row
  // above the largest key is left out.
  ASSERT_EQ(other_->Write("delete from irrigation_op_table where rowid in (5, 100, 120)"),
            SQLITE_OK);
  ASSERT_EQ(other_->Write("insert into irrigation_op_table (rowid, gid, did, fid, ioid) values "
                          "(5, 3, 7, 2, 503), (100, 3, 7, 2, 501), (120, 3, 7, 1, 502), "
                          "(5000, 3, 7, 2, 504)"),
            SQLITE_OK);
  for (; !rs->Eof(); rs->MoveNext()) seen.push_back(Id(*rs));
  std::vector<long> again = Walk(*rs);
  for (const std::vector<long>* ids : {&seen, &again}) {
    std::vector<long> sorted = *ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a row repeated";
    EXPECT_EQ(std::count(ids->begin(), ids->end(), 501), 1);
    EXPECT_EQ(std::count(ids->begin(), ids->end(), 502), 0);
    EXPECT_EQ(std::count(ids->begin(), ids->end(), 504), 0);
    EXPECT_EQ(ids->size(), 101u);
  }
  // Read before the pause it was id 3; the place now holds the row that took its key.
  EXPECT_EQ(seen[2], 3);
  EXPECT_EQ(again[2], 503);
}

class CompactedFileTest : public RowsOfTheQueryTest {
 protected:
  void SetUp() override {
    RowsOfTheQueryTest::SetUp();
    // A table with no index of its own is renumbered by a compaction (as in older files).
    db_->Execute("drop index irrigation_op_farm");
    // Gaps below farm 2's rows, so that every one of them moves.
    db_->Execute("delete from irrigation_op_table where fid = 1 and ioid <= 5");
  }
  void Compact() { ASSERT_EQ(other_->Write("vacuum"), SQLITE_OK); }
};

TEST_F(CompactedFileTest, RowsAreNeitherRepeatedNorLostAcrossACompaction) {
  struct Case {
    std::string query;
    Reading reading;
  };
  const std::string byQuantity = std::string(kFarm2) + " order by water_qty desc";
  const Case cases[] = {{kFarm2, Reading::All},
                        {kFarm2, Reading::Paused},
                        {byQuantity, Reading::All},
                        {byQuantity, Reading::Paused},
                        {"irrigation_op_table", Reading::Paused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query + (c.reading == Reading::All ? ", all keys read" : ", paused"));
    SetUp();
    auto rs = db_->OpenRecordset(c.query);
    const std::vector<long> before = Walk(*rs);  // every key read
    auto again = db_->OpenRecordset(c.query);
    std::vector<long> seen;
    if (c.reading == Reading::All) {
      again->MoveLast();
      again->MoveFirst();
    }
    for (int i = 0; i < 20; ++i, again->MoveNext()) seen.push_back(Id(*again));
    db_->PauseReads();
    const long long rowidBefore =
        other_->Number("select rowid from irrigation_op_table where fid = 2 and ioid = 50");
    Compact();
    ASSERT_NE(other_->Number("select rowid from irrigation_op_table where fid = 2 and ioid = 50"),
              rowidBefore)
        << "the compaction renumbered nothing";
    for (; !again->Eof(); again->MoveNext()) seen.push_back(Id(*again));
    EXPECT_EQ(seen, before);
    EXPECT_EQ(Walk(*again), before);
    EXPECT_EQ(Walk(*rs), before);
    // Finds land on the rows they name.
    ASSERT_TRUE(rs->FindFirst("ioid = 50"));
    EXPECT_EQ(Id(*rs), 50);
    EXPECT_EQ(rs->Field("fid"), Value(std::int64_t{2}));
  }
}

TEST_F(CompactedFileTest, AnEditAcrossACompactionIsRefusedAndOneAfterItLandsOnItsRow) {
  for (const Reading reading : {Reading::All, Reading::Paused}) {
    SCOPED_TRACE(reading == Reading::All ? "all keys read" : "paused");
    SetUp();
    auto rs = db_->OpenRecordset(kFarm2);
    if (reading == Reading::All) rs->MoveLast();
    rs->MoveFirst();
    for (int i = 0; i < 29; ++i) rs->MoveNext();
    ASSERT_EQ(Id(*rs), 30);
    rs->Edit();
    rs->SetField("remark1", Value("تعديل"));
    db_->PauseReads();
    Compact();
    const std::string farm1 = FarmRows(1);
    const std::string farm2 = FarmRows(2);
    EXPECT_EQ(CauseOf([&] { rs->Update(); }), FailureCause::Renumbered);
    EXPECT_EQ(FarmRows(1), farm1);
    EXPECT_EQ(FarmRows(2), farm2);
    // The place is kept: the same row is there, and its edit now lands on it alone.
    EXPECT_EQ(Id(*rs), 30);
    rs->Edit();
    rs->SetField("remark1", Value("تعديل"));
    rs->Update();
    EXPECT_EQ(other_->Text("select group_concat(fid || ':' || ioid) from irrigation_op_table "
                           "where remark1 = 'تعديل'"),
              "2:30");
  }
}

TEST_F(CompactedFileTest, AStoredRowKeepsItsPlaceWhenTheRecordsetIsNotCompacted) {
  // Without a compaction, the checks of the keys find nothing to do: a walk after other
  // programs' writes keeps the rows it had.
  auto rs = db_->OpenRecordset(kFarm2);
  const std::vector<long> before = Walk(*rs);
  ASSERT_EQ(other_->Write("update irrigation_op_table set remark1 = 'آخر' where fid = 1"), SQLITE_OK);
  EXPECT_EQ(Walk(*rs), before);
}

TEST_F(RowsOfTheQueryTest, ASnapshotOnOneTableEditsOnlyRowsItsQueryStillSelects) {
  db::detail::SnapshotRecordset rs(db_, kFarm2, {});
  rs.MoveLast();
  ASSERT_EQ(Id(rs), 100);
  ReuseTheLastRowidForFarm1();
  const std::string farm1 = FarmRows(1);
  rs.Edit();
  rs.SetField("remark1", Value("مزرعة ٢"));
  EXPECT_EQ(CauseOf([&] { rs.Update(); }), FailureCause::Gone);
  EXPECT_EQ(FarmRows(1), farm1);
  rs.MoveFirst();
  rs.Edit();
  rs.SetField("remark1", Value("مزرعة ٢"));
  rs.Update();
  EXPECT_EQ(other_->Text("select remark1 from irrigation_op_table where fid = 2 and ioid = 1"),
            "مزرعة ٢");
}

}  // namespace
