#pragma once
// Leaving the start form with a farm chosen: a complete profile for a farm, Quit with the
// question answered, and the hand-off rows as the expert system reads them.
#include <sqlite3.h>

#include <array>
#include <string>
#include <vector>

#include "tests/farmdb/registry/farm_entry.h"

namespace farmtest {

using HandOffRow = std::array<double, 4>;  // gid, did, sid, fid

inline constexpr const char* kLeaveQuestion = "هل تريد الخروج مع اختيار المزرعة ?";
inline constexpr const char* kHandedOver = "لقد تم اختيار البيانات";

class HandOffTest : public FarmEntryTest {
 protected:
  // Every part of a farm's profile: soil and water data, twelve climate months and both
  // analyses.
  void StoreProfile(int gid, int did, int fid) {
    const std::string key =
        std::to_string(gid) + ", " + std::to_string(did) + ", " + std::to_string(fid);
    Exec(
        "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp) "
        "values (" +
        key + ", 'رملية', 7, 1, 2, 25, 12)");
    Exec("insert into water_table (gid, did, fid, eciw) values (" + key + ", 0.8)");
    for (int month = 1; month <= 12; ++month) {
      Exec("insert into climate_table (gid, did, fid, month, avg_tc) values (" + key + ", " +
           std::to_string(month) + ", 20)");
    }
    Exec("insert into soil_analysis_table (gid, did, fid, soil_analysis) values (" + key +
         ", 'نعم')");
    Exec("insert into water_analysis_table (gid, did, fid, water_analysis) values (" + key +
         ", 'نعم')");
  }

  // Quit, and the question answered.
  void QuitAnswering(guitest::Answer answer) {
    dialogs_.Clear();
    dialogs_.Queue(answer);
    Activate();
    Click(form_->Quit);
  }

  // The rows of select_table as the expert system reads them: through its own connection to
  // the database file.
  std::vector<HandOffRow> HandOffRows() {
    sqlite3* reader = nullptr;
    std::vector<HandOffRow> rows;
    EXPECT_EQ(
        sqlite3_open_v2(dir_.File("db2_97.mdb").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(reader, "select gid, did, sid, fid from select_table", -1, &st, nullptr),
        SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
      rows.push_back({sqlite3_column_double(st, 0), sqlite3_column_double(st, 1),
                      sqlite3_column_double(st, 2), sqlite3_column_double(st, 3)});
    }
    sqlite3_finalize(st);
    sqlite3_close(reader);
    return rows;
  }
};

}  // namespace farmtest
