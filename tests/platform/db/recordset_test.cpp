// Moving, finding, reading and changing rows through a recordset.
#include <string>
#include <vector>

#include "tests/platform/db/db_fixture.h"

namespace {

using db::DbError;
using db::Value;

// Tests a recordset opened through the fixture's database on the farm, soil, select and irrigation
// tables: moving and its ends, finds by criterion, field reads, bound parameters, adding and
// editing rows, and the errors raised. Every test starts from the fixture's rows plus AddFarmRows
// and checks the recordset against Scalar and Count queries run on the same db_. A row change
// follows a fixed order: AddNew or Edit first, then SetField, then Update. Moving, finding,
// CancelUpdate, Close, another AddNew or dropping the recordset before Update stores nothing.
class RecordsetTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddFarmRows();
  }
  // The operations of farm (3, 7, 2); the tests rely on it holding exactly ioid 1 and 2 from
  // AddFarmRows, as the count of 2 below asserts.
  std::unique_ptr<db::Recordset> Ops() {
    return db_->OpenRecordset(
        "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2");
  }
};

TEST_F(RecordsetTest, MovesThroughRowsAndReportsEnds) {
  auto rs = Ops();
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_FALSE(rs->Bof());
  EXPECT_FALSE(rs->Eof());
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{1}));
  // Each MoveNext goes one row on; a move off the last row leaves the recordset at Eof rather than
  // on a row.
  rs->MoveNext();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{2}));
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());
  EXPECT_THROW(rs->Field("ioid"), DbError);
  rs->MoveNext();  // past the end stays at the end
  EXPECT_TRUE(rs->Eof());
  // From Eof, MovePrevious comes back to the last row, ioid 2, not to the one before it.
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{2}));
  rs->MoveFirst();
  // Moving back from the first row sets Bof, as moving on from the last sets Eof.
  rs->MovePrevious();
  EXPECT_TRUE(rs->Bof());
  rs->MoveLast();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{2}));
}

TEST_F(RecordsetTest, EmptyRecordsetIsAtBothEnds) {
  // A condition no fid meets, so the recordset opens with no rows.
  auto rs = db_->OpenRecordset("Select * from farm_table where fid < 0");
  EXPECT_TRUE(rs->Eof());
  EXPECT_TRUE(rs->Bof());
  EXPECT_EQ(rs->RecordCount(), 0);
  // Moves on an empty recordset raise nothing and leave it at both ends.
  rs->MoveFirst();
  rs->MoveLast();
  EXPECT_TRUE(rs->Eof());
  EXPECT_FALSE(rs->FindFirst("fid = 1"));
  EXPECT_TRUE(rs->NoMatch());
  // With no current row there is nothing to edit, so Edit raises.
  EXPECT_THROW(rs->Edit(), DbError);
}

TEST_F(RecordsetTest, FindsMoveToMatchesAndNoMatchKeepsTheRow) {
  db_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid, advisor) values "
      "(3, 7, 2, 3, 'x'), (3, 7, 2, 4, 'y'), (3, 7, 2, 5, 'x')");
  auto rs = Ops();  // ioid 1..5; advisor x at 3 and 5
  int moves = 0;
  // The listener counts the moves made by finds, so the count below shows which finds moved.
  rs->SetMoveListener([&moves] { ++moves; });

  const std::string crit = "advisor = 'x'";
  // Trace: FindLast lands on 5, FindPrevious on 3, the next FindPrevious misses, FindNext lands on
  // 5, the next misses, FindFirst lands on 3: four hits.
  ASSERT_TRUE(rs->FindLast(crit));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 5);
  ASSERT_TRUE(rs->FindPrevious(crit));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 3);
  // No row before ioid 3 has advisor x, so this find misses and NoMatch is set.
  EXPECT_FALSE(rs->FindPrevious(crit));
  EXPECT_TRUE(rs->NoMatch());
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 3);  // stays where it was
  ASSERT_TRUE(rs->FindNext(crit));
  EXPECT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 5);
  EXPECT_FALSE(rs->FindNext(crit));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 5);
  ASSERT_TRUE(rs->FindFirst(crit));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 3);
  EXPECT_EQ(moves, 4);  // one per match, none for the misses

  // Criteria read with the engine's rules: quoted texts with doubled quotes, ids, dates.
  db_->Execute("update irrigation_op_table set remark1 = 'it''s' where ioid = 4");
  // The doubled quote inside the criterion stands for one quote, matching the stored it's.
  ASSERT_TRUE(rs->FindFirst("remark1 = 'it''s'"));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 4);
  // A function call on both sides of the criterion; the fixture's row ioid 1 is the one whose
  // date1 meets it.
  ASSERT_TRUE(rs->FindFirst("DateValue(date1) = DateValue('2003/05/20')"));
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 1);
}

TEST_F(RecordsetTest, FindTreatsTextColumnsAsText) {
  // A number compared with a text column meets the text of that number, as on the table.
  db_->Execute("update farm_table set number_of_dripper = '12' where fid = 2 and gid = 3");
  auto rs = db_->OpenRecordset("farm_table");
  ASSERT_TRUE(rs->FindFirst("number_of_dripper = 12"));
  // The text '12' stored in number_of_dripper is found by the number 12, so farm 2 of group 3 is
  // the match.
  EXPECT_EQ(rs->Field("fname"), Value("الثانية"));
}

TEST_F(RecordsetTest, FindComparesAsTheSameConditionInAQuery) {
  // A criterion meets each column by the column's own type, exactly as a query's condition.
  db_->Execute("update farm_table set number_of_dripper = '12' where fid = 2 and gid = 3");
  const char* criteria[] = {
      "fid = '2'",
      "fid = 2",
      "fid = '2.0'",
      "fid = 2.0",
      "fid = ' 2'",
      "fid = '02'",
      "fid = 'x'",
      "fname = 'اخرى'",
      "number_of_dripper = 12",
      "number_of_dripper = '12'",
      "area = '540'",
      "area > '100'",
      "gid = '4' and fid = '2'",
      "fid in ('1', '2')",
      "area between '1' and '2.5'",
  };
  for (const char* criterion : criteria) {
    SCOPED_TRACE(criterion);
    // The truth for each criterion: whether the same text as a where clause selects any row of the
    // table.
    const bool inQuery =
        Scalar(std::string("select count(*) from farm_table where ") + criterion).AsNumber() > 0;
    auto rs = db_->OpenRecordset("farm_table");
    // FindFirst must succeed exactly when the query finds a row, so '2.0', ' 2', '02' and 'x'
    // against the numeric fid match or miss as SQL decides.
    EXPECT_EQ(rs->FindFirst(criterion), inQuery);
    // A hit must also land on a row that meets the criterion: the found row's fid and gid narrow
    // the query to it and the criterion must still hold there.
    if (inQuery) {
      const Value fid = rs->Field("fid");
      const Value gid = rs->Field("gid");
      EXPECT_GT(Scalar("select count(*) from farm_table where fid = " + fid.AsText() +
                       " and gid = " + gid.AsText() + " and (" + criterion + ")")
                    .AsNumber(),
                0);
    }
  }
}

TEST_F(RecordsetTest, SeesEditsByOtherStatementsButNotRowsAddedSince) {
  // Opened before the update and insert that follow, so its rows are ioid 1 and 2 only.
  auto rs = Ops();  // ioid 1, 2
  db_->Execute("update irrigation_op_table set advisor = 'بعد الفتح' where ioid = 2 and fid = 2");
  db_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid, advisor) values (3, 7, 2, 9, 'z')");
  // The update of ioid 2 made after opening shows when the row is reached.
  rs->MoveNext();
  EXPECT_EQ(rs->Field("advisor"), Value("بعد الفتح"));
  // An edit of a row already passed is seen when the row is visited again.
  db_->Execute("update irrigation_op_table set advisor = 'ثانيا' where ioid = 1 and fid = 2");
  rs->MoveFirst();
  EXPECT_EQ(rs->Field("advisor"), Value("ثانيا"));
  EXPECT_EQ(rs->RecordCount(), 2);
  // The row ioid 9 inserted after opening is outside the recordset: the count stays 2 and no find
  // reaches it.
  EXPECT_FALSE(rs->FindFirst("ioid = 9"));
  rs->MoveLast();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{2}));
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());

  // A row deleted since is reported when visited; the others stay readable.
  db_->Execute("delete from irrigation_op_table where ioid = 1 and fid = 2");
  // The first place still exists but its row was deleted, so reading it raises while the next row
  // stays readable.
  rs->MoveFirst();
  EXPECT_THROW(rs->Field("ioid"), DbError);
  rs->MoveNext();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{2}));
}

TEST_F(RecordsetTest, WalkGoesOnAcrossChangesAndRollbacks) {
  db_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, 3), (3, 7, 2, 4)");
  auto rs = Ops();  // ioid 1..4
  // The walk stands on its first row while the changes below are made.
  ASSERT_EQ(rs->Field("ioid"), Value(std::int64_t{1}));
  // Changes made while the walk stands on its first row are stored at once, and a
  // rolled-back transaction neither breaks the walk nor adds to it.
  db_->Execute("insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, 5)");
  // A second connection on the same file sees ioid 5, so the insert was committed while the walk
  // held its place.
  auto other = db::Database::Open(path_);
  EXPECT_EQ(other->OpenRecordset("select count(*) as n from irrigation_op_table where ioid = 5")
                ->Field("n"),
            Value(std::int64_t{1}));
  // A transaction begun and rolled back through Execute; its row ioid 6 must not appear.
  db_->Execute("begin");
  db_->Execute("insert into irrigation_op_table (gid, did, fid, ioid) values (3, 7, 2, 6)");
  db_->Execute("rollback");
  std::vector<double> seen;
  for (; !rs->Eof(); rs->MoveNext()) seen.push_back(rs->Field("ioid").AsNumber());
  // Rows 5 and 6 are both missing: 5 was inserted after opening and 6 was rolled back.
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(RecordsetTest, ARowReadByItsKeyLeavesNoReadUnderWay) {
  // Another program may write the file while a form shows a row it found.
  auto rs = db_->OpenRecordset("farm_table");
  ASSERT_TRUE(rs->FindFirst("fid = 2 and gid = 3"));
  EXPECT_EQ(rs->Field("fname"), Value("الثانية"));
  // A second connection can update the row only if the found row leaves no read under way on the
  // file.
  auto other = db::Database::Open(path_);
  EXPECT_NO_THROW(other->Execute("update farm_table set area = 541 where fid = 2 and gid = 3"));
  // Moving off and back reads the row again, so the other connection's area 541 is seen.
  rs->MoveNext();
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("area"), Value(std::int64_t{541}));
}

TEST_F(RecordsetTest, RowsComeInTheQuerysOrderHoweverTheyAreReached) {
  // Walking from the start, and walking after the count or a find has read every key,
  // give the same rows in the same order.
  db_->Execute(
      "insert into farm_table (gid, did, sid, fid, fname, area, type) values "
      "(3, 7, 1, 5, 'ب', 1, 'صوب'), (3, 7, 1, 4, 'أ', 9, 'صوب'), (3, 8, 1, 3, 'ج', 4, 'صوب')");
  // Unfiltered, filtered, ordered by text, ordered descending, and ordered by several columns;
  // each is read three ways that must agree.
  const char* queries[] = {
      "farm_table",
      "select * from farm_table where gid = 3 and did = 7",
      "select * from farm_table where gid = 3 order by fname",
      "select * from farm_table order by area desc",
      "select * from farm_table where fid > 1 order by gid, did, fid",
  };
  for (const char* sql : queries) {
    SCOPED_TRACE(sql);
    std::vector<std::string> walked;
    auto rs = db_->OpenRecordset(sql);
    for (; !rs->Eof(); rs->MoveNext()) walked.push_back(rs->Field("fname").AsText());
    // The columns of every row, read at once without moving.
    auto read = db_->OpenRecordset(sql);
    // Column names are matched without regard to case; the result holds one vector per name, in
    // the order asked.
    const auto columns = read->ReadColumns({"FNAME", "fid"});
    ASSERT_EQ(columns.size(), 2u);
    std::vector<std::string> names;
    for (const auto& v : columns[0]) names.push_back(v.AsText());
    EXPECT_EQ(names, walked);
    EXPECT_EQ(columns[1].size(), walked.size());
    ASSERT_FALSE(walked.empty());
    // ReadColumns does not move the recordset: it still stands on the first row.
    EXPECT_EQ(read->Field("fname").AsText(), walked.front());
    EXPECT_THROW(read->ReadColumns({"no_such_column"}), DbError);

    std::vector<std::string> counted;
    auto again = db_->OpenRecordset(sql);
    // RecordCount is asked before any walk, so the walk after it must keep the query's order.
    EXPECT_EQ(again->RecordCount(), static_cast<long>(walked.size()));
    for (again->MoveFirst(); !again->Eof(); again->MoveNext()) {
      counted.push_back(again->Field("fname").AsText());
    }
    EXPECT_EQ(counted, walked);
    std::vector<std::string> backwards;
    // Walking back from the last row until Bof, inserting at the front, rebuilds the forward
    // order.
    for (again->MoveLast(); !again->Bof(); again->MovePrevious()) {
      backwards.insert(backwards.begin(), again->Field("fname").AsText());
    }
    EXPECT_EQ(backwards, walked);
  }
}

TEST_F(RecordsetTest, FindsFollowTheQuerysOrder) {
  // Stored out of their order: the keys of the ordered rows do not rise.
  db_->Execute("delete from irrigation_op_table");
  // Keys stored as 2, 3, 9, 1, and the fid 1 row is outside every query below, so only 1, 2 and 3
  // are selected.
  db_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid) values "
      "(3, 7, 2, 2), (3, 7, 2, 3), (3, 7, 1, 9), (3, 7, 2, 1)");
  // Ascending, descending and no order: finds must follow whatever order the walk gave.
  for (const char* order : {" order by ioid", " order by ioid desc", ""}) {
    SCOPED_TRACE(order);
    const std::string sql = std::string("select * from irrigation_op_table where fid = 2") + order;
    std::vector<double> walked;
    for (auto rs = db_->OpenRecordset(sql); !rs->Eof(); rs->MoveNext()) {
      walked.push_back(rs->Field("ioid").AsNumber());
    }
    ASSERT_EQ(walked.size(), 3u);
    const std::string crit = "gid = 3 and did = 7 and fid = 2";
    auto rs = db_->OpenRecordset(sql);
    std::vector<double> found;
    // FindNext from each hit in turn must give the rows in the walk's order.
    for (bool hit = rs->FindFirst(crit); hit; hit = rs->FindNext(crit)) {
      found.push_back(rs->Field("ioid").AsNumber());
    }
    EXPECT_EQ(found, walked);
    std::vector<double> back;
    for (bool hit = rs->FindLast(crit); hit; hit = rs->FindPrevious(crit)) {
      back.insert(back.begin(), rs->Field("ioid").AsNumber());
    }
    EXPECT_EQ(back, walked);
    EXPECT_TRUE(rs->NoMatch());
    // The failed FindPrevious leaves the recordset on the last hit, which is the first row walked.
    EXPECT_EQ(rs->Field("ioid").AsNumber(), walked.front());
  }
}

TEST_F(RecordsetTest, FindsInQueriesWithoutKeys) {
  const char* sql =
      "select f.fid, f.fname, s.texture from farm_table f join soil_table s "
      "on s.gid = f.gid and s.did = f.did and s.fid = f.fid";
  // A join whose rows are no single table's rows, so finds must work without a table's key.
  auto rs = db_->OpenRecordset(sql);
  ASSERT_TRUE(rs->FindFirst("texture = 'طينية'"));
  EXPECT_EQ(rs->Field("fname"), Value("الثانية"));
  EXPECT_FALSE(rs->FindNext("texture = 'طينية'"));
  // A one-row aggregate named max1, searched by its column alias.
  auto top = db_->OpenRecordset("select max(fid) as max1 from farm_table where gid = 3");
  EXPECT_TRUE(top->FindFirst("max1 = 2"));
  // A criterion meets the joined columns by their own types, as a query over the join does.
  for (const char* criterion : {"fid = '2'", "fid = 2", "fid = '2.0'", "fid = '02'", "fid = 'x'",
                                "fid > '1'", "texture = 'طينية'", "fname = 2"}) {
    SCOPED_TRACE(criterion);
    // The same criterion applied over the join as a subquery gives the truth for each find.
    const bool inQuery =
        Scalar("select count(*) from (" + std::string(sql) + ") where " + criterion).AsNumber() > 0;
    EXPECT_EQ(db_->OpenRecordset(sql)->FindFirst(criterion), inQuery);
  }
}

TEST_F(RecordsetTest, BadCriterionRaisesAndKeepsTheRow) {
  auto rs = Ops();
  // The last row, ioid 2, must still be current after every failed find.
  rs->MoveLast();
  EXPECT_THROW(rs->FindFirst("no_such_column = 1"), DbError);
  EXPECT_THROW(rs->FindFirst("ioid = = 1"), DbError);
  // A criterion carrying a second statement raises; the farm count of 3 afterwards shows the
  // delete never ran.
  EXPECT_THROW(rs->FindFirst("ioid = 1); delete from farm_table; select (1"), DbError);
  EXPECT_EQ(rs->Field("ioid").AsNumber(), 2);
  EXPECT_EQ(Count("farm_table"), 3);
}

TEST_F(RecordsetTest, FieldsByNameWithoutRegardToCaseAndNullsRead) {
  auto rs = db_->OpenRecordset(" Select * from farm_table where gid = 3 and did = 7 and fid = 2");
  // Field names match in any case.
  EXPECT_EQ(rs->Field("Area"), rs->Field("area"));
  EXPECT_EQ(rs->Field("AREA"), Value(std::int64_t{540}));
  EXPECT_EQ(rs->Field("Type"), Value("صوب"));
  // Columns never written read as null, and a null reads as empty text.
  EXPECT_TRUE(rs->Field("plastic_age").IsNull());  // never written
  EXPECT_TRUE(rs->Field("mulch_used").IsNull());
  EXPECT_EQ(rs->Field("mulch_used").AsText(), "");
  // An unknown name raises instead of giving a null.
  EXPECT_THROW(rs->Field("no_such_field"), DbError);
}

// Names are remembered between reads: a name written into the same buffer, reads in a
// changed order and more names than are remembered still give their own columns.
TEST_F(RecordsetTest, FieldNamesReadInAnyOrderGiveTheirOwnColumns) {
  auto rs = Ops();
  const std::vector<std::string> names = rs->FieldNames();
  ASSERT_GT(names.size(), 8u);
  std::vector<Value> byPosition;
  {
    // The expected values come from a fresh recordset, so no name remembered by rs decides them.
    auto fresh = Ops();
    for (const auto& n : names) byPosition.push_back(fresh->Field(n));
  }
  for (int turn = 0; turn < 3; ++turn) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Turn 1 reads the names last to first; turns 0 and 2 read them forward, so remembered names
      // are met in both orders.
      const std::size_t c = turn == 1 ? names.size() - 1 - i : i;
      EXPECT_EQ(rs->Field(names[c]), byPosition[c]) << names[c];
    }
  }
  std::string buffer = "gid";  // the same characters' place, other contents
  EXPECT_EQ(rs->Field(buffer), Value(std::int64_t{3}));
  buffer = "did";
  EXPECT_EQ(rs->Field(buffer), Value(std::int64_t{7}));
  buffer = "fid";
  EXPECT_EQ(rs->Field(buffer), Value(std::int64_t{2}));
  // An empty name and a prefix of a real name, gi of gid, match no column.
  EXPECT_THROW(rs->Field(""), DbError);
  EXPECT_THROW(rs->Field("gi"), DbError);
}

TEST_F(RecordsetTest, ParametersAreValuesNeverSql) {
  const std::string hostile = "x' or '1'='1";
  // The text with quotes is bound as a value, so it is compared whole with fname and selects
  // nothing.
  auto rs = db_->OpenRecordset("select * from farm_table where fname = ?", {hostile});
  EXPECT_EQ(rs->RecordCount(), 0);
  db_->Execute("delete from farm_table where fname = ?", {hostile});
  EXPECT_EQ(Count("farm_table"), 3);
  // A placeholder with no value bound raises, as does passing more values than placeholders.
  EXPECT_THROW(db_->OpenRecordset("select * from farm_table where fid = ?"), DbError);
  EXPECT_THROW(db_->Execute("delete from farm_table where fid = ?", {Value(1), Value(2)}), DbError);
}

TEST_F(RecordsetTest, AddNewAppendsAndKeepsTheCurrentRow) {
  auto rs = db_->OpenRecordset("irrigation_op_table");
  // The second row is current before the add; it must be current again after Update.
  rs->MoveFirst();
  rs->MoveNext();
  const Value before = rs->Field("ioid");
  const long count = rs->RecordCount();
  int moves = 0;
  rs->SetMoveListener([&moves] { ++moves; });

  rs->AddNew();
  EXPECT_TRUE(rs->Editing());
  rs->SetField("gid", 3.0);
  rs->SetField("did", 7.0);
  rs->SetField("fid", 2.0);
  // SetField takes doubles, small integers and text alike.
  rs->SetField("ioid", std::int16_t{3});
  rs->SetField("Advisor", "مهندس");  // the column advisor
  rs->SetField("date1", "01/06/2003");
  EXPECT_EQ(rs->Field("advisor"), Value("مهندس"));  // the new row's value while adding
  // Update stores the row and leaves the recordset on the row it stood on before AddNew.
  rs->Update();

  EXPECT_FALSE(rs->Editing());
  EXPECT_EQ(rs->Field("ioid"), before);
  EXPECT_EQ(rs->RecordCount(), count + 1);
  EXPECT_GE(moves, 1);
  // The added row is counted and reached as the last row; columns not set are stored as null.
  rs->MoveLast();
  EXPECT_EQ(rs->Field("ioid"), Value(std::int64_t{3}));
  EXPECT_TRUE(rs->Field("remark1").IsNull());

  auto check = db_->OpenRecordset(
      "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2 and ioid = 3");
  ASSERT_EQ(check->RecordCount(), 1);
  EXPECT_EQ(check->Field("advisor"), Value("مهندس"));
  EXPECT_EQ(check->Field("date1"), Value("01/06/2003"));
}

TEST_F(RecordsetTest, AddNewOnAnEmptyQueryOfOneTable) {
  // As the farm save does: the duplicate test's rows (none) take the new farm.
  auto rs = db_->OpenRecordset("select * from farm_table where gid = ? and did = ? and fname = ?",
                               {Value(3.0), Value(7.0), Value("جديدة")});
  ASSERT_TRUE(rs->Eof());
  rs->AddNew();
  rs->SetField("gid", 3.0);
  rs->SetField("did", 7.0);
  rs->SetField("sid", 1.0);
  rs->SetField("fid", std::int16_t{3});
  rs->SetField("fname", "جديدة");
  rs->Update();
  // After the add the recordset still has no current row, though its count is now 1.
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(Scalar("select fname from farm_table where gid = 3 and did = 7 and fid = 3"),
            Value("جديدة"));
}

TEST_F(RecordsetTest, EditChangesExactlyTheCurrentRow) {
  // Two rows alike in every column: only the edited one changes.
  db_->Execute("insert into select_table values (3, 7, 1, 2)");
  // The fixture's row plus the identical one inserted above: two rows no column tells apart.
  auto rs = db_->OpenRecordset("select_table");
  ASSERT_EQ(rs->RecordCount(), 2);
  rs->MoveLast();
  rs->Edit();
  rs->SetField("fid", 9.0);
  rs->Update();
  EXPECT_EQ(rs->Field("fid"), Value(std::int64_t{9}));  // the snapshot shows the new value
  rs->MoveFirst();
  EXPECT_EQ(rs->Field("fid"), Value(std::int64_t{2}));
  // Exactly one of the two identical rows took fid 9.
  EXPECT_EQ(Scalar("select count(*) from select_table where fid = 9"), Value(std::int64_t{1}));
  EXPECT_EQ(Scalar("select count(*) from select_table where fid = 2"), Value(std::int64_t{1}));
}

TEST_F(RecordsetTest, AbandonedChangesStoreNothing) {
  struct Case {
    const char* name;
    void (*abandon)(db::Recordset&);
  };
  // Each way of leaving a change without Update, tried on an edit and on an add.
  const Case cases[] = {
      {"CancelUpdate", [](db::Recordset& r) { r.CancelUpdate(); }},
      {"MoveNext", [](db::Recordset& r) { r.MoveNext(); }},
      {"MoveFirst", [](db::Recordset& r) { r.MoveFirst(); }},
      {"FindFirst", [](db::Recordset& r) { r.FindFirst("fid = 2"); }},
      {"Close", [](db::Recordset& r) { r.Close(); }},
      {"AddNew", [](db::Recordset& r) { r.AddNew(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto rs = db_->OpenRecordset(" Select * from farm_table where gid = 3 and did = 7");
      rs->Edit();
      rs->SetField("fname", "تغيير");
      c.abandon(*rs);
      // After Close the recordset cannot move, so the row is checked only in the other cases.
      if (c.name != std::string("Close")) {
        rs->MoveFirst();
        EXPECT_FALSE(rs->Editing());
        EXPECT_EQ(rs->Field("fname"), Value("الاولى"));
      }
    }
    {
      auto rs = db_->OpenRecordset("farm_table");
      rs->AddNew();
      rs->SetField("gid", 5.0);
      rs->SetField("did", 5.0);
      rs->SetField("fid", 5.0);
      c.abandon(*rs);
    }
    // An add or edit never updated is dropped with the recordset too.
    {
      auto rs = db_->OpenRecordset("farm_table");
      rs->AddNew();
      rs->SetField("gid", 6.0);
      rs->SetField("did", 6.0);
      rs->SetField("fid", 6.0);
    }
    // Farm count 3 and no renamed farm show that neither the edits nor the adds of any case were
    // stored.
    EXPECT_EQ(Count("farm_table"), 3);
    EXPECT_EQ(Scalar("select count(*) from farm_table where fname = 'تغيير'"),
              Value(std::int64_t{0}));
  }
}

TEST_F(RecordsetTest, RefusedUpdateLeavesTheRowAndTheRecordsetUsable) {
  auto rs = db_->OpenRecordset(" Select * from farm_table where did = 7");
  ASSERT_EQ(rs->Field("fid"), Value(std::int64_t{1}));
  rs->Edit();
  rs->SetField("fname", "اسم جديد");
  // Changing fid to 2 makes the row's key that of the farm (3, 7, 2) already stored.
  rs->SetField("fid", 2.0);  // farm (3, 7, 2) exists: the unique farm key refuses it
  try {
    rs->Update();
    FAIL() << "a duplicate farm key was stored";
  } catch (const DbError& e) {
    // The engine's own message comes through DbError and names the UNIQUE constraint.
    EXPECT_NE(std::string(e.what()).find("UNIQUE"), std::string::npos) << e.what();
  }
  // After the refusal the recordset is out of editing and shows the row's stored values, as the
  // table does.
  EXPECT_FALSE(rs->Editing());
  EXPECT_EQ(rs->Field("fid"), Value(std::int64_t{1}));
  EXPECT_EQ(rs->Field("fname"), Value("الاولى"));
  EXPECT_EQ(Scalar("select fname from farm_table where gid = 3 and did = 7 and fid = 1"),
            Value("الاولى"));

  // Still usable: move, edit and store.
  rs->MoveNext();
  EXPECT_EQ(rs->Field("fid"), Value(std::int64_t{2}));
  rs->MoveFirst();
  rs->Edit();
  rs->SetField("fname", "اسم جديد");
  rs->Update();
  EXPECT_EQ(Scalar("select fname from farm_table where gid = 3 and did = 7 and fid = 1"),
            Value("اسم جديد"));

  // A refused new row adds nothing.
  rs->AddNew();
  rs->SetField("gid", 3.0);
  rs->SetField("did", 7.0);
  rs->SetField("fid", 2.0);
  // A new row with a key already used is refused and not counted.
  EXPECT_THROW(rs->Update(), DbError);
  EXPECT_EQ(rs->RecordCount(), 2);
  rs->AddNew();
  // A new row with no key columns set breaks their NOT NULL rules and is refused too.
  rs->SetField("fname", "بلا مفتاح");  // gid, did and fid are NOT NULL
  EXPECT_THROW(rs->Update(), DbError);
  EXPECT_EQ(Count("farm_table"), 3);
}

TEST_F(RecordsetTest, RowChangesNeedAnAddOrEditOnOneTable) {
  auto rs = Ops();
  // SetField and Update without AddNew or Edit raise.
  EXPECT_THROW(rs->SetField("advisor", "x"), DbError);
  EXPECT_THROW(rs->Update(), DbError);

  // An aggregate, a join, and a single table read through fname alone: in each, AddNew and Edit
  // raise.
  const char* readOnly[] = {
      "select Max(ioid) as Max1 from irrigation_op_table where gid = 3 and did = 7 and fid = 2",
      "select f.fname, s.texture from farm_table f join soil_table s on s.fid = f.fid",
      "select fname from farm_table",
  };
  for (const char* sql : readOnly) {
    SCOPED_TRACE(sql);
    auto r = db_->OpenRecordset(sql);
    EXPECT_THROW(r->AddNew(), DbError);
    EXPECT_THROW(r->Edit(), DbError);
  }
}

TEST_F(RecordsetTest, ClosedRecordsetOrDatabaseRaises) {
  auto rs = Ops();
  // After Close, reads and moves raise.
  rs->Close();
  EXPECT_THROW(rs->Field("ioid"), DbError);
  EXPECT_THROW(rs->MoveNext(), DbError);

  auto other = Ops();
  // Closing the database makes a recordset still open on it raise on finds and edits.
  db_->Close();
  EXPECT_FALSE(db_->IsOpen());
  EXPECT_THROW(db_->Execute("delete from farm_table"), DbError);
  EXPECT_THROW(db_->OpenRecordset("farm_table"), DbError);
  EXPECT_THROW(other->FindFirst("ioid = 1"), DbError);
  EXPECT_THROW(other->Edit(), DbError);
}

TEST_F(RecordsetTest, WrongSqlAndMissingTablesRaiseTheEngineMessage) {
  struct Case {
    const char* sql;
    const char* message;
  };
  // Each bad statement must raise with the engine's own message text.
  const Case cases[] = {
      {"selec * from farm_table", "syntax error"},
      {"select * from no_such_table", "no such table"},
      {"no_such_table", "no such table"},
      {"select nosuch from farm_table", "no such column"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      db_->OpenRecordset(c.sql);
      ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(db_->Execute("delete from no_such_table"), DbError);
  // One statement at a time: the second is never run.
  EXPECT_THROW(db_->Execute("delete from select_table; delete from farm_table"), DbError);
  // Both tables keep their rows, so neither part of the two-statement text was run.
  EXPECT_EQ(Count("farm_table"), 3);
  EXPECT_EQ(Count("select_table"), 1);
}

}  // namespace
