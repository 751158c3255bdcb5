// Every statement and find criterion that the forms run, letter for letter, against the
// schema with concrete ids (governorate 3, directorate 7, farm 2).
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/db/db_fixture.h"

namespace {

// One case for the test below: the SQL text with its bound parameters, what to count afterwards,
// and optionally a row to find and a field value to compare.
struct SqlCase {
  std::string sql;
  // Bound in order to the `?` marks of `sql`; it stays empty when the text carries its values as
  // literals, e.g. `fname = 'الثانية'`.
  std::vector<db::Value> params;
  // A query: the rows it gives. A statement (when `countAfter` is set): the rows of
  // `countAfter` left after running it.
  long rows = 0;
  // Set only by Run. Its presence sends the case through Execute, and `rows` is then compared with
  // Count of this table rather than with the recordset's RecordCount.
  std::optional<std::string> countAfter;
  // For a query: a criterion that FindFirst must meet, and a field of the found row.
  std::optional<std::string> criterion;
  // Read from the current row once the recordset is open, or once FindFirst has moved it, and
  // compared with `value`.
  std::optional<std::string> field;
  // A default-built Value is of kind Null, so `db::Value()` here expects an empty field, e.g.
  // `max(fid)` over a key with no rows.
  db::Value value;
};

// A plain query case: with no criterion and no field, only RecordCount and Eof are checked.
SqlCase Query(std::string sql, std::vector<db::Value> params, long rows) {
  SqlCase c;
  c.sql = std::move(sql);
  c.params = std::move(params);
  c.rows = rows;
  return c;
}
SqlCase Query(std::string sql, long rows) { return Query(std::move(sql), {}, rows); }
// The field is optional: the analysis-form cases pass none, so they only check that a row meeting
// the criterion exists.
SqlCase Find(std::string sql, long rows, std::string criterion,
             std::optional<std::string> field = std::nullopt, db::Value value = {}) {
  SqlCase c = Query(std::move(sql), rows);
  c.criterion = std::move(criterion);
  c.field = std::move(field);
  c.value = std::move(value);
  return c;
}
// Always expects one row and reads the field where the recordset opens, with no find beforehand.
SqlCase Read(std::string sql, std::string field, db::Value value) {
  SqlCase c = Query(std::move(sql), 1);
  c.field = std::move(field);
  c.value = std::move(value);
  return c;
}
// Reuses `rows` for the rows left in `table` afterwards, e.g. deleting farm 2 from farm_table
// expects 2 rows left.
SqlCase Run(std::string sql, std::string table, long left) {
  SqlCase c = Query(std::move(sql), left);
  c.countAfter = std::move(table);
  return c;
}

// Starts with a space so that it can follow a table name directly, as in `"select * from " + T +
// K`.
const std::string K = " where gid = 3 and did = 7 and fid = 2";  // the farm key clause

// The fixed cases come first; then each entry of kOpTables appends 15 more, with its table, id
// column and date column substituted.
std::vector<SqlCase> AllCases() {
  std::vector<SqlCase> cases = {
      // Program start.
      Run("delete * from select_table", "select_table", 0),
      Query(" Select * from governorate_table where sid < 0", 0),
      Query(" Select * from directorate_table where did < 0", 0),
      Query("Select * from farm_table where fid < 0", 0),
      Query("Select * from soil_analysis_table where fid < 0", 0),
      // Farm selection.
      Query("select_table", 1),
      Read(" Select * from governorate_table where sid = 1", "gname", "محافظة"),
      Read(" Select * from directorate_table where gid = 3", "dname", "مركز"),
      Query(" Select * from farm_table where fid < 0", 0),
      Query("Select * from farm_table where did = 7", 2),
      Find("Select * from farm_table" + K, 1, "fid = 2 and gid = 3 and did = 7", "fname",
           "الثانية"),
      Find("Select * from soil_analysis_table" + K, 2, "fid = 2 and gid = 3 and did = 7",
           "soil_analysis", "لا"),
      // Farm record save and update.
      Read(" Select max(fid) as max1 from farm_table where gid = 3 and did = 7", "max1",
           std::int64_t{2}),
      Read(" Select max(fid) as max1 from farm_table where gid = 9 and did = 9", "max1",
           db::Value()),
      Query("select * from farm_table where gid = 3 and did = 7 and fname = ?", {"الثانية"}, 1),
      Query("select * from farm_table where gid = 4 and did = 8 and fname = ?", {"الثانية"}, 0),
      Query("select * from farm_table where gid = 3 and did = 7 and fname = 'الثانية'", 1),
      Query("select * from farm_table where gid = 3 and did = 7 and fname = 'it''s'", 0),
      Find(" Select * from farm_table where did = 7", 2, "fid = 2 and gid = 3", "fname", "الثانية"),
      Query(" Select * from farm_table" + K, 1),
      // Analysis answers.
      Query(" Select * from soil_analysis_table" + K + " and soil_analysis = 'لا'", 1),
      Query(" Select * from water_analysis_table" + K + " and water_analysis = 'لا'", 1),
      // Completeness check and hand-off.
      Query(" Select * from soil_table" + K, 1),
      Query(" Select * from water_table" + K, 1),
      Query(" Select * from climate_table" + K, 12),
      Query(" Select * from soil_analysis_table" + K, 2),
      Query(" Select * from water_analysis_table" + K, 1),
      Run("delete from select_table where fid > 0 ", "select_table", 0),
      // Farm deletion: the other farms' rows stay.
      Run("delete from farm_table where fid = 2 and gid = 3 and did = 7", "farm_table", 2),
      Run("delete from climate_table where fid = 2 and gid = 3 and did = 7", "climate_table", 0),
      Run("delete from soil_table where fid = 2 and gid = 3 and did = 7", "soil_table", 0),
      Run("delete from water_table where fid = 2 and gid = 3 and did = 7", "water_table", 0),
      Run("delete from irrigation_op_table where fid = 2 and gid = 3 and did = 7",
          "irrigation_op_table", 1),
      Run("delete from fertilization_op_table where fid = 2 and gid = 3 and did = 7",
          "fertilization_op_table", 1),
      // Soil and water form.
      Find(" Select * from soil_table" + K, 1, "gid = 3 and did = 7", "texture", "طينية"),
      Find(" Select * from water_table" + K, 1, "gid = 3 and did = 7", "eciw", 1.2),
      Run("delete * from soil_table" + K, "soil_table", 0),
      Run("delete * from water_table" + K, "water_table", 0),
      // Analysis forms.
      Find(" Select * from soil_analysis_table" + K, 2, "gid = 3 and did = 7"),
      Find(" Select * from water_analysis_table" + K, 1, "gid = 3 and did = 7"),
      // Site assessment.
      Find(" Select * from soil_assessment_table" + K, 1, "gid = 3 and did = 7", "boron", "عالى"),
      Run("delete  * from soil_assessment_table" + K, "soil_assessment_table", 0),
      // Climate forms.
      Query(" Select * from climate_ref_table where gid = 3 and did = 7", 12),
      Run("delete * from climate_table" + K, "climate_table", 0),
      Read(" Select * from climate_table" + K + " and month = 5", "avg_tc", 25.5),
      Find(" Select * from climate_ref_table where gid = 3 and did = 7 and month = 5", 1,
           "gid = 3 and did = 7 and month = 5", "avg_tc", std::int64_t{24}),
      Run("delete  from climate_table" + K + " and month = 5", "climate_table", 11),
      // Operations report: the empty start and an unknown farm.
      Query("select * from irrigation_op_table where gid = 3 and did = -1 and fid = -1", 0),
  };

  for (const auto& op : kOpTables) {
    const std::string T = op.table;
    const std::string ID = op.id;
    const std::string dateCol = op.date;
    // Keeps the two spaces before `=` as they appear in the statements; each case appends the id
    // value, e.g. `idClause + "2"`.
    const std::string idClause = " and " + ID + "  = ";
    // Left open on purpose: each case closes it either with `"?)"` and a bound date or with a
    // quoted literal and `)`.
    const std::string sameDate = " and DateValue(" + dateCol + ") = DateValue(";
    const std::string between = " and DateValue(" + dateCol + ") between DateValue(";
    // Expected counts, e.g. dates between `20/05/2003` and `25/05/2003` give 2 rows, so both ends
    // count, while `21/05/2003` onward gives 1.
    std::vector<SqlCase> more = {
        Find("select * from " + T + K, 2, "gid = 3 and did = 7 and fid = 2", ID, std::int64_t{1}),
        Read("select Max(" + ID + ") as Max1 from " + T + K, "Max1", std::int64_t{2}),
        Read("select Max(" + ID + ") as Max1 from " + T + " where gid = 3 and did = 7 and fid = 5",
             "Max1", db::Value()),
        // Same-date check: "20/05/2003" and "2003/05/20" are one date.
        Query("select * from " + T + K + sameDate + "?)", {"20/05/2003"}, 1),
        Query("select * from " + T + K + sameDate + "?)", {"2003/05/20"}, 1),
        Query("select * from " + T + K + sameDate + "?)", {"25/05/2003"}, 1),
        Query("select * from " + T + K + sameDate + "?)", {"21/05/2003"}, 0),
        Query("select * from " + T + K + sameDate + "?)", {"no date"}, 0),
        Query("select * from " + T + K + sameDate + "'20/05/2003')", 1),
        Query("select * from " + T + K + sameDate + "'20/05/2003''')", 0),
        // Update and delete of one operation.
        Find("select * from " + T + K + idClause + "2", 1,
             " gid = 3 and did = 7 and fid = 2" + idClause + "2", dateCol, "2003/05/25"),
        Run("delete from " + T + K + idClause + "1", T, 2),
        // Operations report: dates between two dates, both ends included.
        Query("select * from " + T + K + between + "?) and DateValue(?)",
              {"20/05/2003", "25/05/2003"}, 2),
        Query("select * from " + T + K + between + "?) and DateValue(?)",
              {"21/05/2003", "31/12/2003"}, 1),
        Query("select * from " + T + K + between + "'01/01/2004') and DateValue('31/12/2004')", 0),
    };
    // Appended after the fixed list, so these cases run last, one block per operation table.
    cases.insert(cases.end(), more.begin(), more.end());
  }
  return cases;
}

class SqlTextTest : public DbTest {};

TEST_F(SqlTextTest, EveryStatementOfTheFormsRunsAsWritten) {
  // AllCases is built once per loop; each case below runs against a freshly rebuilt database.
  for (const auto& c : AllCases()) {
    SCOPED_TRACE("SQL: [" + c.sql + "]");
    // Each statement meets the same fresh rows.
    TearDown();
    SetUp();
    // Fills the fixed farm, soil, climate and operation rows on which every expected count
    // depends.
    AddFarmRows();
    if (c.countAfter) {
      // ASSERT ends the whole test at the first statement that throws, so the cases after it are
      // not run.
      ASSERT_NO_THROW(db_->Execute(c.sql, c.params));
      EXPECT_EQ(Count(*c.countAfter), c.rows);
      continue;
    }
    std::unique_ptr<db::Recordset> rs;
    ASSERT_NO_THROW(rs = db_->OpenRecordset(c.sql, c.params));
    EXPECT_EQ(rs->RecordCount(), c.rows);
    // Eof must be true exactly when the query gives no rows; otherwise the recordset opens
    // standing on a row.
    EXPECT_EQ(rs->Eof(), c.rows == 0);
    if (c.criterion) {
      // Stand on the last row, so that the find must really move.
      rs->MoveLast();
      // The criterion is printed on failure; the returned bool and NoMatch are checked separately.
      ASSERT_TRUE(rs->FindFirst(*c.criterion)) << *c.criterion;
      EXPECT_FALSE(rs->NoMatch());
    }
    if (c.field) {
      // For a Find case the value is the found row's; for a Read case it is the first row's.
      EXPECT_EQ(rs->Field(*c.field), c.value) << *c.field;
    }
  }
}

}  // namespace
