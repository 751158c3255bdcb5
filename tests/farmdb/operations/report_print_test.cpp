// The report's printer: which printer it takes, where its pages go without one, and a file
// that cannot be made.
#include <QDir>

#include "tests/farmdb/operations/report_fixture.h"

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
  form_->ReportPrinter().SetPdfFile(dir_.File("no such folder/report.pdf"));
  ChooseKind("حصاد");
  Click(form_->Print1);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_NE(dialogs_.Shown()[0].text.find("no such folder/report.pdf"), std::string::npos);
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

}  // namespace
}  // namespace reptest
