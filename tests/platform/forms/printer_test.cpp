// The printer with no printer installed: pages to a PDF file that is never written over, and
// failures told before any line is lost.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/forms/page_lines.h"
#include "platform/forms/printer.h"
#include "tests/support/pdf_words.h"
#include "tests/support/test_db.h"

namespace {

// A file that cannot be opened reads as empty, so comparisons against it fail instead of throwing.
QByteArray ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts page objects: "/Type /Page" followed by any character but s, so "/Type /Pages" (the page
// tree) is not counted.
int Pages(const QByteArray& pdf) {
  return static_cast<int>(
      QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(PrinterTest, WithoutAPrinterThePagesGoToTheFileWhenTheDocumentEnds) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  // With nothing printed, EndDoc returns no value and no file is expected.
  EXPECT_FALSE(printer.EndDoc().has_value());  // nothing printed, nothing handed over

  for (int i = 0; i < 200; ++i) printer.Print("سطر رقم " + std::to_string(i) + "    ");
  EXPECT_TRUE(printer.DocumentOpen());
  EXPECT_EQ(printer.LinesPrinted(), 200);
  const auto handed = printer.EndDoc();
  ASSERT_TRUE(handed.has_value());
  EXPECT_TRUE(handed->toFile);
  EXPECT_EQ(handed->where, dir.File("report.pdf"));
  EXPECT_EQ(handed->lines, 200);
  EXPECT_FALSE(printer.DocumentOpen());
  const QByteArray pdf = ReadAll(dir.File("report.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // 200 lines are more than one page holds, so at least two page objects are expected.
  EXPECT_GT(Pages(pdf), 1) << "200 lines fill more than one page";
}

TEST(PrinterTest, TheDrawingTellsHowFarItHasComeUpToTheWhole) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  // A table and lines of one cell, over more than one spool block.
  for (int i = 0; i < 3000; ++i) {
    // A one-cell line every 100 rows, so the spool mixes 30 titles with 3000 table rows.
    if (i % 100 == 0) printer.Print("عنوان " + std::to_string(i));
    printer.PrintCells({"ملاحظة " + std::to_string(i), "12.5", "01/03/2024"});
  }
  std::vector<std::pair<long long, long long>> told;
  ASSERT_TRUE(
      printer.EndDoc([&told](long long done, long long total) { told.emplace_back(done, total); })
          .has_value());
  ASSERT_FALSE(told.empty());
  const long long total = told.front().second;
  EXPECT_GT(total, 0);
  // The total must stay the same in every report, and the amount done must never go down.
  for (std::size_t i = 0; i < told.size(); ++i) {
    ASSERT_EQ(told[i].second, total) << "at " << i;
    ASSERT_GE(told[i].first, i == 0 ? 0 : told[i - 1].first) << "went back at " << i;
  }
  // The first report must come early, before half the work is done.
  EXPECT_LT(told.front().first, total / 2) << "began past the first reading";
  EXPECT_EQ(told.back().first, total);
}

// The text of a PDF file as poppler's pdftotext reads it; empty when the tool is missing.
std::string PdfText(const std::string& path) {
  // The path goes in single quotes and stderr is discarded. "-" sends the text to stdout, so a
  // missing tool gives an empty result.
  std::FILE* pipe = popen(("pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  pclose(pipe);
  return text;
}

TEST(PrinterTest, ALineWiderThanThePageGoesOnBelowInsteadOfOffThePaper) {
  // Skipped rather than failed when pdftotext -v does not succeed.
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("wide.pdf"));
  std::string wide;
  // Sixty words from W1001 to W1060, each followed by four spaces: 540 characters on one line.
  for (int i = 1; i <= 60; ++i) wide += "W" + std::to_string(1000 + i) + "    ";
  printer.Print(wide);
  printer.Print("2024");
  ASSERT_TRUE(printer.EndDoc().has_value());
  const std::string text = PdfText(dir.File("wide.pdf"));
  // Every word must appear in the extracted text; a word drawn past the paper's edge would be
  // missing.
  for (int i = 1; i <= 60; ++i) {
    EXPECT_NE(text.find("W" + std::to_string(1000 + i)), std::string::npos) << i;
  }
}

// A printer whose pages go to a PDF file of that path, for want of a printer.
std::unique_ptr<forms::Printer> PdfPrinter(const std::string& path) {
  auto printer = std::make_unique<forms::Printer>();
  printer->SetCurrent("");
  printer->SetPdfFile(path);
  return printer;
}

// Lines of cells as the page shows them: the words of page 1, a cell of words apart by less
// than 6 points, from the right.
std::vector<std::vector<pdftest::Cell>> PrintedLines(const std::string& pdf) {
  // Words of page 1 joined into a cell when less than 6 points apart, in lines ordered from the
  // right.
  return pdftest::Lines(pdftest::Words(pdf), 1, 6.0);
}

TEST(PrinterTest, LinesOfCellsStandInAlignedColumnsFromTheRight) {
  ASSERT_TRUE(pdftest::HavePdfToText()) << "pdftotext (poppler-utils, scripts/setup) is needed";
  TempDir dir;
  const auto printer = PdfPrinter(dir.File("table.pdf"));
  printer->Print("TITLE");
  printer->PrintCells({" H1    ", "HEADING2  ", "H3"});
  printer->PrintCells({"7    ", "12345    ", "1    "});
  printer->PrintCells({"888888", "2", "33 33"});
  ASSERT_TRUE(printer->EndDoc().has_value());

  const auto lines = PrintedLines(dir.File("table.pdf"));
  // The title line plus three rows of three cells each.
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(lines[0].size(), 1u);
  for (std::size_t l = 1; l < 4; ++l) {
    ASSERT_EQ(lines[l].size(), 3u) << l;
    for (std::size_t c = 0; c < 3; ++c) {
      // Each column's right edge must lie within half a point of the same column on the header
      // row.
      EXPECT_NEAR(lines[l][c].xMax, lines[1][c].xMax, 0.5) << "line " << l << ", column " << c;
    }
    // Column 0 is the rightmost, so each later column ends left of where the one before begins.
    EXPECT_LT(lines[l][1].xMax, lines[l][0].xMin) << "each column left of the one before";
    EXPECT_LT(lines[l][2].xMax, lines[l][1].xMin);
  }
  EXPECT_EQ(lines[1][0].text, "H1 ");
  EXPECT_EQ(lines[2][2].text, "1 ");
  // The title's right edge matches the first column's, so both lie against the right margin.
  EXPECT_NEAR(lines[0][0].xMax, lines[1][0].xMax, 0.5) << "the table against the right margin";
}

TEST(PrinterTest, ACellKeepsItsLineBreaksAndItsSeparatorsWithoutBreakingItsLine) {
  std::string spool;
  forms::AppendSpoolLine(spool, {"a\nb", "x\x1fy", "c\r\nd", ""});
  // Line breaks and separators inside cells must not end the spool line; only one newline, at its
  // end, is allowed.
  ASSERT_EQ(std::count(spool.begin(), spool.end(), '\n'), 1) << "one line of the spool";
  const std::vector<QString> cells = forms::SpooledCells(QByteArray::fromStdString(spool));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0], QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
  // The control character inside the second cell comes back as a space.
  EXPECT_EQ(cells[1], QStringLiteral("x y"));
  EXPECT_EQ(cells[2], QStringLiteral("c") + QChar(QChar::LineSeparator) + QStringLiteral("d"));
  // The empty last cell is kept, so there are still four cells.
  EXPECT_EQ(cells[3], QString());
}

TEST(PrinterTest, ATableWiderThanThePageGoesOnBelowWithinItsColumns) {
  ASSERT_TRUE(pdftest::HavePdfToText()) << "pdftotext (poppler-utils, scripts/setup) is needed";
  TempDir dir;
  const auto printer = PdfPrinter(dir.File("wide.pdf"));
  std::string wide;
  for (int i = 1; i <= 40; ++i) wide += "W" + std::to_string(1000 + i) + " ";
  printer->PrintCells({"RIGHT", wide, "LEFT"});
  printer->PrintCells({"after", "x", "y"});
  ASSERT_TRUE(printer->EndDoc().has_value());

  const std::vector<pdftest::Word> words = pdftest::Words(dir.File("wide.pdf"));
  // Returns the first word with that text. If none is found it records a non-fatal failure and
  // returns an empty word, so the test goes on.
  auto find = [&words](const std::string& text) {
    for (const pdftest::Word& w : words) {
      if (w.text == text) return w;
    }
    ADD_FAILURE() << "no word " << text;
    return pdftest::Word{};
  };
  const pdftest::Word right = find("RIGHT");
  const pdftest::Word left = find("LEFT");
  // Rounded tops of the wide cell's words; more than one distinct top means it took several lines.
  std::set<long> tops;
  for (int i = 1; i <= 40; ++i) {
    const pdftest::Word w = find("W" + std::to_string(1000 + i));
    // Every word of the middle cell lies between the RIGHT and LEFT cells, so the cell stays
    // within its column.
    EXPECT_LT(w.xMax, right.xMin) << i;
    EXPECT_GT(w.xMin, left.xMax) << i;
    tops.insert(std::lround(w.yMin));
  }
  EXPECT_GT(tops.size(), 1u) << "the wide cell goes on over several lines";
  // The next row starts below the lowest line of the wide cell.
  EXPECT_GT(find("after").yMin, static_cast<double>(*tops.rbegin())) << "the next row below it";
}

TEST(PrinterTest, AnExistingFileIsNeverWrittenOver) {
  TempDir dir;
  {
    QFile old(QString::fromStdString(dir.File("report.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep");
  }
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  printer.Print("x");
  const auto handed = printer.EndDoc();
  ASSERT_TRUE(handed.has_value());
  // The existing name is taken, so the next count, (2), is used.
  EXPECT_EQ(handed->where, dir.File("report (2).pdf"));
  EXPECT_EQ(ReadAll(dir.File("report.pdf")), "keep");
  EXPECT_TRUE(ReadAll(dir.File("report (2).pdf")).startsWith("%PDF-"));
}

TEST(PrinterTest, AFileThatCannotBeMadeIsToldAtTheFirstLine) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("no such folder/report.pdf"));
  // The error comes at the first line, not at EndDoc, and leaves no document open.
  EXPECT_THROW(printer.Print("x"), forms::PrintError);
  EXPECT_FALSE(printer.DocumentOpen());
}

TEST(PrinterTest, AKilledDocumentLeavesNoFile) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  printer.Print("x");
  printer.KillDoc();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("report.pdf"))));
  // After a kill, EndDoc returns nothing.
  EXPECT_FALSE(printer.EndDoc().has_value());
}

TEST(PrinterTest, LinesPrintedSinceAMarkAreDroppedAndTheLinesBeforeAndAfterKept) {
  TempDir dir;
  // Prints the given number of lines, each the word followed by its index, e.g. kept0 to kept99.
  const auto print = [](forms::Printer& printer, const std::string& word, int lines) {
    for (int i = 0; i < lines; ++i) printer.Print(word + std::to_string(i) + "    ");
  };
  const auto newPrinter = [&dir](const std::string& name) {
    auto printer = std::make_unique<forms::Printer>();
    printer->SetCurrent("");
    printer->SetPdfFile(dir.File(name));
    return printer;
  };
  // A reference document without drops, for the page count the cut documents must match.
  auto whole = newPrinter("whole.pdf");
  print(*whole, "kept", 100);
  print(*whole, "after", 10);
  ASSERT_TRUE(whole->EndDoc().has_value());
  // Without pdftotext, only page counts are compared.
  const bool readable = std::system("pdftotext -v >/dev/null 2>&1") == 0;

  // Dropped: a page of lines still in memory, and many pages already in the spool file.
  for (const int dropped : {60, 20000}) {
    SCOPED_TRACE(dropped);
    const std::string name = "cut" + std::to_string(dropped) + ".pdf";
    auto printer = newPrinter(name);
    print(*printer, "kept", 100);
    const forms::Printer::Mark mark = printer->Here();
    print(*printer, "dropped", dropped);
    // Drops everything printed since the mark: 60 lines still in memory, or 20000 lines that
    // already reached the spool file.
    printer->DiscardSince(mark);
    EXPECT_EQ(printer->LinesPrinted(), 100);
    print(*printer, "after", 10);
    const auto handed = printer->EndDoc();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->lines, 110);
    // The same page count as the document printed without the dropped lines.
    EXPECT_EQ(Pages(ReadAll(dir.File(name))), Pages(ReadAll(dir.File("whole.pdf"))));
    if (readable) {
      const std::string text = PdfText(dir.File(name));
      for (const char* line : {"kept0", "kept99", "after0", "after9"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
      }
      EXPECT_EQ(text.find("dropped"), std::string::npos);
    }
  }

  // A mark taken with no document open drops the whole document, and its file.
  auto printer = newPrinter("none.pdf");
  // Taken before any line, so discarding back to it closes the document and removes its file.
  const forms::Printer::Mark before = printer->Here();
  print(*printer, "dropped", 20000);
  printer->DiscardSince(before);
  EXPECT_FALSE(printer->DocumentOpen());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("none.pdf"))));
  EXPECT_FALSE(printer->EndDoc().has_value());
}

TEST(PrinterTest, UnusedFileNameCountsPastTakenNames) {
  TempDir dir;
  // A free name comes back unchanged.
  EXPECT_EQ(forms::UnusedFileName(dir.File("a.pdf")), dir.File("a.pdf"));
  for (const char* name : {"a.pdf", "a (2).pdf"}) {
    QFile f(QString::fromStdString(dir.File(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // With the plain name and (2) both taken, counting goes on to (3).
  EXPECT_EQ(forms::UnusedFileName(dir.File("a.pdf")), dir.File("a (3).pdf"));
}

}  // namespace
