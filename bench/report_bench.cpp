// The operations report over 2,000,000 irrigation operations of two farms, interleaved as rows
// typed over the years are (about 1,000,000 each), against the raw engine in the same run:
//  - search: the report form's search until its grid shows its first rows, against the raw
//    prepared statement of the same query stepped through the rows the grid reads (one page
//    of 64), reading the grid's columns;
//  - memory: the growth of peak memory while searching and showing the first rows, against
//    the raw statement stepped through the same rows (each in a child process of its own);
//  - print: the form's print of the searched rows (a line per row to the printer's spool),
//    after the program has waited for the user, against the raw statement of the same query
//    made into the same lines and written to a file;
//  - memory of a print: the whole process's peak, against a program that makes and writes the
//    same lines from the raw statement (each in a child process of its own);
//  - print to PDF: a search of about 100,000 rows printed and its document drawn into a PDF,
//    against a small program that draws the same lines with the toolkit's painter, laid out on
//    its pages as the report lays them out.
// The counter "ratio" is the report's figure over the raw figure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "farmdb/operations/frmRep.h"
#include "farmdb/operations/report_lines.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/application.h"
#include "platform/forms/fonts.h"
#include "tests/support/test_db.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 2000000;  // of two farms
constexpr int kShownRows = 12;  // the rows the grid shows at its height
const char* const kFrom = "01/01/2000";
const char* const kTo = "31/12/2030";
const char* const kRawQuery =
    "select * from irrigation_op_table where gid = 10 and did = 100 and fid = 1 and "
    "DateValue(date1) between DateValue(?) and DateValue(?)";
// A range of about a tenth of the farm's rows, for the print to PDF.
const char* const kPdfFrom = "01/01/2001";
const char* const kPdfTo = "31/12/2002";

std::string& DatabasePath() {
  static std::string path;
  return path;
}

// The irrigation table holds kRows operations of farms 10/100/1 and 10/100/2, each row of one
// of them chosen at random, dated over twenty years.
std::string MakeDatabase() {
  const std::string path = MakeTestDatabase();
  sqlite3* h = nullptr;
  if (sqlite3_open(path.c_str(), &h) != SQLITE_OK) throw std::runtime_error("open failed");
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, "
                     "date1, water_qty, remark1) values (10, 100, ?, ?, 'مهندس الارشاد الزراعى', "
                     "'م3', ?, ?, ?)",
                     -1, &st, nullptr);
  char date[16];
  std::uint32_t random = 12345;
  for (int i = 1; i <= kRows; ++i) {
    random = random * 1103515245u + 12345u;
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + i % 28, 1 + i % 12, 2001 + i % 20);
    sqlite3_bind_int(st, 1, 1 + static_cast<int>((random >> 16) % 2));
    sqlite3_bind_int(st, 2, i);
    sqlite3_bind_text(st, 3, date, -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 4, 10.5 + i % 7);
    if (i % 3 == 0) {
      sqlite3_bind_text(st, 5, "رى بعد الظهر", -1, SQLITE_STATIC);
    } else {
      sqlite3_bind_null(st, 5);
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
sqlite3_stmt* RawSearch(const char* from = kFrom, const char* to = kTo) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(farmdb::AppDb->handle(), kRawQuery, -1, &st, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(farmdb::AppDb->handle()));
  }
  sqlite3_bind_text(st, 1, from, -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, to, -1, SQLITE_STATIC);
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

// The raw search: the rows the grid reads first (one page), the grid's five columns read.
std::size_t RawSearchPage() {
  sqlite3_stmt* st = RawSearch();
  const int cols[] = {ColumnOf(st, "remark1"), ColumnOf(st, "advisor"), ColumnOf(st, "unit"),
                      ColumnOf(st, "water_qty"), ColumnOf(st, "date1")};
  std::size_t size = 0;
  for (int row = 0; row < forms::BoundGridModel::kPageRows && sqlite3_step(st) == SQLITE_ROW;
       ++row) {
    for (int c : cols) size += Text(st, c).size();
  }
  sqlite3_finalize(st);
  return size;
}

// The raw search stepped through all its rows, for the measures that need every row.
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

// The printed lines of the raw search's rows, each handed to `line` as the report makes it: a
// list of cells from the right of the paper to the left (the title one cell, the header's
// cells, then a row's values from the remark to the date, each with the kind's blanks after
// it).
std::size_t RawLines(const std::function<void(const farmdb::ReportLine&)>& line,
                     const char* from = kFrom, const char* to = kTo) {
  const farmdb::OperationKind& kind = *farmdb::OperationKindOfReportText("رى");
  sqlite3_stmt* st = RawSearch(from, to);
  std::vector<int> cols;  // from the last printed column to the first
  for (auto it = kind.report.printed.rbegin(); it != kind.report.printed.rend(); ++it) {
    cols.push_back(ColumnOf(st, *it));
  }
  const std::string blanks(static_cast<std::size_t>(kind.report.blanks), ' ');
  line({kind.report.title});
  line(farmdb::HeaderCells(kind));
  std::size_t lines = 0;
  farmdb::ReportLine cells(cols.size());
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const int c = cols[i];
      cells[i] = sqlite3_column_type(st, c) == SQLITE_FLOAT
                     ? db::Value(sqlite3_column_double(st, c)).AsText()
                     : Text(st, c);
      cells[i] += blanks;
    }
    line(cells);
    ++lines;
  }
  sqlite3_finalize(st);
  return lines;
}

// A line's cells written to a file, a tab between two.
void WriteLine(std::FILE* out, const farmdb::ReportLine& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) std::fputc('\t', out);
    std::fwrite(cells[i].data(), 1, cells[i].size(), out);
  }
  std::fputc('\n', out);
}

// The raw print: the search's rows made into the same lines and written to a file. With
// `keep`, the lines are also kept, so that writing them alone can be timed.
std::size_t RawPrintToFile(const std::string& file,
                           std::vector<farmdb::ReportLine>* keep = nullptr) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + file);
  const std::size_t lines = RawLines([&](const farmdb::ReportLine& cells) {
    WriteLine(out, cells);
    if (keep != nullptr) keep->push_back(cells);
  });
  std::fclose(out);
  return lines;
}

// Lines already made, written to a file.
std::size_t WriteLines(const std::string& file, const std::vector<farmdb::ReportLine>& lines) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + file);
  for (const farmdb::ReportLine& cells : lines) WriteLine(out, cells);
  std::fclose(out);
  return lines.size();
}

// The report form of farm 10/100/1 on the program's database, loaded and shown, the range and
// the kind chosen.
std::unique_ptr<farmdb::frmRep> OpenReport(const char* from = kFrom, const char* to = kTo) {
  farmdb::RegisterFarmProvider({[] {
                                  return farmdb::FarmKey{10, 100, 1};
                                },
                                [] { return std::string("مزرعة"); }});
  auto form = std::make_unique<farmdb::frmRep>();
  form->ShowModeless();
  form->Date1->SetText(from);
  form->Date2->SetText(to);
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

// The search, and then the program waiting for the user, as before every press of Print1.
void SearchAndWait(farmdb::frmRep& form) {
  ReportSearch(form);
  db::Database::PauseAllReads();
}

// A time as a counter, per iteration.
benchmark::Counter Ms(Clock::duration d) {
  return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count(),
                            benchmark::Counter::kAvgIterations);
}

// Times the two in turns, the baseline first in one iteration and the report's step first in
// the next; the ratio is the median of the iterations' ratios, with the middle half of them.
struct Turns {
  std::vector<double> report;
  std::vector<double> raw;
  void Take(int iteration, const std::function<void()>& reportStep,
            const std::function<void()>& rawStep) {
    const auto ms = [](const std::function<void()>& step) {
      return [&step](int) { return bench::Seconds(step) * 1000.0; };
    };
    bench::TakePair(iteration, ms(reportStep), ms(rawStep), report, raw);
  }
  void Count(benchmark::State& state, const char* rawName = "raw_ms") const {
    const bench::Pair pair = bench::FromPairs(report, raw);
    state.counters["ratio"] = pair.ratio;
    state.counters["ratio_low"] = pair.ratioLow;
    state.counters["ratio_high"] = pair.ratioHigh;
    state.counters[rawName] = pair.baseline;
    state.counters["report_ms"] = pair.measured;
  }
};

void BM_SearchUntilFirstRowsShown(benchmark::State& state) {
  auto form = OpenReport();
  Turns turns;
  int iteration = 0;
  for (auto _ : state) {
    turns.Take(
        iteration++, [&] { benchmark::DoNotOptimize(ReportSearch(*form)); },
        [&] { benchmark::DoNotOptimize(RawSearchPage()); });
  }
  if (form->DBGridIrr->Model()->rowCount() < kShownRows) state.SkipWithError("no rows shown");
  form->Unload();
  turns.Count(state);
}
BENCHMARK(BM_SearchUntilFirstRowsShown)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_PrintSearchedRows(benchmark::State& state) {
  auto form = OpenReport();
  const std::string file = DatabasePath() + ".lines.txt";
  std::vector<farmdb::ReportLine> lines;
  RawPrintToFile(file, &lines);
  Turns turns;
  Turns writing;
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SearchAndWait(*form);
    state.ResumeTiming();
    turns.Take(
        iteration, [&] { form->Print1->click(); },
        [&] { benchmark::DoNotOptimize(RawPrintToFile(file)); });
    writing.raw.push_back(0);
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(WriteLines(file, lines));
    writing.raw.back() = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    writing.report.push_back(turns.report.back());
    ++iteration;
    state.PauseTiming();
    if (form->ReportPrinter().LinesPrinted() != static_cast<long>(lines.size())) {
      state.SkipWithError("the print did not hold every row");
    }
    form->ReportPrinter().KillDoc();  // the pages of a million lines are not drawn here
    state.ResumeTiming();
  }
  std::remove(file.c_str());
  form->Unload();
  // The goal's figure: the print over the raw rows made into lines and written to a file.
  turns.Count(state);
  // For information: the print over writing lines already made.
  state.counters["ratio_vs_write_only"] = bench::FromPairs(writing.report, writing.raw).ratio;
  state.counters["write_only_ms"] = bench::Median(writing.raw);
}
BENCHMARK(BM_PrintSearchedRows)->Unit(benchmark::kMillisecond)->Iterations(5);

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

// The painter program: the raw search's lines drawn into a PDF with the toolkit's painter, in
// the report's font, right to left, one under the other, page after page, laid out as the
// report lays out its pages: the lines of as many cells (two or more) stand in columns as wide
// as their widest cell (measured over all the lines first), a gap of four blanks between them,
// each cell against the right edge of its column; a line of one cell runs from the right edge.
void PaintLinesToPdf(const std::string& file, const char* from, const char* to) {
  std::vector<std::vector<QString>> lines;
  RawLines(
      [&lines](const farmdb::ReportLine& cells) {
        std::vector<QString>& line = lines.emplace_back();
        for (const std::string& cell : cells)
          line.push_back(QString::fromStdString(cell).trimmed());
      },
      from, to);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  QPainter painter(&printer);
  painter.setFont(QFont(forms::DesignFont(QStringLiteral("Simplified Arabic"), 12), &printer));
  painter.setLayoutDirection(Qt::RightToLeft);
  const QRectF area(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QFontMetricsF metrics(painter.font(), &printer);
  const double lineHeight = metrics.lineSpacing();
  const double gap = metrics.horizontalAdvance(QStringLiteral("    "));

  // The columns' widths: the widest cell of each column over the lines of as many cells.
  std::vector<double> widths;
  for (const std::vector<QString>& line : lines) {
    if (line.size() < 2) continue;
    widths.resize(std::max(widths.size(), line.size()), 0.0);
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], std::ceil(metrics.horizontalAdvance(line[i])) + 1);
    }
  }
  double y = 0;
  for (const std::vector<QString>& line : lines) {
    if (y > 0 && y + lineHeight > area.height()) {
      printer.newPage();
      y = 0;
    }
    if (line.size() < 2) {
      painter.drawText(QRectF(0, y, area.width(), lineHeight), Qt::AlignRight, line.front());
    } else {
      double right = area.width();
      for (std::size_t i = 0; i < line.size(); ++i) {
        painter.drawText(QRectF(right - widths[i], y, widths[i], lineHeight), Qt::AlignRight,
                         line[i]);
        right -= widths[i] + gap;
      }
    }
    y += lineHeight;
  }
  painter.end();
}

// The whole print to PDF of a search of about 100,000 rows: the rows printed (Print1, its
// progress included) and the document handed over as the form hands it over when it closes
// (its progress included), drawn into the PDF file; against the painter program. Slow: choose
// it alone with --benchmark_filter=PrintToPdf.
void BM_PrintToPdf(benchmark::State& state) {
  auto form = OpenReport(kPdfFrom, kPdfTo);
  const std::string painted = DatabasePath() + ".painted.pdf";
  Turns turns;
  int iteration = 0;
  long rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SearchAndWait(*form);
    state.ResumeTiming();
    std::optional<forms::HandedOver> handed;
    turns.Take(
        iteration++,
        [&] {
          form->Print1->click();
          rows = form->ReportPrinter().LinesPrinted() - 2;
          handed = farmdb::HandOverReport(form->ReportPrinter(), form.get());
        },
        [&] { PaintLinesToPdf(painted, kPdfFrom, kPdfTo); });
    if (!handed) state.SkipWithError("nothing was handed over");
    if (handed) std::remove(handed->where.c_str());
    std::remove(painted.c_str());
  }
  form->Unload();
  turns.Count(state, "painter_ms");
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(7);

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

// Runs in a child process and prints its figure (kB):
//  "report", "raw": the growth of the peak over the memory in use when the search began;
//  "print", "print-raw": the whole process's peak, once the print is made.
int Child(const std::string& what) {
  farmdb::AppDb = db::Database::Open(DatabasePath());
  if (what == "print" || what == "print-raw") {
    if (what == "print") {
      auto form = OpenReport();
      SearchAndWait(*form);
      form->Print1->click();
      form->ReportPrinter().KillDoc();
    } else {
      RawPrintToFile(DatabasePath() + ".child-lines.txt");
      std::remove((DatabasePath() + ".child-lines.txt").c_str());
    }
    std::printf("%ld\n", StatusKb("VmHWM:"));
    return 0;
  }
  std::unique_ptr<farmdb::frmRep> form;
  if (what == "report") form = OpenReport();
  QApplication::processEvents();
  ResetPeak();
  const long before = StatusKb("VmRSS:");
  const std::size_t size = what == "report" ? ReportSearch(*form) : RawSearchPage();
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
  if (std::fscanf(pipe, "%ld", &kb) != 1) kb = -1;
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

// The whole process's peak memory while the searched rows of one of the two interleaved farms
// (about 1,000,000) are printed, against the raw program making and writing the same lines.
void BM_PeakMemoryOfPrint(benchmark::State& state) {
  std::vector<double> raw;
  std::vector<double> report;
  for (auto _ : state) {
    raw.push_back(static_cast<double>(ChildPeakKb(g_self, "print-raw")));
    report.push_back(static_cast<double>(ChildPeakKb(g_self, "print")));
  }
  if (*std::min_element(raw.begin(), raw.end()) <= 0 ||
      *std::min_element(report.begin(), report.end()) <= 0) {
    state.SkipWithError("a child process gave no figure");
    return;
  }
  const bench::Pair pair = bench::FromPairs(report, raw);
  state.counters["ratio"] = pair.ratio;
  state.counters["raw_MB"] = pair.baseline / 1024.0;
  state.counters["report_MB"] = pair.measured / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfPrint)->Unit(benchmark::kMillisecond)->Iterations(3);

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
