// The report's printer: which printer it takes, where its pages go without one, and a file
// that cannot be made.
#include <QDir>

#include <tuple>

#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support_gui/visual_order.h"
#include "tests/support/pdf_words.h"

namespace reptest {
namespace {

TEST(ReportPrinterChoice, TheFirstDefaultPrinterOfTheListIsTaken) {
  using forms::PrinterEntry;
  struct Case {
    std::vector<PrinterEntry> printers;
    const char* chosen;  // nullptr: the current printer stays
  };
  const Case cases[] = {
      {{}, nullptr},
      {{{"a", false}, {"b", false}}, nullptr},
      {{{"a", false}, {"b", true}, {"c", true}}, "b"},
      {{{"a", true}}, "a"},
  };
  for (const Case& c : cases) {
    const PrinterEntry* chosen = farmdb::ChooseReportPrinter(c.printers);
    if (c.chosen == nullptr) {
      EXPECT_EQ(chosen, nullptr);
    } else {
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->name, c.chosen);
    }
  }
}

TEST(ReportPdfPath, LiesBesideTheDatabase) {
  EXPECT_EQ(farmdb::ReportPdfPath("/data/farms/db2_97.mdb"), "/data/farms/تقرير العمليات.pdf");
  EXPECT_EQ(farmdb::ReportPdfPath("db2_97.mdb"),
            QDir::current().filePath("تقرير العمليات.pdf").toStdString());
}

TEST_F(ReportFormTest, AFileThatCannotBeMadeIsToldAndNothingIsPrinted) {
  form_->ReportPrinter().SetPdfFile(dir_.File("مجلد غير موجود/التقرير.pdf"));
  ChooseKind("حصاد");
  Click(form_->Print1);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  // The path reads left to right inside the Arabic message, its folder before its file.
  const std::string path = dir_.File("مجلد غير موجود/التقرير.pdf");
  EXPECT_EQ(guitest::PathPartsFromTheLeft(dialogs_.Shown()[0].text, path),
            guitest::PathParts(path));
  EXPECT_FALSE(form_->ReportPrinter().DocumentOpen());
  dialogs_.Clear();
  Click(form_->Quit);
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(ReportFormTest, PrintTakesTheSystemsDefaultPrinter) {
  forms::Printer::SetPrinterList([] {
    return std::vector<forms::PrinterEntry>{{"Hall", false}, {"Office", true}};
  });
  ChooseKind("رى");
  EXPECT_EQ(form_->ReportPrinter().Current(), "");
  Click(form_->Print1);
  EXPECT_EQ(form_->ReportPrinter().Current(), "Office");
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2);
  form_->ReportPrinter().KillDoc();  // no such printer here to hand the page to
}

// On the rendered page each heading stands over its column's values: the right edge of every
// heading is the right edge of the value under it, the remark at the right, the date at the
// left.
TEST_F(ReportFormTest, OnThePrintedPageEveryHeadingStandsOverItsColumnsValues) {
  ASSERT_TRUE(pdftest::HavePdfToText()) << "pdftotext (poppler-utils, scripts/setup) is needed";
  Exec("insert into irrigation_op_table (gid, did, fid, ioid, date1, water_qty, unit, advisor, "
       "remark1) values (10, 100, 1, 9, '10/03/2024', 12.5, 'م3', 'مهندس', 'جيد')");
  Exec("insert into caring_op_table (gid, did, fid, coid, date, op_name, material_name, "
       "material_qty, unit, method_of_application, tool, advisor, remark) values (10, 100, 1, "
       "9, '10/03/2024', 'عزيق', 'سماد', 40, 'كجم', 'يدوى', 'فأس', 'مهندس', 'جيد')");
  for (const char* kind : {"رى", "عناية"}) {
    ChooseKind(kind);
    TypeDate(form_->Date1, "10/03/2024");
    TypeDate(form_->Date2, "10/03/2024");
    Click(form_->Search1);
    Click(form_->Print1);
  }
  Click(form_->Quit);

  // Cells are told apart by gaps wider than 9 points: the columns stand four blanks (some 11
  // points) apart, while a word's letters may stand 7 points apart where a lam-alef, which
  // pdftotext does not read, joins them.
  const auto lines =
      pdftest::Lines(pdftest::Words(dir_.File("تقرير العمليات.pdf")), 1, 9.0);
  // The title, the header and the row of each kind.
  ASSERT_EQ(lines.size(), 6u);
  for (const auto& [header, columns, date, quantity] :
       {std::tuple{1, 5u, 4u, 3u}, std::tuple{4, 9u, 8u, 5u}}) {
    SCOPED_TRACE(header == 1 ? "irrigation" : "caring");
    const auto& headings = lines[static_cast<std::size_t>(header)];
    const auto& values = lines[static_cast<std::size_t>(header) + 1];
    ASSERT_EQ(headings.size(), columns);
    ASSERT_EQ(values.size(), columns);
    for (std::size_t c = 0; c < columns; ++c) {
      EXPECT_NEAR(headings[c].xMax, values[c].xMax, 0.5) << "column " << c << " from the right";
      if (c > 0) {
        EXPECT_LT(headings[c].xMax, headings[c - 1].xMin);
      }
    }
    EXPECT_EQ(values[date].text, "10/03/2024 ");
    EXPECT_EQ(values[quantity].text, header == 1 ? "12.5 " : "40 ");
  }
}

}  // namespace
}  // namespace reptest
