// Update and Delete of the farm's soil and water rows are each one change: a failure on the
// water row leaves the soil row as it was too. A neighbouring farm of the same directorate
// keeps its rows exactly as they were, whatever happens to the chosen farm's.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "tests/farmdb/sitedata/frmSW_fixture.h"

namespace {

using guitest::Answer;
using guitest::StoredRow;

constexpr const char* kDatabaseFailure = "تعذر تنفيذ العملية على قاعدة البيانات: ";

class SoilWaterChangeTest : public guitest::SoilWaterTest {
 protected:
  void SetUp() override {
    SoilWaterTest::SetUp();
    // The neighbour's rows go in first, so that a statement missing the farm key meets them
    // first.
    StoreRows(2, "طينية", "9", "3.1");
    StoreRows(1, "رملية", "8", "2.5");
    before_ = AllRows();
    Open();
  }

  void StoreRows(int fid, const std::string& texture, const std::string& ph,
                 const std::string& eciw) {
    const std::string key = "10, 100, " + std::to_string(fid);
    Exec(
        "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp, sp, "
        "sbd) values (" +
        key + ", '" + texture + "', " + ph + ", 2, 3, 30, 10, 40, 1.1)");
    Exec("insert into water_table (gid, did, fid, eciw) values (" + key + ", " + eciw + ")");
  }

  // The rows of both tables for one farm, or for every farm.
  std::vector<StoredRow> AllRows(const std::string& where = "") {
    std::vector<StoredRow> rows = guitest::StoredRows("select * from soil_table" + where);
    for (const StoredRow& row : guitest::StoredRows("select * from water_table" + where)) {
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<StoredRow> Neighbour() {
    return AllRows(" where gid = 10 and did = 100 and fid = 2");
  }

  // The last message told of a database failure, and the connection was left with no change
  // pending.
  void ExpectFailureTold() {
    const std::vector<std::string> shown = dialogs_.Texts();
    ASSERT_FALSE(shown.empty());
    const std::string& last = shown.back();
    EXPECT_EQ(last.rfind(kDatabaseFailure, 0), 0u) << last;
    EXPECT_NE(sqlite3_get_autocommit(farmdb::AppDb->handle()), 0) << "no change left open";
  }

  std::vector<StoredRow> before_;
};

TEST_F(SoilWaterChangeTest, AnUpdateRefusedOnTheWaterRowLeavesTheSoilRowAsItWas) {
  Exec(
      "create trigger refuse_water before update on water_table begin "
      "select raise(abort, 'injected'); end");
  Type(sw_->ph, "6.5");
  Type(sw_->eciw, "1.5");
  Click(sw_->Update);
  ExpectFailureTold();
  EXPECT_EQ(AllRows(), before_);

  // Without the fault the same Update stores both edits, and only the chosen farm's.
  Exec("drop trigger refuse_water");
  const std::vector<StoredRow> neighbour = Neighbour();
  dialogs_.Clear();
  Click(sw_->Update);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تعديل بيانات المياه والتربة"});
  EXPECT_EQ(Stored("soil_table", "ph"), "6.5");
  EXPECT_EQ(Stored("water_table", "eciw"), "1.5");
  EXPECT_EQ(Neighbour(), neighbour);
}

// The delete button is never shown to the user; made visible here to reach its handler.
TEST_F(SoilWaterChangeTest, ADeleteRefusedOnTheWaterRowLeavesTheSoilRow) {
  Exec(
      "create trigger refuse_water before delete on water_table begin "
      "select raise(abort, 'injected'); end");
  sw_->Delete->setVisible(true);
  dialogs_.Queue(Answer::Yes);
  Click(sw_->Delete);
  ExpectFailureTold();
  EXPECT_EQ(AllRows(), before_);

  Exec("drop trigger refuse_water");
  const std::vector<StoredRow> neighbour = Neighbour();
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(sw_->Delete);
  EXPECT_EQ(Rows("soil_table"), 0);
  EXPECT_EQ(Rows("water_table"), 0);
  EXPECT_EQ(Neighbour(), neighbour);
}

}  // namespace
