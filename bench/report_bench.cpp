// The operations report over 2,000,000 irrigation operations of two farms, interleaved as rows
// typed over the years are (about 1,000,000 each), against the raw engine in the same run:
//  - search: the report form's search until its grid shows its first rows, against the raw
//    prepared statement of the same query stepped through the rows the grid reads (one page
//    of 64), reading the grid's columns;
//  - memory: the growth of peak memory while searching and showing the first rows, against
//    the raw statement stepped through the same rows (each in a child process of its own);
//  - print: the form's print of the searched rows (a line per row to the printer's spool),
//    after the program has waited for the user, against the raw statement of the same query
//    made into the same lines and written to a file as the spool writes them;
//  - memory of a print: the whole process's peak while it prints those rows and draws their
//    pages into a PDF, against a program that makes, spools and draws the same lines from the
//    raw statement with the toolkit's painter, without its widgets (each in a child process of
//    its own);
//  - print to PDF: a search of about 100,000 rows printed and its document drawn into a PDF,
//    against a small program that draws the same lines with the toolkit's painter, laid out on
//    its pages as the report lays them out.
// The counter "ratio" is the report's figure over the raw figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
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
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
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

// The printer's spool (platform/forms/printer.cpp) gathers its lines in memory and writes
// them to its file a block at a time, once the block holds this much.
constexpr std::size_t kSpoolBlock = 64 * 1024;

// A line as the spool keeps it: the cells with the unit separator between two, and the
// line's end. The report's cells hold neither a separator nor a line break.
void AppendLine(std::string& block, const farmdb::ReportLine& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) block.push_back('\x1f');
    block.append(cells[i]);
  }
  block.push_back('\n');
}

// Writes the whole of `bytes` to the file; raises when it cannot.
void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) throw std::runtime_error("cannot write the lines");
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

// The raw side's spool: lines kept as the printer's spool keeps them, gathered in a block and
// written to the file a block at a time. Made (the file created empty) before the measure, as
// the printer's document is; the lines left in the block after the last whole one are written
// by WriteRest, after the measure, as the printer writes them when its document ends.
class RawSpool {
 public:
  explicit RawSpool(const std::string& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw std::runtime_error("cannot write " + path);
    block_.reserve(2 * kSpoolBlock);
  }
  ~RawSpool() { ::close(fd_); }
  int fd() const { return fd_; }
  RawSpool(const RawSpool&) = delete;
  RawSpool& operator=(const RawSpool&) = delete;

  void Line(const farmdb::ReportLine& cells) {
    AppendLine(block_, cells);
    if (block_.size() >= kSpoolBlock) {
      WriteAll(fd_, block_.data(), block_.size());
      block_.clear();
    }
  }
  void WriteRest() {
    WriteAll(fd_, block_.data(), block_.size());
    block_.clear();
  }

 private:
  int fd_;
  std::string block_;
};

// The raw print: the search's rows made into the same lines, into the spool.
std::size_t RawPrint(RawSpool& spool) {
  return RawLines([&spool](const farmdb::ReportLine& cells) { spool.Line(cells); });
}

// The whole raw print into a file, for the measures that need its lines.
std::size_t RawPrintToFile(const std::string& file) {
  RawSpool spool(file);
  const std::size_t rows = RawPrint(spool);
  spool.WriteRest();
  return rows;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens the printer's document before the print, so that its files (the spool, and the PDF
// file its pages will go to) are made before the measure, as the raw side's file is: a line
// printed and dropped again leaves the document open and empty.
void OpenEmptyDocument(forms::Printer& printer) {
  printer.Print("");
  forms::Printer::Mark empty = printer.Here();
  empty.bytes = 0;
  empty.lines = 0;
  printer.DiscardSince(empty);
}

// The bytes of the printer's open document, as its spool file will hold them when the document
// ends. A line of a whole block printed after them has the printer write out its block; the
// spool file is then found among the process's open files and read, the line left out again.
// Empty when no open file of the process holds them.
std::string SpooledBytes(forms::Printer& printer) {
  const auto bytes = static_cast<std::uintmax_t>(printer.Here().bytes);
  const std::string flush(kSpoolBlock, 'x');
  printer.Print(flush);
  const std::uintmax_t spooled = bytes + flush.size() + 1;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fd.path(), error) ||
        std::filesystem::file_size(fd.path(), error) != spooled) {
      continue;
    }
    std::string content = ReadFile(fd.path().string());
    if (content.size() == spooled && content.compare(bytes, flush.size(), flush) == 0) {
      content.resize(static_cast<std::size_t>(bytes));
      return content;
    }
  }
  return {};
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

// The print of the searched rows, after the wait, against the raw print of the same rows into
// the same lines, written as the printer's spool writes them. Both end with the last line taken
// in: the lines of the whole blocks written to the file, the rest in the block. The files are
// made before the measure on both sides; after it, the bytes of both are checked against the
// same lines made once before.
void BM_PrintSearchedRows(benchmark::State& state) {
  auto form = OpenReport();
  forms::Printer& printer = form->ReportPrinter();
  const std::string file = DatabasePath() + ".lines";
  const long lines = static_cast<long>(RawPrintToFile(file)) + 2;  // with the title and header
  const std::string expected = ReadFile(file);
  Turns turns;
  Turns writing;
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SearchAndWait(*form);
    OpenEmptyDocument(printer);
    std::optional<RawSpool> raw(std::in_place, file);
    state.ResumeTiming();
    turns.Take(
        iteration++, [&] { form->Print1->click(); },
        [&] { benchmark::DoNotOptimize(RawPrint(*raw)); });
    state.PauseTiming();
    raw->WriteRest();
    raw.reset();
    if (printer.LinesPrinted() != lines) state.SkipWithError("the print did not hold every row");
    if (ReadFile(file) != expected) state.SkipWithError("the raw side wrote other lines");
    if (SpooledBytes(printer) != expected) state.SkipWithError("the print spooled other lines");
    printer.KillDoc();  // the pages of a million lines are not drawn here
    // For information: the same bytes written a block at a time, the lines already made.
    RawSpool only(file);
    state.ResumeTiming();
    writing.report.push_back(turns.report.back());
    writing.raw.push_back(bench::Seconds([&] {
                            for (std::size_t at = 0; at < expected.size(); at += kSpoolBlock) {
                              WriteAll(only.fd(), expected.data() + at,
                                       std::min(kSpoolBlock, expected.size() - at));
                            }
                          }) *
                          1000.0);
  }
  std::remove(file.c_str());
  form->Unload();
  // The goal's figure: the print over the raw rows made into lines and spooled.
  turns.Count(state);
  // For information: the print over writing its bytes alone.
  state.counters["ratio_vs_write_only"] = bench::FromPairs(writing.report, writing.raw).ratio;
  state.counters["write_only_ms"] = bench::Median(writing.raw);
}
BENCHMARK(BM_PrintSearchedRows)->Unit(benchmark::kMillisecond)->Iterations(10);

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

// A printed line as the painter draws it: its cells' texts without the blanks around them.
using PaintedLine = std::vector<QString>;
// Hands every line of a document to `line`, in order; asked once to measure the columns and
// once more to draw the lines.
using PaintedLines = std::function<void(const std::function<void(const PaintedLine&)>& line)>;

PaintedLine Painted(const farmdb::ReportLine& cells) {
  PaintedLine line;
  for (const std::string& cell : cells) line.push_back(QString::fromStdString(cell).trimmed());
  return line;
}

// The painter program: lines drawn into a PDF with the toolkit's painter, in the report's font,
// right to left, one under the other, page after page, laid out as the report lays out its
// pages: the lines of as many cells (two or more) stand in columns as wide as their widest cell
// (measured over all the lines first), a gap of four blanks between them, each cell against the
// right edge of its column; a line of one cell runs from the right edge. Returns the pages.
int PaintLinesToPdf(const std::string& file, const PaintedLines& lines) {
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
  lines([&](const PaintedLine& line) {
    if (line.size() < 2) return;
    widths.resize(std::max(widths.size(), line.size()), 0.0);
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], std::ceil(metrics.horizontalAdvance(line[i])) + 1);
    }
  });
  double y = 0;
  int pages = 1;
  lines([&](const PaintedLine& line) {
    if (y > 0 && y + lineHeight > area.height()) {
      printer.newPage();
      ++pages;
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
  });
  painter.end();
  return pages;
}

// The raw search's lines made and held in memory, then drawn into a PDF.
void PaintLinesToPdf(const std::string& file, const char* from, const char* to) {
  std::vector<PaintedLine> made;
  RawLines([&made](const farmdb::ReportLine& cells) { made.push_back(Painted(cells)); }, from, to);
  PaintLinesToPdf(file, [&made](const std::function<void(const PaintedLine&)>& line) {
    for (const PaintedLine& each : made) line(each);
  });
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

// The pages of a PDF file the toolkit wrote: the count of its tree of pages.
int PdfPages(const std::string& path) {
  const std::string pdf = ReadFile(path);
  const std::size_t tree = pdf.find("/Type /Pages");
  const std::size_t count = pdf.find("/Count ", tree == std::string::npos ? pdf.size() : tree);
  return count == std::string::npos ? -1 : std::atoi(pdf.c_str() + count + 7);
}

// The lines of a file written as the printer's spool writes them, read from its start each
// time they are asked for.
PaintedLines SpooledLinesOf(const std::string& path) {
  return [path](const std::function<void(const PaintedLine&)>& line) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error("cannot read " + path);
    char* text = nullptr;
    std::size_t room = 0;
    PaintedLine cells;
    for (ssize_t n; (n = getline(&text, &room, in)) > 0;) {
      std::string_view rest(text, static_cast<std::size_t>(n));
      if (rest.back() == '\n') rest.remove_suffix(1);
      cells.clear();
      for (;;) {
        const std::size_t end = std::min(rest.find('\x1f'), rest.size());
        cells.push_back(QString::fromUtf8(rest.data(), static_cast<qsizetype>(end)).trimmed());
        if (end == rest.size()) break;
        rest.remove_prefix(end + 1);
      }
      line(cells);
    }
    std::free(text);
    std::fclose(in);
  };
}

// A child process's figures of a whole print: its peak (kB), the lines printed and the pages
// drawn of them.
struct PrintFigures {
  long kb = -1;
  long lines = -1;
  int pages = -1;
};

void Tell(const PrintFigures& figures) {
  std::printf("%ld %ld %d\n", figures.kb, figures.lines, figures.pages);
}

// The program's whole print in this process: the search, the wait, Print1, and the document
// handed over as the form hands it over when it closes (its pages drawn into the PDF file).
PrintFigures ReportPrintChild() {
  farmdb::AppDb = db::Database::Open(DatabasePath());
  auto form = OpenReport();
  SearchAndWait(*form);
  form->Print1->click();
  PrintFigures figures;
  figures.lines = form->ReportPrinter().LinesPrinted();
  const std::optional<forms::HandedOver> handed =
      farmdb::HandOverReport(form->ReportPrinter(), form.get());
  figures.kb = StatusKb("VmHWM:");
  if (handed) {
    figures.pages = PdfPages(handed->where);
    std::remove(handed->where.c_str());
  }
  return figures;
}

// The raw print to the same end point: the raw search's rows made into the same lines and
// spooled to a file as the printer spools them, the file then read twice by the painter program
// (to measure the columns, then to draw) into a PDF. Drawing needs the toolkit's graphical
// application and fonts (chosen as the program chooses them), not its widgets: the process
// makes no widget application.
PrintFigures RawPrintChild(int& argc, char** argv) {
  const QGuiApplication app(argc, argv);
  forms::SetUpFonts();
  farmdb::AppDb = db::Database::Open(DatabasePath());
  const std::string spool = DatabasePath() + ".child-lines";
  const std::string pdf = DatabasePath() + ".child.pdf";
  PrintFigures figures;
  figures.lines = static_cast<long>(RawPrintToFile(spool)) + 2;  // with the title and header
  PaintLinesToPdf(pdf, SpooledLinesOf(spool));
  figures.kb = StatusKb("VmHWM:");
  figures.pages = PdfPages(pdf);
  std::remove(spool.c_str());
  std::remove(pdf.c_str());
  return figures;
}

// Runs in a child process and prints the growth of the peak (kB) over the memory in use when
// the search began: "report" the form's search, "raw" the raw statement's.
int SearchChild(const std::string& what) {
  farmdb::AppDb = db::Database::Open(DatabasePath());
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

// Runs the benchmark's program as a child process of that kind and reads its figures: the
// first (kB) always, the lines and pages when it tells them.
PrintFigures RunChild(const char* self, const std::string& what) {
  const std::string command =
      std::string("'") + self + "' --child=" + what + " --db='" + DatabasePath() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  PrintFigures figures;
  if (std::fscanf(pipe, "%ld %ld %d", &figures.kb, &figures.lines, &figures.pages) < 1) {
    figures.kb = -1;
  }
  pclose(pipe);
  return figures;
}

long ChildPeakKb(const char* self, const std::string& what) { return RunChild(self, what).kb; }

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
// (about 1,000,000) are printed and their pages drawn into a PDF, against the raw program
// making, spooling and drawing the same lines. Both must print as many lines on as many pages.
void BM_PeakMemoryOfPrint(benchmark::State& state) {
  std::vector<double> raw;
  std::vector<double> report;
  for (auto _ : state) {
    const PrintFigures rawFigures = RunChild(g_self, "print-raw");
    const PrintFigures reportFigures = RunChild(g_self, "print");
    if (rawFigures.kb <= 0 || reportFigures.kb <= 0) {
      state.SkipWithError("a child process gave no figure");
      return;
    }
    if (rawFigures.lines != reportFigures.lines || rawFigures.pages != reportFigures.pages ||
        rawFigures.pages <= 0) {
      state.SkipWithError("the two printed other lines or pages");
      return;
    }
    raw.push_back(static_cast<double>(rawFigures.kb));
    report.push_back(static_cast<double>(reportFigures.kb));
    state.counters["lines"] = static_cast<double>(rawFigures.lines);
    state.counters["pages"] = rawFigures.pages;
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
  if (child == "print-raw") {
    Tell(RawPrintChild(argc, argv));
    return 0;
  }
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  // Measured as on a machine with no printer: the pages would go to a file.
  forms::Printer::SetPrinterList([] { return std::vector<forms::PrinterEntry>{}; });
  if (child == "print") {
    Tell(ReportPrintChild());
    return 0;
  }
  if (!child.empty()) return SearchChild(child);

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
