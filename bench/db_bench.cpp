// The database layer against the raw engine on the same rows, each ratio measured in the
// same run: walking rows, finding the last of them, and the peak memory of a walk (each
// side in a child process of its own).
//
//   bench_db            all measures
//   bench_db walks|walk-back|finds|memory         one of them
//   bench_db child-raw|child-recordset DBFILE QUERY   one walk, for the memory measure
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"

namespace {

// A database whose irrigation table holds `rows` operations (nine columns), and whose narrow
// table holds the same rows' three read columns alone. The operations are farm 2's; with
// `farms` above 1 each belongs to one of that many farms chosen at random, so that a farm's
// rows are interleaved with the others' as rows typed over the years are.
std::string MakeDatabase(int rows, int farms = 1) {
  const std::string path = MakeTestDatabase();
  sqlite3* h = nullptr;
  if (sqlite3_open(path.c_str(), &h) != SQLITE_OK) throw std::runtime_error("open failed");
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "CREATE TABLE narrow_table (ioid NUMERIC, water_qty NUMERIC, advisor TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, "
                     "date1, water_qty, remark1) values (3, 7, ?, ?, 'مهندس الارشاد الزراعى', "
                     "'م3', '20/05/2003', ?, ?)",
                     -1, &st, nullptr);
  std::uint32_t random = 12345;
  for (int i = 1; i <= rows; ++i) {
    random = random * 1103515245u + 12345u;
    sqlite3_bind_int(st, 1, farms == 1 ? 2 : 2 + static_cast<int>((random >> 16) % farms));
    sqlite3_bind_int(st, 2, i);
    sqlite3_bind_double(st, 3, 10.5 + i % 7);
    if (i % 3 == 0) {
      sqlite3_bind_text(st, 4, "رى بعد الظهر", -1, SQLITE_STATIC);
    } else {
      sqlite3_bind_null(st, 4);
    }
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(h,
               "INSERT INTO narrow_table SELECT ioid, water_qty, advisor FROM irrigation_op_table",
               nullptr, nullptr, nullptr);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(h);
  return path;
}

const char* const kWide = "select * from irrigation_op_table";
const char* const kNarrow = "select * from narrow_table";

// The hand-written loop: columns looked up by name once, three read per row.
double RawWalk(sqlite3* h, const char* query) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, query, -1, &st, nullptr);
  int ioid = -1;
  int qty = -1;
  int advisor = -1;
  for (int i = 0; i < sqlite3_column_count(st); ++i) {
    const std::string name = sqlite3_column_name(st, i);
    if (name == "ioid") ioid = i;
    if (name == "water_qty") qty = i;
    if (name == "advisor") advisor = i;
  }
  double sum = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    sum += static_cast<double>(sqlite3_column_int64(st, ioid));
    sum += sqlite3_column_double(st, qty);
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, advisor));
    const std::string text(p != nullptr ? p : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(st, advisor)));
    sum += static_cast<double>(text.size());
  }
  sqlite3_finalize(st);
  return sum;
}

double LayerWalk(db::Database& database, const char* query) {
  auto rs = database.OpenRecordset(query);
  double sum = 0;
  for (; !rs->Eof(); rs->MoveNext()) {
    sum += rs->Field("ioid").AsNumber();
    sum += rs->Field("water_qty").AsNumber();
    const std::string text = rs->Field("advisor").AsText();
    sum += static_cast<double>(text.size());
  }
  return sum;
}

volatile double sink = 0;

void Walks() {
  const std::string path = MakeDatabase(100000);
  auto database = db::Database::Open(path);
  sqlite3* raw = bench::OpenLikeTheLayer(path);
  for (const auto& [query, what] :
       {std::pair{kNarrow, "walk 100,000 rows reading 3 of 3 columns, vs the raw loop"},
        std::pair{kWide, "walk 100,000 rows reading 3 of 9 columns, vs the raw loop"}}) {
    bench::PrintRatio(what, bench::TimeInTurns(
                                15, [&, q = query] { sink = sink + LayerWalk(*database, q); },
                                [&, q = query] { sink = sink + RawWalk(raw, q); }));
  }
  sqlite3_close(raw);
}

// A walk back from the last row to the first over one farm's rows among another's: each row
// is read by its key (as a grid scrolled back reads it), and checked to be one the query still
// selects. The raw loop reads the same rows by the same keys, the query's keys read before.
void WalkBack() {
  const std::string path = MakeDatabase(20000, 2);
  auto database = db::Database::Open(path);
  sqlite3* raw = bench::OpenLikeTheLayer(path);
  const std::string farm = "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2";
  std::vector<std::int64_t> keys;
  {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, ("select rowid" + farm.substr(8)).c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
  }
  auto rs = database->OpenRecordset(farm);
  rs->MoveLast();
  const auto rawBack = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "select * from irrigation_op_table where rowid = ?", -1, &st, nullptr);
    double sum = 0;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
      sqlite3_bind_int64(st, 1, *key);
      if (sqlite3_step(st) != SQLITE_ROW) throw std::runtime_error("no row");
      sum += static_cast<double>(sqlite3_column_int64(st, 3));
      sum += sqlite3_column_double(st, 7);
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
      sum += static_cast<double>(std::string(p != nullptr ? p : "").size());
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sink = sink + sum;
  };
  const auto layerBack = [&] {
    double sum = 0;
    for (rs->MoveLast(); !rs->Bof(); rs->MovePrevious()) {
      sum += rs->Field("ioid").AsNumber();
      sum += rs->Field("water_qty").AsNumber();
      sum += static_cast<double>(rs->Field("advisor").AsText().size());
    }
    sink = sink + sum;
  };
  bench::PrintRatio(
      "walk back over one farm's " + std::to_string(keys.size()) +
          " rows among another's, each read by its key, vs the raw loop by the same keys",
      bench::TimeInTurns(15, layerBack, rawBack));
  sqlite3_close(raw);
}

void Finds() {
  const std::string path = MakeDatabase(10000);
  auto database = db::Database::Open(path);
  sqlite3* raw = bench::OpenLikeTheLayer(path);
  const char* criterion = "ioid = 10000";
  const auto rawQuery = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "select * from irrigation_op_table where ioid = 10000", -1, &st,
                       nullptr);
    if (sqlite3_step(st) != SQLITE_ROW) throw std::runtime_error("no row");
    sink = sink + static_cast<double>(sqlite3_column_int64(st, 3));
    sqlite3_finalize(st);
  };
  // A recordset that has been walked (its keys read), as a form's list leaves it.
  auto walked = database->OpenRecordset(kWide);
  walked->MoveLast();
  bench::PrintRatio("FindFirst matching the last of 10,000 rows, vs one raw query",
                    bench::TimeInTurns(
                        41,
                        [&] {
                          walked->MoveFirst();
                          if (!walked->FindFirst(criterion)) throw std::runtime_error("miss");
                          sink = sink + walked->Field("ioid").AsNumber();
                        },
                        rawQuery));
  bench::PrintRatio("  the same on a recordset just opened (open included)",
                    bench::TimeInTurns(
                        41,
                        [&] {
                          auto rs = database->OpenRecordset(kWide);
                          if (!rs->FindFirst(criterion)) throw std::runtime_error("miss");
                          sink = sink + rs->Field("ioid").AsNumber();
                        },
                        rawQuery));
  sqlite3_close(raw);
}

// The peak memory of a walk over each order of the rows, against the raw loop stepping the
// same query, each walk in a child process of its own.
void Memory() {
  struct Case {
    const char* what;
    const std::string* path;
    std::string query;
  };
  std::printf("(building the databases for the memory measure: 1,000,000 rows of one farm; "
              "2,000,000 rows of two farms interleaved)\n");
  const std::string oneFarm = MakeDatabase(1000000);
  const std::string twoFarms = MakeDatabase(2000000, 2);
  const std::string farm = "select * from irrigation_op_table where gid = 3 and did = 7 and fid = 2";
  const Case cases[] = {
      {"peak memory walking 1,000,000 rows of one farm, in key order", &oneFarm, kWide},
      {"  one farm's rows among another's (about 1,000,000 of 2,000,000)", &twoFarms, farm},
      {"  the same rows in descending order", &twoFarms, farm + " order by ioid desc"},
  };
  const std::string self = bench::SelfPath();
  for (const Case& c : cases) {
    std::vector<double> layer;
    std::vector<double> raw;
    for (int i = 0; i < 3; ++i) {
      raw.push_back(static_cast<double>(bench::PeakMemoryKb({self, "child-raw", *c.path, c.query})) /
                    1024.0);
      layer.push_back(
          static_cast<double>(bench::PeakMemoryKb({self, "child-recordset", *c.path, c.query})) /
          1024.0);
    }
    bench::PrintRatio(std::string(c.what) + ", vs the raw loop", bench::FromPairs(layer, raw),
                      "MB");
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 4) {
      const std::string mode = argv[1];
      if (mode == "child-raw") {
        sqlite3* h = bench::OpenLikeTheLayer(argv[2]);
        sink = RawWalk(h, argv[3]);
        sqlite3_close(h);
        return 0;
      }
      if (mode == "child-recordset") {
        auto database = db::Database::Open(argv[2]);
        sink = LayerWalk(*database, argv[3]);
        return 0;
      }
      return 2;
    }
    // For a profiler: the layer's walk, or the raw loop's, many times over.
    if (argc == 2 && std::string(argv[1]) == "profile-walk") {
      const std::string path = MakeDatabase(100000);
      auto database = db::Database::Open(path);
      for (int i = 0; i < 60; ++i) sink = sink + LayerWalk(*database, kNarrow);
      return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "profile-raw") {
      const std::string path = MakeDatabase(100000);
      sqlite3* h = bench::OpenLikeTheLayer(path);
      for (int i = 0; i < 60; ++i) sink = sink + RawWalk(h, kNarrow);
      sqlite3_close(h);
      return 0;
    }
    // One measure alone when named.
    const std::string only = argc == 2 ? argv[1] : "";
    if (only.empty() || only == "walks") Walks();
    if (only.empty() || only == "walks" || only == "walk-back") WalkBack();
    if (only.empty() || only == "finds") Finds();
    if (only.empty() || only == "memory") Memory();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
