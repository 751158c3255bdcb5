/*
 * Helpers behind the DbTest fixture. Scalar returns the first column of a query's first row.
 * AddFarmRows fills the fresh database inside one transaction: lookup rows, three farms, the soil,
 * water and analysis rows, twelve months of climate data, and three dated rows in each operation
 * table.
 */
#include "tests/platform/db/db_fixture.h"

// If the query returns no row, the test failure is recorded with the SQL, but the first field is
// still read.
db::Value DbTest::Scalar(const std::string& sql) {
  auto rs = db_->OpenRecordset(sql);
  EXPECT_FALSE(rs->Eof()) << sql;
  const auto names = rs->FieldNames();
  return rs->Field(names.at(0));
}

void DbTest::AddFarmRows() {
  const char* rows[] = {
      "insert into sector_table values (1, 'قطاع')",
      "insert into governorate_table values (3, 'محافظة', 1)",
      "insert into directorate_table values (7, 'مركز', 3)",
      "insert into farm_table (gid, did, sid, fid, fname, area, type) values "
      "(3, 7, 1, 1, 'الاولى', 2, 'صوب'), (3, 7, 1, 2, 'الثانية', 540, 'صوب'), "
      "(4, 8, 1, 2, 'اخرى', 3, 'حقل مكشوف')",
      "insert into select_table values (3, 7, 1, 2)",
      "insert into soil_table (gid, did, fid, texture, ph) values (3, 7, 2, 'طينية', 7.5)",
      "insert into water_table values (3, 7, 2, 1.2)",
      "insert into soil_analysis_table (gid, did, fid, soil_analysis, nitrogen_quantity) values "
      "(3, 7, 2, 'لا', 0), (3, 7, 2, 'نعم', 5)",
      "insert into water_analysis_table (gid, did, fid, water_analysis, iron_quantity) values "
      "(3, 7, 2, 'لا', 0)",
      "insert into soil_assessment_table (gid, did, fid, boron) values (3, 7, 2, 'عالى')",
  };
  // One transaction around all the inserts, so they are written together.
  db_->Execute("begin");
  for (const char* sql : rows) db_->Execute(sql);
  // Months 1 to 12 are written: farm climate avg_tc is 20.5 + m (21.5 to 32.5) and the reference
  // is 19.0 + m.
  for (int m = 1; m <= 12; ++m) {
    db_->Execute("insert into climate_table (gid, did, fid, month, avg_tc) values (3, 7, 2, ?, ?)",
                 {db::Value(m), db::Value(20.5 + m)});
    db_->Execute("insert into climate_ref_table (gid, did, month, avg_tc) values (3, 7, ?, ?)",
                 {db::Value(m), db::Value(19.0 + m)});
  }
  // Each operation table gets ids 1 and 2 for farm 2, dated in the day-first and the year-first
  // form, and id 1 for farm 1 in the same directorate.
  for (const auto& op : kOpTables) {
    const std::string head = std::string("insert into ") + op.table + " (gid, did, fid, " + op.id +
                             ", " + op.date + ") values ";
    db_->Execute(head +
                 "(3, 7, 2, 1, '20/05/2003'), (3, 7, 2, 2, '2003/05/25'), "
                 "(3, 7, 1, 1, '20/05/2003')");
  }
  db_->Execute("commit");
}
