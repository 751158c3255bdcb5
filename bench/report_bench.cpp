// The operations report over 1,000,000 irrigation operations of one farm, against the raw
// engine in the same run:
//  - search: the report form's search until its grid shows its first rows, against the raw
//    prepared statement of the same query stepped through all its rows, reading the grid's
//    columns;
//  - memory: the growth of peak memory while searching and showing the first rows, against
//    the raw statement stepped through the same rows (each in a child process of its own);
//  - print: the form's print of the searched rows (a line per row to the printer's spool),
//    against the raw statement's rows made into the same lines and written to a file.
// The counter "ratio" is the report's figure over the raw figure. Handing the printed pages
// over (drawing them into a PDF) is timed on its own, for information.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "farmdb/operations/frmRep.h"
#include "farmdb/operations/report_lines.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/application.h"
#include "tests/support/test_db.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 1000000;
constexpr int kShownRows = 12;  // the rows the grid shows at its height
const char* const kFrom = "01/01/2000";
const char* const kTo = "31/12/2030";
const char* const kRawQuery =
    "select * from irrigation_op_table where gid = 10 and did = 100 and fid = 1 and "
    "DateValue(date1) between DateValue(?) and DateValue(?)";
const char* const kFarmQuery =
    "select * from irrigation_op_table where gid = 10 and did = 100 and fid = 1";

std::string& DatabasePath() {
  static std::string path;
  return path;
}

// The irrigation table holds kRows operations of farm 10/100/1, dated over twenty years.
std::string MakeDatabase() {
  const std::string path = MakeTestDatabase();
  sqlite3* h = nullptr;
  if (sqlite3_open(path.c_str(), &h) != SQLITE_OK) throw std::runtime_error("open failed");
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, "
                     "date1, water_qty, remark1) values (10, 100, 1, ?, 'مهندس الارشاد الزراعى', "
                     "'م3', ?, ?, ?)",
                     -1, &st, nullptr);
  char date[16];
  for (int i = 1; i <= kRows; ++i) {
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + i % 28, 1 + i % 12, 2001 + i % 20);
    sqlite3_bind_int(st, 1, i);
    sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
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
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(h);
  return path;
}

// The raw statement of the search on the program's own connection (which knows DateValue).
sqlite3_stmt* RawSearch() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(farmdb::AppDb->handle(), kRawQuery, -1, &st, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(farmdb::AppDb->handle()));
  }
  sqlite3_bind_text(st, 1, kFrom, -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, kTo, -1, SQLITE_STATIC);
  return st;
}

std::string Text(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p != nullptr ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
                      : std::string();
}

int ColumnOf(sqlite3_stmt* st, const std::string& name) {
  for (int i = 0; i < sqlite3_column_count(st); ++i) {
    if (name == sqlite3_column_name(st, i)) return i;
  }
  throw std::runtime_error("no column " + name);
}

// The raw search: every row of the result, the grid's five columns read.
std::size_t RawSearchAll() {
  sqlite3_stmt* st = RawSearch();
  const int cols[] = {ColumnOf(st, "remark1"), ColumnOf(st, "advisor"), ColumnOf(st, "unit"),
                      ColumnOf(st, "water_qty"), ColumnOf(st, "date1")};
  std::size_t size = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c : cols) size += Text(st, c).size();
  }
  sqlite3_finalize(st);
  return size;
}

// The raw print: the same rows stepped by a raw statement (the farm's rows, which the search
// range covers whole), made into the same lines and written to a file. With `keep`, the lines
// are also kept, so that writing them alone can be timed.
std::size_t RawPrintToFile(const std::string& file, std::vector<std::string>* keep = nullptr) {
  const farmdb::OperationKind& kind = *farmdb::OperationKindOfReportText("رى");
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + file);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(farmdb::AppDb->handle(), kFarmQuery, -1, &st, nullptr);
  std::vector<int> cols;
  for (const std::string& name : kind.report.printed) cols.push_back(ColumnOf(st, name));
  const std::string blanks(static_cast<std::size_t>(kind.report.blanks), ' ');
  std::size_t lines = 0;
  std::fputs((kind.report.title + "\n" + kind.report.header + "\n").c_str(), out);
  std::string line;
  while (sqlite3_step(st) == SQLITE_ROW) {
    line.clear();
    for (int c : cols) {
      if (sqlite3_column_type(st, c) == SQLITE_FLOAT) {
        line += db::Value(sqlite3_column_double(st, c)).AsText();
      } else {
        line += Text(st, c);
      }
      line += blanks;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    if (keep != nullptr) keep->push_back(line);
    ++lines;
  }
  sqlite3_finalize(st);
  std::fclose(out);
  return lines;
}

// Lines already made, written to a file.
std::size_t WriteLines(const std::string& file, const std::vector<std::string>& lines) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + file);
  for (const std::string& line : lines) std::fwrite(line.data(), 1, line.size(), out);
  std::fclose(out);
  return lines.size();
}

// The report form of farm 10/100/1 on the program's database, loaded and shown.
std::unique_ptr<farmdb::frmRep> OpenReport() {
  farmdb::RegisterFarmProvider({[] {
                                  return farmdb::FarmKey{10, 100, 1};
                                },
                                [] { return std::string("مزرعة"); }});
  auto form = std::make_unique<farmdb::frmRep>();
  form->ShowModeless();
  form->Date1->SetText(kFrom);
  form->Date2->SetText(kTo);
  form->OpList->setCurrentIndex(0);  // "رى"
  return form;
}

// The texts of the rows the grid shows from its row `first` on.
std::size_t ShownText(const QAbstractItemModel& model, int first) {
  std::size_t size = 0;
  for (int r = first; r < first + kShownRows && r < model.rowCount(); ++r) {
    for (int c = 0; c < model.columnCount(); ++c) {
      size += static_cast<std::size_t>(model.index(r, c).data().toString().size());
    }
  }
  return size;
}

// The report's search, until its grid shows its first rows.
std::size_t ReportSearch(farmdb::frmRep& form) {
  form.Search1->click();
  QApplication::processEvents();
  return ShownText(*form.DBGridIrr->Model(), 0);
}

// A time as a counter, per iteration.
benchmark::Counter Ms(Clock::duration d) {
  return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count(),
                            benchmark::Counter::kAvgIterations);
}

void BM_SearchUntilFirstRowsShown(benchmark::State& state) {
  auto form = OpenReport();
  Clock::duration layerTime{};
  Clock::duration rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(RawSearchAll());
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(ReportSearch(*form));
    auto t2 = Clock::now();
    rawTime += t1 - t0;
    layerTime += t2 - t1;
  }
  if (form->DBGridIrr->Model()->rowCount() < kShownRows) state.SkipWithError("no rows shown");
  form->Unload();
  state.counters["ratio"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(rawTime);
  state.counters["raw_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(rawTime).count(),
                         benchmark::Counter::kAvgIterations);
  state.counters["report_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(layerTime).count(),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchUntilFirstRowsShown)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintSearchedRows(benchmark::State& state) {
  auto form = OpenReport();
  ReportSearch(*form);
  const std::string file = DatabasePath() + ".lines.txt";
  std::vector<std::string> lines;
  RawPrintToFile(file, &lines);
  Clock::duration layerTime{};
  Clock::duration rawTime{};
  Clock::duration writeTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(RawPrintToFile(file));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(WriteLines(file, lines));
    auto t2 = Clock::now();
    form->Print1->click();
    auto t3 = Clock::now();
    rawTime += t1 - t0;
    writeTime += t2 - t1;
    layerTime += t3 - t2;
    state.PauseTiming();
    if (form->ReportPrinter().LinesPrinted() != static_cast<long>(lines.size()) + 2) {
      state.SkipWithError("the print did not hold every row");
    }
    form->ReportPrinter().KillDoc();  // the pages of a million lines are not drawn here
    state.ResumeTiming();
  }
  std::remove(file.c_str());
  form->Unload();
  // The goal's figure: the print over the raw rows made into lines and written to a file.
  state.counters["ratio"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(rawTime);
  // For information: the print over writing lines already made.
  state.counters["ratio_vs_write_only"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(writeTime);
  state.counters["raw_ms"] = Ms(rawTime);
  state.counters["write_only_ms"] = Ms(writeTime);
  state.counters["report_ms"] = Ms(layerTime);
}
BENCHMARK(BM_PrintSearchedRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The user scrolls past the rows the grid has read: it reads its next page, and the rows it
// shows there.
std::size_t NextPage(farmdb::frmRep& form) {
  QAbstractItemModel* model = form.DBGridIrr->Model();
  const int first = model->rowCount();
  model->fetchMore(QModelIndex());
  return ShownText(*model, first);
}

// For information: what a wait for the user costs a search. The program pauses the search's
// reads when it waits (so that other programs can write the file); the pause, and the next
// page when the user then scrolls past the first one (the rows not reached yet are taken up
// again: one pass over the keys of the search), against the raw search stepped through all
// its rows.
void BM_NextPageAfterWaiting(benchmark::State& state) {
  auto form = OpenReport();
  Clock::duration rawTime{};
  Clock::duration pauseTime{};
  Clock::duration pageTime{};
  for (auto _ : state) {
    ReportSearch(*form);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(RawSearchAll());
    auto t1 = Clock::now();
    db::Database::PauseAllReads();
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(NextPage(*form));
    auto t3 = Clock::now();
    rawTime += t1 - t0;
    pauseTime += t2 - t1;
    pageTime += t3 - t2;
  }
  if (form->DBGridIrr->Model()->rowCount() < 128) state.SkipWithError("no next page read");
  form->Unload();
  state.counters["ratio"] =
      std::chrono::duration<double>(pageTime) / std::chrono::duration<double>(rawTime);
  state.counters["raw_ms"] = Ms(rawTime);
  state.counters["pause_ms"] = Ms(pauseTime);
  state.counters["next_page_ms"] = Ms(pageTime);
}
BENCHMARK(BM_NextPageAfterWaiting)->Unit(benchmark::kMillisecond)->Iterations(3);

// For information: drawing and handing over the pages, per thousand lines.
void BM_HandOverPagesPerThousandLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string line =
      "01/03/2024            12.5            م3            مهندس الارشاد الزراعى"
      "            رى بعد الظهر            ";
  Clock::duration time{};
  for (auto _ : state) {
    forms::Printer printer;
    printer.SetCurrent("");
    printer.SetPdfFile(DatabasePath() + ".pages.pdf");
    for (int i = 0; i < lines; ++i) printer.Print(line);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(printer.EndDoc());
    time += Clock::now() - t0;
    std::remove((DatabasePath() + ".pages.pdf").c_str());
  }
  state.counters["ms_per_1000_lines"] = std::chrono::duration<double, std::milli>(time).count() /
                                        static_cast<double>(state.iterations()) /
                                        (static_cast<double>(lines) / 1000.0);
}
BENCHMARK(BM_HandOverPagesPerThousandLines)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Peak memory ------------------------------------------------------------------------------

long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key) {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

// Forgets the peak so far: the peak from here on is measured.
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// Runs in a child process: sets up, resets the peak, works, and prints the growth of the
// peak over the memory in use when the work began (kB).
int Child(const std::string& what) {
  farmdb::AppDb = db::Database::Open(DatabasePath());
  std::unique_ptr<farmdb::frmRep> form;
  if (what == "report") form = OpenReport();
  QApplication::processEvents();
  ResetPeak();
  const long before = StatusKb("VmRSS:");
  std::size_t size = what == "report" ? ReportSearch(*form) : RawSearchAll();
  const long peak = StatusKb("VmHWM:");
  std::printf("%ld %zu\n", peak - before, size);
  return 0;
}

long ChildPeakKb(const char* self, const std::string& what) {
  const std::string command =
      std::string("'") + self + "' --child=" + what + " --db='" + DatabasePath() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  long kb = -1;
  std::size_t size = 0;
  if (std::fscanf(pipe, "%ld %zu", &kb, &size) != 2) kb = -1;
  pclose(pipe);
  return kb;
}

const char* g_self = nullptr;

void BM_PeakMemoryOfSearch(benchmark::State& state) {
  long rawKb = 0;
  long reportKb = 0;
  for (auto _ : state) {
    rawKb = ChildPeakKb(g_self, "raw");
    reportKb = ChildPeakKb(g_self, "report");
  }
  if (rawKb <= 0 || reportKb < 0) state.SkipWithError("a child process gave no figure");
  state.counters["ratio"] = static_cast<double>(reportKb) / static_cast<double>(rawKb);
  state.counters["raw_MB"] = static_cast<double>(rawKb) / 1024.0;
  state.counters["report_MB"] = static_cast<double>(reportKb) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string child;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--child=", 0) == 0) child = arg.substr(8);
    if (arg.rfind("--db=", 0) == 0) DatabasePath() = arg.substr(5);
  }
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  // Measured as on a machine with no printer: the pages would go to a file.
  forms::Printer::SetPrinterList([] { return std::vector<forms::PrinterEntry>{}; });
  if (!child.empty()) return Child(child);

  static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  g_self = self.c_str();
  DatabasePath() = MakeDatabase();
  farmdb::AppDb = db::Database::Open(DatabasePath());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  farmdb::AppDb.reset();
  return 0;
}
