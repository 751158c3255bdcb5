// Checks of the database that ships: the lookups the farm list reads and the reference
// climate that the climate grid offers a farm, which must pass the grid's own Save test.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Opens the shipped database once for the whole suite, read-only; every test only queries it.
class ShippedDatabase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(sqlite3_open_v2(FARM_DATABASE_FILE, &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
        << FARM_DATABASE_FILE;
  }
  static void TearDownTestSuite() {
    sqlite3_close(db_);
    db_ = nullptr;
  }

  // Every row of a query, each column as text ("NULL" for no value).
  static std::vector<Row> rows(const std::string& sql) {
    std::vector<Row> result;
    sqlite3_stmt* stmt = nullptr;
    // On a failed prepare stmt stays null, so the loop is skipped and an empty result is returned
    // after the failure is recorded.
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        // A NULL column comes back as a null pointer from sqlite3_column_text and is stored as
        // "NULL".
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      result.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return result;
  }

  // A query that lists offending rows must list none.
  static void expectNone(const std::string& what, const std::string& sql) {
    const std::vector<Row> found = rows(sql);
    std::string listed;
    // At most ten offending rows are listed in the message, while the full count is still
    // reported.
    for (std::size_t i = 0; i < found.size() && i < 10; ++i) {
      listed += "\n  ";
      for (const std::string& field : found[i]) listed += field + " | ";
    }
    EXPECT_TRUE(found.empty()) << what << ": " << found.size() << " rows, e.g." << listed;
  }

  static sqlite3* db_;
};

sqlite3* ShippedDatabase::db_ = nullptr;

TEST_F(ShippedDatabase, HoldsEveryGovernorateOfEgyptOnce) {
  // A multiset, so a governorate stored twice shows as a mismatch rather than being merged; 27
  // names are expected.
  const std::multiset<std::string> expected = {
      "القاهرة",     "الجيزة",     "الإسكندرية", "القليوبية", "بورسعيد",      "السويس",
      "الإسماعيلية", "دمياط",      "الدقهلية",   "الشرقية",   "كفر الشيخ",    "الغربية",
      "المنوفية",    "البحيرة",    "بنى سويف",   "الفيوم",    "المنيا",       "أسيوط",
      "سوهاج",       "قنا",        "الأقصر",     "أسوان",     "البحر الأحمر", "الوادى الجديد",
      "مطروح",       "شمال سيناء", "جنوب سيناء"};
  std::multiset<std::string> stored;
  for (const Row& row : rows("SELECT gname FROM governorate_table")) stored.insert(row[0]);
  EXPECT_EQ(stored, expected);
}

TEST_F(ShippedDatabase, EveryGovernorateHasASectorAndDirectorates) {
  // The left join with IS NULL finds governorates whose sid matches no sector.
  expectNone("governorates whose sector is missing",
             "SELECT g.gid, g.gname, g.sid FROM governorate_table g "
             "LEFT JOIN sector_table s ON s.sid = g.sid WHERE s.sid IS NULL");
  expectNone("governorates without a directorate",
             "SELECT gid, gname FROM governorate_table "
             "WHERE gid NOT IN (SELECT gid FROM directorate_table)");
  expectNone("directorates of no governorate",
             "SELECT did, dname, gid FROM directorate_table "
             "WHERE gid NOT IN (SELECT gid FROM governorate_table)");
  // Such a sector would appear in the sector list with nothing under it.
  expectNone("sectors with no governorate (an empty entry in the sector list)",
             "SELECT sid, sname FROM sector_table "
             "WHERE sid NOT IN (SELECT sid FROM governorate_table)");
}

TEST_F(ShippedDatabase, NamesAreFilledAndDirectorateNamesDifferWithinAGovernorate) {
  expectNone(
      "blank names",
      "SELECT 'sector', sid, sname FROM sector_table WHERE trim(sname) = '' "
      "UNION ALL SELECT 'governorate', gid, gname FROM governorate_table WHERE trim(gname) = '' "
      "UNION ALL SELECT 'directorate', did, dname FROM directorate_table WHERE trim(dname) = ''");
  expectNone("names stored with blanks around them",
             "SELECT sname FROM sector_table WHERE sname <> trim(sname) "
             "UNION ALL SELECT gname FROM governorate_table WHERE gname <> trim(gname) "
             "UNION ALL SELECT dname FROM directorate_table WHERE dname <> trim(dname)");
  expectNone(
      "two directorates of one name in one governorate",
      "SELECT gid, dname, count(*) FROM directorate_table GROUP BY gid, dname HAVING count(*) > 1");
  expectNone("two sectors of one name",
             "SELECT sname, count(*) FROM sector_table GROUP BY sname HAVING count(*) > 1");
}

TEST_F(ShippedDatabase, IdsAreSmallPositiveIntegers) {
  // The forms hand ids around as 16-bit integers.
  expectNone(
      "ids that are not integers from 1 to 32767",
      "SELECT 'sid', sid FROM sector_table WHERE typeof(sid) <> 'integer' OR sid NOT BETWEEN 1 AND "
      "32767 "
      "UNION ALL SELECT 'gid', gid FROM governorate_table "
      "  WHERE typeof(gid) <> 'integer' OR gid NOT BETWEEN 1 AND 32767 "
      "  OR typeof(sid) <> 'integer' "
      "UNION ALL SELECT 'did', did FROM directorate_table "
      "  WHERE typeof(did) <> 'integer' OR did NOT BETWEEN 1 AND 32767 "
      "  OR typeof(gid) <> 'integer' "
      "UNION ALL SELECT 'climate', did FROM climate_ref_table "
      "  WHERE typeof(gid) <> 'integer' OR typeof(did) <> 'integer' OR typeof(month) <> 'integer'");
}

TEST_F(ShippedDatabase, EveryDirectorateHasItsTwelveReferenceMonths) {
  // The grid reads the reference rows by the directorate's own gid and did.
  expectNone("directorates without exactly the months 1 to 12",
             "SELECT d.did, d.dname, d.gid, count(c.month), group_concat(c.month) "
             "FROM directorate_table d "
             "LEFT JOIN climate_ref_table c ON c.gid = d.gid AND c.did = d.did "
             "GROUP BY d.did "
             "HAVING count(c.month) <> 12 OR count(DISTINCT c.month) <> 12 "
             "    OR min(c.month) <> 1 OR max(c.month) <> 12");
  // Joining on both did and gid also catches a reference row whose did exists but under another
  // governorate.
  expectNone("reference rows of no directorate, or under another governorate",
             "SELECT c.gid, c.did, c.month FROM climate_ref_table c "
             "LEFT JOIN directorate_table d ON d.did = c.did AND d.gid = c.gid "
             "WHERE d.did IS NULL");
}

struct Limit {
  const char* column;
  double low;
  // True means low itself is allowed, so the query rejects values below it; false means values at
  // or below low are rejected.
  bool lowIncluded;
  // Always inclusive: only values above high are rejected.
  double high;
};

// The grid's Save test: columns 1, 3 and 4 must be above 0, the others may be 0.
const Limit saveLimits[] = {
    {"avg_tc", 0, false, 40}, {"avg_rh", 0, true, 100}, {"ash", 0, false, 15},
    {"msh", 0, false, 15},    {"ra", 0, true, 100},     {"dws", 0, true, 100},
    {"max_rh", 0, true, 100}, {"mws", 0, true, 100},    {"nws", 0, true, 100},
};

TEST_F(ShippedDatabase, ReferenceValuesPassTheClimateGridSave) {
  for (const Limit& limit : saveLimits) {
    const std::string c = limit.column;
    // For avg_tc this becomes "avg_tc <= 0.000000", as std::to_string prints six decimals; with
    // high it rejects 0 and anything above 40.
    const std::string lowTest =
        c + (limit.lowIncluded ? " < " : " <= ") + std::to_string(limit.low);
    // NULL or text values are rejected before the range tests, since a text value would not
    // compare as a number.
    expectNone(c + " missing, not a number or outside its Save limits",
               "SELECT gid, did, month, " + c + " FROM climate_ref_table WHERE " + c +
                   " IS NULL "
                   "OR typeof(" +
                   c +
                   ") NOT IN ('integer', 'real') "
                   "OR " +
                   lowTest + " OR " + c + " > " + std::to_string(limit.high));
  }
}

TEST_F(ShippedDatabase, ReferenceValuesAreConsistentWithOneAnother) {
  // Each query lists rows that break one ordering between related columns of the same month.
  expectNone("actual sunshine longer than the day",
             "SELECT gid, did, month, ash, msh FROM climate_ref_table WHERE ash > msh");
  expectNone("maximum humidity below the mean",
             "SELECT gid, did, month, avg_rh, max_rh FROM climate_ref_table WHERE max_rh < avg_rh");
  expectNone("night wind above the mean or the mean above the daytime wind",
             "SELECT gid, did, month, dws, mws, nws FROM climate_ref_table "
             "WHERE nws > mws OR mws > dws");
  // Egypt is north of the tropic: June days are longer, sunnier and warmer than December's.
  expectNone("a directorate whose June is not longer, brighter and warmer than its December",
             "SELECT j.gid, j.did FROM climate_ref_table j JOIN climate_ref_table d "
             "ON d.gid = j.gid AND d.did = j.did AND j.month = 6 AND d.month = 12 "
             "WHERE NOT (j.msh > d.msh AND j.ra > d.ra AND j.avg_tc > d.avg_tc)");
}

}  // namespace
