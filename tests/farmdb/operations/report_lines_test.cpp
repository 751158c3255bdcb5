// The printed lines of the operations report, computed from rows without a printer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "farmdb/operations/report_lines.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"

namespace {

// Each test gets its own temporary directory holding a freshly built database file. Tests insert
// rows into one operations table and then run ReportLines over a recordset of that table.
class ReportLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file is built before it is opened, so the opened database already has the operations
    // tables that the inserts need.
    BuildTestDatabase(dir_.File("lines.db"));
    database_ = db::Database::Open(dir_.File("lines.db"));
  }

  // The lines as their texts: the title, the header (its cells put together) and each row's
  // printed line (its cells read from the left, the last first).
  std::vector<std::string> Lines(const farmdb::ReportKind& kind, const std::string& sql) {
    auto rows = database_->OpenRecordset(sql);
    const auto lines = Cells(kind, rows.get());
    // This check runs after Cells has returned, so it tests the position ReportLines leaves the
    // recordset in, not any position the query started from.
    EXPECT_TRUE(rows->Eof()) << "the rows are left past the last";
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string text;
      // The first two lines (title and header) are joined left to right. Every later line is a
      // data row and is joined in reverse.
      if (i < 2) {
        for (const std::string& cell : lines[i]) text += cell;
      } else {
        // A row's cells come remark first and date last, as Shown reads them: {"ملاحظة", "مهندس",
        // "م3", "12.5", "01/03/2024"}. Reversing them puts the date first, which is how the
        // expected line text starts.
        for (auto cell = lines[i].rbegin(); cell != lines[i].rend(); ++cell) text += *cell;
      }
      texts.push_back(text);
    }
    return texts;
  }

  // This is static and takes a raw recordset pointer so a test can pass nullptr directly. Lines
  // cannot take nullptr because it calls rows->Eof().
  static std::vector<farmdb::ReportLine> Cells(const farmdb::ReportKind& kind,
                                               db::Recordset* rows) {
    std::vector<farmdb::ReportLine> lines;
    // The callback copies each line in the order ReportLines hands it over, so the returned
    // vector's order is the print order.
    farmdb::ReportLines(kind, rows, [&lines](const farmdb::ReportLine& l) { lines.push_back(l); });
    return lines;
  }

  // dir_ is declared before database_, so members are destroyed in reverse order: the fixture's
  // reference to the database is released before the temporary directory is destroyed.
  TempDir dir_;
  std::shared_ptr<db::Database> database_;
};

// This looks up a kind by its exact list text and records a test failure when no kind has that
// text.
const farmdb::ReportKind& Kind(const std::string& opText) {
  const farmdb::ReportKind* kind = farmdb::ReportKindOf(opText);
  EXPECT_NE(kind, nullptr) << opText;
  return *kind;
}

// Each kind prints its title, its header and one line per row: the row's columns in the
// kind's order, each followed by its run of blanks. The texts are the system's own, letter for
// letter.
struct LinesCase {
  // The list text passed to ReportKindOf to pick the kind.
  const char* opText;
  // SQL that inserts the one row the report is expected to print.
  const char* insert;
  // The expected title line.
  const char* title;
  // The expected header, as its cells joined left to right.
  const char* header;
  // The expected row line, as its cells joined in reverse.
  const char* line;
};

// Found by argument-dependent lookup, this lets gtest show a case by its title in messages instead
// of dumping the struct's bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.title; }

// The kinds in the order of the table below.
std::string KindName(const ::testing::TestParamInfo<LinesCase>& kind) {
  // These names are matched to the cases by index, so they must keep the order and count of the
  // Values list below: six names for six cases.
  static const char* const names[] = {"Irrigation", "Fertilization",      "Caring",
                                      "Protection", "DiagnosisTreatment", "Harvest"};
  return names[kind.index];
}

class ReportKindLinesTest : public ReportLinesTest,
                            public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ReportKindLinesTest, PrintsTitleHeaderAndTheRowsColumnsInOrderEachWithItsBlanks) {
  const LinesCase& c = GetParam();
  const farmdb::ReportKind& kind = Kind(c.opText);
  database_->Execute(c.insert);
  // The query uses the kind's own table name, so each case reads back only the row its insert just
  // added.
  EXPECT_EQ(Lines(kind, "select * from " + kind.table),
            (std::vector<std::string>{c.title, c.header, c.line}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportKindLinesTest,
    ::testing::Values(
        LinesCase{
            "رى",
            "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, date1, "
            "water_qty, remark1) values (1, 1, 1, 1, 'مهندس', 'م3', '01/03/2024', 12.5, 'ملاحظة')",
            "تقرير عن عمليات الرى",
            "ملاحظة              نصيحة            وحدة                كميه المياه            "
            "التاريخ",
            "01/03/2024            12.5            م3            مهندس            ملاحظة           "
            " "},
        LinesCase{"تسميد",
                  "insert into fertilization_op_table (gid, did, fid, foid, fertilizer_name, "
                  "advisor, unit, date, fertilizer_qty, methode_of_application, tool, remark) "
                  "values (1, 1, 1, 1, 'يوريا', 'مهندس', 'كجم', '02/03/2024', 60, 'نثر', 'يدوى', "
                  "'جيد')",
                  "تقرير عن عمليات التسميد",
                  "ملاحظة      نصيحة      الأداه          الطريقه    وحدة             كميه السماد  "
                  "      اسم السماد    التاريخ",
                  "02/03/2024    يوريا    60    كجم    نثر    يدوى    مهندس    جيد    "},
        LinesCase{"عناية",
                  "insert into caring_op_table (gid, did, fid, coid, date, op_name, material_name, "
                  "material_qty, unit, method_of_application, tool, advisor, remark) values (1, "
                  "1, 1, 1, '03/03/2024', 'عزيق', 'لا شئ', 0, 'ساعة', 'يدوى', 'فأس', 'مهندس', "
                  "'ر')",
                  "تقرير عن عمليات العناية",
                  " ملاحظة       نصيحة  الأداه                   الطريقه    وحدة               "
                  "الكميه        اسم الماده      اسم العمليه   التاريخ",
                  "03/03/2024    عزيق    لا شئ    0    ساعة    يدوى    فأس    مهندس    ر    "},
        LinesCase{"وقاية",
                  "insert into protection_op_table (gid, did, fid, poid, date, disorder, "
                  "material_name, material_qty, unit, method_of_application, tool, advisor, "
                  "remark) values (1, 1, 1, 1, '04/03/2024', 'من', 'مبيد', 33.6, 'لتر', 'رش', "
                  "'موتور', 'مهندس', 'ر')",
                  "تقرير عن عمليات الوقاية",
                  " ملاحظة      نصيحة   الأداه                   الطريقه    وحدة               "
                  "الكميه        اسم الماده        المرض    التاريخ",
                  "04/03/2024    من    مبيد    33.6    لتر    رش    موتور    مهندس    ر    "},
        LinesCase{"تشخيص و علاج",
                  "insert into diagnosis_treatment_op_table (gid, did, fid, toid, date, disorder, "
                  "material_name, material_qty, unit, method_of_application, tool, advisor, "
                  "remark) values (1, 1, 1, 1, '05/03/2024', 'ذبول', 'دواء', 2, 'كجم', 'رش', "
                  "'موتور', 'مهندس', 'ر')",
                  "تقرير عن عمليات التشخيص و علاج",
                  " ملاحظة  نصيحة   الأداه    الطريقه    وحدة    الكميه        اسم الماده   المرض "
                  "    التاريخ",
                  "05/03/2024    ذبول    دواء    2    كجم    رش    موتور    مهندس    ر    "},
        LinesCase{"حصاد",
                  "insert into harvest_op_table (gid, did, fid, hoid, date, rank, qty, unit, "
                  "method_of_application, tool, advisor, remark) values (1, 1, 1, 1, "
                  "'06/03/2024', 'أولى', 1500, 'كجم', 'يدوى', 'سكين', 'مهندس', 'ر')",
                  "تقرير عن عمليات الحصاد",
                  " ملاحظة    نصيحة    الأداه                   الطريقه    وحدة      الكميه  "
                  "الدرجة  التاريخ",
                  "06/03/2024    أولى    1500    كجم    يدوى    سكين    مهندس    ر    "}),
    KindName);

// Trimmed of their blanks, the cells of a line as the paper shows them from the right.
std::vector<std::string> Shown(const farmdb::ReportLine& cells) {
  std::vector<std::string> shown;
  for (const std::string& cell : cells) {
    // A cell made only of blanks has no non-blank character, so npos is returned and the cell is
    // shown as an empty string.
    const auto first = cell.find_first_not_of(' ');
    shown.push_back(first == std::string::npos
                        ? std::string()
                        : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
  }
  return shown;
}

TEST_F(ReportLinesTest, EachHeadingCellNamesTheColumnOfTheValuesUnderIt) {
  database_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid, advisor, unit, date1, water_qty, "
      "remark1) values (1, 1, 1, 1, 'مهندس', 'م3', '01/03/2024', 12.5, 'ملاحظة')");
  auto rows = database_->OpenRecordset("select * from irrigation_op_table");
  const auto lines = Cells(Kind("رى"), rows.get());
  // Three lines means the title, the header and the one inserted row.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Shown(lines[1]),
            (std::vector<std::string>{"ملاحظة", "نصيحة", "وحدة", "كميه المياه", "التاريخ"}));
  // The row's trimmed cells follow the header's order, so each value sits at the same index as its
  // heading.
  EXPECT_EQ(Shown(lines[2]),
            (std::vector<std::string>{"ملاحظة", "مهندس", "م3", "12.5", "01/03/2024"}));

  // Every kind: a heading for each printed column, from the remark at the right to the date
  // at the left, and nothing of the header lost.
  for (const farmdb::ReportKind& kind : farmdb::ReportKinds()) {
    SCOPED_TRACE(kind.opText);
    const farmdb::ReportLine header = farmdb::HeaderCells(kind);
    // The header has one cell per entry of kind.printed.
    ASSERT_EQ(header.size(), kind.printed.size());
    std::string joined;
    for (const std::string& cell : header) joined += cell;
    // Joining the cells must give kind.header exactly, so splitting the header into cells drops
    // and adds no characters.
    EXPECT_EQ(joined, kind.header);
    EXPECT_EQ(Shown(header).front(), "ملاحظة");
    EXPECT_EQ(Shown(header).back(), "التاريخ");
  }
}

TEST_F(ReportLinesTest, OnlyAKindsExactListTextNamesIt) {
  // The match is exact: the empty text, a trailing blank, and a missing blank between words each
  // name no kind.
  EXPECT_EQ(farmdb::ReportKindOf(""), nullptr);
  EXPECT_EQ(farmdb::ReportKindOf("رى "), nullptr);
  EXPECT_EQ(farmdb::ReportKindOf("تشخيص وعلاج"), nullptr);
}

TEST_F(ReportLinesTest, EmptyValuesPrintAsNothingAndKeepTheirBlanks) {
  const farmdb::ReportKind& kind = Kind("رى");
  // Only the key columns and an empty date1 are given, so every printed column of the row is empty
  // or null.
  database_->Execute(
      "insert into irrigation_op_table (gid, did, fid, ioid, date1) values (1, 1, 1, 1, '')");
  const auto lines = Lines(kind, "select * from irrigation_op_table");
  ASSERT_EQ(lines.size(), 3u);
  // The irrigation kind prints five columns, each followed by twelve blanks. Empty values print as
  // nothing, leaving 5 × 12 = 60 blanks.
  EXPECT_EQ(lines[2], std::string(5 * 12, ' '));
}

TEST_F(ReportLinesTest, NoRowsGiveTitleAndHeaderAlone) {
  const farmdb::ReportKind& kind = Kind("حصاد");
  // An empty table gives only the title and the header, with no row lines.
  EXPECT_EQ(Lines(kind, "select * from harvest_op_table"),
            (std::vector<std::string>{kind.title, kind.header}));
  // With no recordset at all, ReportLines still emits the title and the header cells.
  const auto lines = Cells(kind, nullptr);
  ASSERT_EQ(lines.size(), 2u);
  // The title is a line of exactly one cell.
  EXPECT_EQ(lines[0], farmdb::ReportLine{kind.title});
  EXPECT_EQ(lines[1], farmdb::HeaderCells(kind));
}

TEST_F(ReportLinesTest, RowsPrintInTheOrderOfTheRecordset) {
  const farmdb::ReportKind& kind = Kind("حصاد");
  // The ids are inserted out of order (3, 1, 2) so that printing in recordset order can be told
  // apart from printing sorted by hoid.
  for (int id : {3, 1, 2}) {
    database_->Execute(
        "insert into harvest_op_table (gid, did, fid, hoid, remark) values (1, 1, "
        "1, ?, ?)",
        {std::int64_t{id}, "r" + std::to_string(id)});
  }
  const auto lines = Lines(kind, "select * from harvest_op_table");
  // Five lines means title, header and three rows.
  ASSERT_EQ(lines.size(), 5u);
  // The harvest kind prints eight columns, each followed by four blanks. Seven columns are empty
  // and the remark comes last after the reversal: 7 × 4 = 28 blanks, then "r3" and its own four
  // blanks.
  EXPECT_EQ(lines[2], std::string(7 * 4, ' ') + "r3    ");
  // The last line holds id 2, the last one inserted, not the highest hoid.
  EXPECT_EQ(lines[4], std::string(7 * 4, ' ') + "r2    ");
}

}  // namespace
