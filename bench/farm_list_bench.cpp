// Choosing a directorate of 30,000 farms until its farm list is filled (a data source
// requeried and the list bound to it refilled), against the raw query of the two columns the
// list shows, in the same run.
#include <sqlite3.h>

#include <QApplication>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "platform/db/database.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo.h"
#include "tests/support/test_db.h"

namespace {

constexpr int kFarms = 30000;

std::string MakeDatabase() {
  const std::string path = MakeTestDatabase();
  sqlite3* h = nullptr;
  if (sqlite3_open(path.c_str(), &h) != SQLITE_OK) throw std::runtime_error("open failed");
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into farm_table (gid, did, sid, fid, fname, area, plantation_date, "
                     "irrigation_method, type, variety_name, water_source) values "
                     "(3, ?, 1, ?, ?, 12.5, '01/10/2003', 'تنقيط', 'صوب', 'سوبر مارمند', 'بئر')",
                     -1, &st, nullptr);
  // The chosen directorate 7, and a neighbour of the same size.
  for (const int did : {7, 8}) {
    for (int fid = 1; fid <= kFarms; ++fid) {
      const std::string name = "مزرعة الوادى رقم " + std::to_string(fid);
      sqlite3_bind_int(st, 1, did);
      sqlite3_bind_int(st, 2, fid);
      sqlite3_bind_text(st, 3, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
      sqlite3_reset(st);
    }
  }
  sqlite3_finalize(st);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(h);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    const std::string path = MakeDatabase();
    auto database = db::Database::Open(path);
    forms::DataSource source;
    source.SetDatabase(database);
    forms::DbCombo list;
    list.SetRowSource(&source);
    list.SetListField("fname");
    list.SetBoundColumn("fid");

    sqlite3* raw = bench::OpenLikeTheLayer(path);
    std::vector<std::pair<std::string, std::string>> rows;
    int did = 7;
    const auto choose = [&] {
      // The other directorate first, so that every measured choice fills the list afresh.
      did = did == 7 ? 8 : 7;
      source.Requery("select * from farm_table where gid = 3 and did = " + std::to_string(did));
      if (list.count() != kFarms) throw std::runtime_error("the list was not filled");
    };
    const auto rawQuery = [&] {
      rows.clear();
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(raw, "select fname, fid from farm_table where gid = 3 and did = ?", -1,
                         &st, nullptr);
      sqlite3_bind_int(st, 1, did);
      while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        rows.emplace_back(name != nullptr ? name : "",
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      }
      sqlite3_finalize(st);
    };
    bench::PrintRatio(
        "choosing a directorate of 30,000 farms until the list is filled, vs the raw query",
        bench::TimeInTurns(11, choose, rawQuery));
    sqlite3_close(raw);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
