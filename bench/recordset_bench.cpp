// Stepping through a recordset and finding in it, against the raw engine in the same run.
// The counter "ratio" is the layer's time over the raw loop's time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"

namespace {

using Clock = std::chrono::steady_clock;

// A database whose irrigation table holds `rows` operations of one farm (nine columns),
// and whose narrow table holds the same rows' three read columns alone.
std::string MakeDatabase(int rows) {
  const std::string path = MakeTestDatabase();
  sqlite3* h = nullptr;
  if (sqlite3_open(path.c_str(), &h) != SQLITE_OK) throw std::runtime_error("open failed");
  // The inserts and the copy into the narrow table run inside one transaction, so the rows are
  // committed together at the COMMIT rather than one by one.
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "CREATE TABLE narrow_table (ioid NUMERIC, water_qty NUMERIC, advisor TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, "
                     "date1, water_qty, remark1) values (3, 7, 2, ?, 'مهندس الارشاد الزراعى', "
                     "'م3', '20/05/2003', ?, ?)",
                     -1, &st, nullptr);
  // The row number becomes ioid (1 to rows) and fixes the other values: water_qty cycles through
  // 10.5 to 16.5 (row 3 gets 13.5), and every third row carries remark text while the rest get
  // null.
  for (int i = 1; i <= rows; ++i) {
    sqlite3_bind_int(st, 1, i);
    sqlite3_bind_double(st, 2, 10.5 + i % 7);
    if (i % 3 == 0) {
      sqlite3_bind_text(st, 3, "رى بعد الظهر", -1, SQLITE_STATIC);
    } else {
      sqlite3_bind_null(st, 3);
    }
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
    // Resetting lets the one prepared insert run again with the next row's bindings.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  // The narrow table is filled from the wide one, so both queries yield the same three values for
  // each row.
  sqlite3_exec(h,
               "INSERT INTO narrow_table SELECT ioid, water_qty, advisor FROM irrigation_op_table",
               nullptr, nullptr, nullptr);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(h);
  return path;
}

const char* const kQuery = "select * from irrigation_op_table";
const char* const kNarrowQuery = "select * from narrow_table";

double RawStep(sqlite3* h, const char* query) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, query, -1, &st, nullptr);
  // The columns are looked up by name once, as a hand-written loop would.
  int ioid = -1;
  int qty = -1;
  int advisor = -1;
  // The three positions are found by name once, so the loop below reads by index alone.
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
    // The length comes from sqlite3_column_bytes, called after sqlite3_column_text, so it counts
    // the bytes of the text form just fetched.
    const std::string text(p, static_cast<std::size_t>(sqlite3_column_bytes(st, advisor)));
    sum += static_cast<double>(text.size());
  }
  sqlite3_finalize(st);
  return sum;
}

double LayerStep(db::Database& database, const char* query) {
  auto rs = database.OpenRecordset(query);
  double sum = 0;
  // Unlike the raw loop, each field is looked up by name on every row.
  while (!rs->Eof()) {
    sum += rs->Field("ioid").AsNumber();
    sum += rs->Field("water_qty").AsNumber();
    const std::string text = rs->Field("advisor").AsText();
    sum += static_cast<double>(text.size());
    rs->MoveNext();
  }
  return sum;
}

// Argument 0: the narrow table (three columns, all read); 1: the irrigation table (nine
// columns, three read: the recordset still holds all nine).
void BM_StepThroughRows(benchmark::State& state) {
  const char* query = state.range(0) == 0 ? kNarrowQuery : kQuery;
  const std::string path = MakeDatabase(100000);
  auto database = db::Database::Open(path);
  sqlite3* raw = nullptr;
  // The raw side uses its own read-only connection, apart from the layer's.
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Clock::duration layerTime{};
  Clock::duration rawTime{};
  // Each iteration times the raw walk and then the layer's walk, always in that order, and adds
  // each time to its own total.
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(RawStep(raw, query));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(LayerStep(*database, query));
    auto t2 = Clock::now();
    rawTime += t1 - t0;
    layerTime += t2 - t1;
  }
  sqlite3_close(raw);
  // The ratio divides the two totals, so the iteration count cancels out: 60 ms of layer time
  // against 40 ms of raw time gives 1.5.
  state.counters["ratio"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(rawTime);
  // kAvgIterations divides the total by the iteration count, so these counters show milliseconds
  // per iteration.
  state.counters["raw_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(rawTime).count(),
                         benchmark::Counter::kAvgIterations);
  state.counters["layer_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(layerTime).count(),
                         benchmark::Counter::kAvgIterations);
}
// Arg(0) runs the narrow table and Arg(1) the wide one, each for at least two seconds.
BENCHMARK(BM_StepThroughRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FindFirstOnLastRow(benchmark::State& state) {
  const std::string path = MakeDatabase(10000);
  auto database = db::Database::Open(path);
  // The recordset is opened once and reused across iterations, so opening it is not timed.
  auto rs = database->OpenRecordset(kQuery);
  sqlite3* raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  // The raw statement is prepared once, so only its reset and step are timed. ioid 10000 is the
  // last row, since the table is filled with ioids 1 to 10000.
  sqlite3_prepare_v2(raw, "select ioid from irrigation_op_table where ioid = 10000", -1, &st,
                     nullptr);
  Clock::duration layerTime{};
  Clock::duration rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    sqlite3_reset(st);
    benchmark::DoNotOptimize(sqlite3_step(st));
    auto t1 = Clock::now();
    // Moving to the first row before each search makes every search cover the whole recordset up
    // to the last row.
    rs->MoveFirst();
    if (!rs->FindFirst("ioid = 10000")) state.SkipWithError("the last row was not found");
    auto t2 = Clock::now();
    rawTime += t1 - t0;
    layerTime += t2 - t1;
  }
  sqlite3_finalize(st);
  sqlite3_close(raw);
  state.counters["ratio"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(rawTime);
}
BENCHMARK(BM_FindFirstOnLastRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
