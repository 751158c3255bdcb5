// A recordset walked again from its first row (a print after the grid showed its first page,
// a second print) gives exactly its own rows in its order, however the file changed meanwhile,
// and holds nothing once the program waits for the user.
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

constexpr int kRows = 300;  // operations 1 .. 300 of farm (3, 7, 2), among another farm's

class WalkAgainTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db_->Execute("delete from irrigation_op_table");
    db::Transaction rows(*db_);
    for (int i = 1; i <= kRows; ++i) {
      // Every third row is the neighbour's: the farm's keys are not consecutive.
      db_->Execute(
          "insert into irrigation_op_table (gid, did, fid, ioid, remark1) values (3, 7, 1, ?, "
          "'جار')",
          {Value(i)});
      db_->Execute(
          "insert into irrigation_op_table (gid, did, fid, ioid, remark1) values (3, 7, 2, ?, "
          "'قبل')",
          {Value(i)});
    }
    rows.Commit();
    other_ = std::make_unique<OtherProgram>(path_);
  }

  static long Id(const db::Recordset& rs) { return static_cast<long>(rs.Field("ioid").AsNumber()); }
  static std::vector<long> Ids(long from, long to, long step = 1) {
    std::vector<long> ids;
    for (long id = from; step > 0 ? id <= to : id >= to; id += step) ids.push_back(id);
    return ids;
  }
  // Reads the first rows as the grid does, then waits for the user as the program does.
  std::unique_ptr<db::Recordset> ShownAndWaiting(const std::string& query, int shown) {
    auto rs = db_->OpenRecordset(query);
    for (int i = 0; i < shown; ++i, rs->MoveNext()) (void)Id(*rs);
    rs->MoveFirst();
    db_->PauseReads();
    return rs;
  }
  // The ids of a walk from the first row, and the remarks seen on the way.
  static std::vector<long> WalkFromFirst(db::Recordset& rs, std::vector<std::string>* remarks) {
    std::vector<long> ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      ids.push_back(Id(rs));
      if (remarks != nullptr) remarks->push_back(rs.Field("remark1").AsText());
    }
    return ids;
  }
  bool NoStatementUnderWay() {
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_->handle(), nullptr); st != nullptr;
         st = sqlite3_next_stmt(db_->handle(), st)) {
      if (sqlite3_stmt_busy(st)) return false;
    }
    return true;
  }

  std::unique_ptr<OtherProgram> other_;
};

const std::string kFarm = "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2";

std::vector<long> Join(std::vector<long> a, const std::vector<long>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(WalkAgainTest, AWalkFromTheFirstRowGivesTheRecordsetsRowsWhateverChangedMeanwhile) {
  struct Case {
    std::string what;
    std::string query;
    std::vector<std::string> changes;  // made by another program while the form waits
    std::vector<long> ids;             // the walk's rows
    std::vector<std::size_t> edited;   // the walk's rows that show the edit
  };
  const Case cases[] = {
      {"nothing changed", kFarm, {}, Ids(1, kRows), {}},
      {"in another order", kFarm + " order by ioid desc", {}, Ids(kRows, 1, -1), {}},
      {"a row read and a row not read yet edited, rows added first and last",
       kFarm + " order by ioid",
       {"update irrigation_op_table set remark1 = 'بعد' where fid = 2 and ioid in (2, 200)",
        "insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, 1000)",
        "insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, -5)"},
       Ids(1, kRows),
       {1, 199}},
      // Its place among the rows not reached before the wait (the grid's page and the one row
      // the query stood on) is taken again from the query, once.
      {"a row not read yet moved before those read",
       kFarm + " order by ioid desc",
       {"update irrigation_op_table set ioid = 5000 where fid = 2 and ioid = 100"},
       Join(Join(Ids(300, 236, -1), {5000}), Join(Ids(235, 101, -1), Ids(99, 1, -1))),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rs = ShownAndWaiting(c.query, 64);
    for (const std::string& change : c.changes) ASSERT_EQ(other_->Write(change), SQLITE_OK);
    std::vector<std::string> remarks;
    const std::vector<long> walked = WalkFromFirst(*rs, &remarks);
    EXPECT_EQ(walked, c.ids);
    for (std::size_t i = 0; i < remarks.size(); ++i) {
      const bool edited = std::find(c.edited.begin(), c.edited.end(), i) != c.edited.end();
      ASSERT_EQ(remarks[i], edited ? "بعد" : "قبل") << "row " << i;
    }
    // Nothing stays under way once the program waits again, and a second walk gives the same.
    db_->PauseReads();
    EXPECT_TRUE(NoStatementUnderWay());
    EXPECT_EQ(WalkFromFirst(*rs, nullptr), walked);
    db_->Execute("delete from irrigation_op_table where ioid in (1000, -5)");
    db_->Execute("update irrigation_op_table set ioid = 100 where ioid = 5000");
    db_->Execute("update irrigation_op_table set remark1 = 'قبل' where fid = 2");
  }
}

TEST_F(WalkAgainTest, ARowDeletedSinceItWasShownIsToldAndTheWalkGoesOn) {
  auto rs = ShownAndWaiting(kFarm, 64);
  ASSERT_EQ(other_->Write("delete from irrigation_op_table where fid = 2 and ioid in (10, 150)"),
            SQLITE_OK);
  std::vector<long> walked;
  int told = 0;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    try {
      walked.push_back(Id(*rs));
    } catch (const DbError&) {
      ++told;
    }
  }
  // The row shown before the wait is told when visited; the one not reached yet is gone.
  EXPECT_EQ(told, 1);
  std::vector<long> expected = Ids(1, kRows);
  std::erase(expected, 10);
  std::erase(expected, 150);
  EXPECT_EQ(walked, expected);
}

TEST_F(WalkAgainTest, AWaitInTheMiddleOfAWalkHoldsNothingAndTheWalkGoesOn) {
  auto rs = ShownAndWaiting(kFarm, 64);
  std::vector<long> walked;
  for (rs->MoveFirst(); walked.size() < 100; rs->MoveNext()) walked.push_back(Id(*rs));
  // Past the rows shown before: the walk holds the file while it goes on ...
  EXPECT_EQ(other_->Write("update sector_table set sname = 'آخر'"), SQLITE_BUSY);
  // ... and lets it go when the program waits; rows added meanwhile stay out.
  db_->PauseReads();
  EXPECT_TRUE(NoStatementUnderWay());
  ASSERT_EQ(other_->Write("insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, "
                          "1000)"),
            SQLITE_OK);
  for (; !rs->Eof(); rs->MoveNext()) walked.push_back(Id(*rs));
  EXPECT_EQ(walked, Ids(1, kRows));
  EXPECT_EQ(rs->RecordCount(), kRows);
}

TEST_F(WalkAgainTest, ChangesMadeDuringAWalkAreStoredAndTheWalkGoesOn) {
  auto rs = ShownAndWaiting(kFarm, 64);
  std::vector<long> walked;
  for (rs->MoveFirst(); walked.size() < 100; rs->MoveNext()) walked.push_back(Id(*rs));
  {
    // A transaction begun in the middle of the walk, its change stored.
    db::Transaction change(*db_);
    db_->Execute("update irrigation_op_table set remark1 = 'بعد' where fid = 2 and ioid = 250");
    change.Commit();
  }
  EXPECT_EQ(other_->Text("select remark1 from irrigation_op_table where fid = 2 and ioid = 250"),
            "بعد");
  std::vector<std::string> remarks;
  for (; !rs->Eof(); rs->MoveNext()) {
    walked.push_back(Id(*rs));
    remarks.push_back(rs->Field("remark1").AsText());
  }
  EXPECT_EQ(walked, Ids(1, kRows));
  EXPECT_EQ(remarks[249 - 100], "بعد");
}

}  // namespace
