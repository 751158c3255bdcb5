// The operations report form driven as a user drives it: the kind list, the dates, search,
// the grids and printing.
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support_gui/ink.h"
#include "tests/support_gui/visual_order.h"

namespace reptest {
namespace {

// The six grids in the order the search test pairs them with farmdb::OperationKinds(): grid g is
// the one shown for kind g, so this order must follow that list.
std::array<forms::BoundGrid*, 6> Grids(farmdb::frmRep& form) {
  return {form.DBGridIrr,    form.DBGridFer,    form.DBGridCare,
          form.DBGridProtec, form.DBGridDiaTre, form.DBGridHarv};
}

TEST_F(ReportFormTest, OpensWithNothingChosenAndEveryGridHidden) {
  EXPECT_EQ(form_->windowTitle().toStdString(), "تقارير");
  EXPECT_EQ(form_->OpList->Text(), "");
  EXPECT_EQ(form_->OpList->count(), 6);
  EXPECT_FALSE(form_->OpList->isEditable());
  for (forms::BoundGrid* grid : Grids(*form_)) {
    EXPECT_FALSE(grid->isVisible()) << grid->objectName().toStdString();
    EXPECT_TRUE(grid->AllowUpdate());
    EXPECT_TRUE(grid->AllowAddNew());
    EXPECT_FALSE(grid->AllowDelete());
  }
  // No kind is chosen yet, so the irrigation grid is bound to the query below, whose did and fid
  // of -1 match none of the fixture's rows.
  EXPECT_EQ(GridRows(form_->DBGridIrr), 0);
  EXPECT_EQ(form_->ReportSqlText(),
            "select * from irrigation_op_table where gid = 10 and did = -1 and fid = -1");
}

// With the range 01/03/2024 to 31/03/2024, inclusive at both ends, the chosen farm's rows dated
// 01/03, 15/03 and 31/03 (ids 2, 3 and 4) match. The rows dated 28/02 and 01/04, and the other
// farms' rows dated 15/03, do not match.
TEST_F(ReportFormTest, SearchListsTheFarmsRowsFromTheFirstToTheLastDateOfEveryKind) {
  for (std::size_t i = 0; i < farmdb::OperationKinds().size(); ++i) {
    const farmdb::OperationKind& kind = farmdb::OperationKinds()[i];
    SCOPED_TRACE(kind.report.opText);
    ChooseKind(kind.report.opText);
    TypeDate(form_->Date1, "01/03/2024");
    TypeDate(form_->Date2, "31/03/2024");
    Click(form_->Search1);

    const auto grids = Grids(*form_);
    // Only the grid of the chosen kind shows; the other five stay hidden.
    for (std::size_t g = 0; g < grids.size(); ++g) EXPECT_EQ(grids[g]->isVisible(), g == i);
    forms::BoundGrid* grid = grids[i];
    ASSERT_EQ(GridRows(grid), 3);
    // The irrigation table names its remark column remark1, and every other table names it remark.
    const std::string remark = kind.table == "irrigation_op_table" ? "remark1" : "remark";
    EXPECT_EQ(Cell(grid, 0, remark), "r2");
    EXPECT_EQ(Cell(grid, 1, remark), "r3");
    EXPECT_EQ(Cell(grid, 2, remark), "r4");
    // Dates show in the long date form.
    EXPECT_EQ(Cell(grid, 0, kind.dateColumn), "01 مارس، 2024");
    EXPECT_EQ(Cell(grid, 2, kind.dateColumn), "31 مارس، 2024");
    // The date column, the last, shows whole at the grid's design size; the user scrolls for
    // the columns that do not fit.
    QTableView* view = grid->View();
    // The date column is taken as the model's last column, as the irrigation and shared column
    // lists place it.
    const int date = view->model()->columnCount() - 1;
    const QRect cell = view->visualRect(view->model()->index(0, date));
    // The whole cell rectangle must lie inside the viewport; a cell that is only partly scrolled
    // into view fails.
    EXPECT_TRUE(view->viewport()->rect().contains(cell))
        << "date cell at " << cell.x() << " of a view " << view->viewport()->width() << " wide";
  }
}

TEST_F(ReportFormTest, WhatIsTypedInADateBoxStandsAgainstItsRightEdgeInEitherScript) {
  for (forms::TextBox* box : {form_->Date1, form_->Date2}) {
    for (const char* typed : {"01/03/2024", "أمس"}) {
      SCOPED_TRACE(typed);
      QTest::mouseClick(box, Qt::LeftButton);
      // Whatever an earlier pass typed is selected and deleted first, so each pass draws only its
      // own text.
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
      TypeKeys(typed);
      Settle();
      const guitest::Ink ink = guitest::InkOf(box);
      ASSERT_GE(ink.right, 0) << "no text drawn";
      // The rightmost drawn pixel must lie within 10 pixels of the box's width, for the Latin date
      // and for the Arabic word alike.
      EXPECT_GE(ink.right, box->width() - 10) << box->objectName().toStdString();
    }
  }
}

TEST_F(ReportFormTest, DatesTypedInAnotherFormAreReadAsDates) {
  ChooseKind("حصاد");
  // Year-first input, with slashes or with dashes and without leading zeros, is rewritten as
  // dd/mm/yyyy when the user leaves the box.
  TypeDate(form_->Date1, "2024/03/15");
  EXPECT_EQ(form_->Date1->Text(), "15/03/2024");
  TypeDate(form_->Date2, "2024-3-15");
  EXPECT_EQ(form_->Date2->Text(), "15/03/2024");
  Click(form_->Search1);
  // A one-day range of 15/03 gives only r3; the 15/03 rows of farms 10/100/2 and 11/100/1 stay
  // out.
  ASSERT_EQ(GridRows(form_->DBGridHarv), 1);
  EXPECT_EQ(Cell(form_->DBGridHarv, 0, "remark"), "r3");
}

TEST_F(ReportFormTest, ADateBoxThatHoldsNoDateIsRefusedAndNothingIsSearched) {
  ChooseKind("حصاد");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  ASSERT_EQ(GridRows(form_->DBGridHarv), 3);
  // This query is kept so that each refused search below can be shown to leave the report's query
  // and its three rows untouched.
  const std::string before = form_->ReportSqlText();

  const std::vector<std::pair<std::string, std::string>> bad = {
      {"01/03/2024", "31/02/2024"}, {"", "31/03/2024"}, {"x'; drop table harvest_op_table", ""}};
  for (const auto& [from, to] : bad) {
    SCOPED_TRACE(from + " .. " + to);
    dialogs_.Clear();
    TypeDate(form_->Date1, from);
    TypeDate(form_->Date2, to);
    Click(form_->Search1);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, "التاريخ غير صحيح");
    EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
    EXPECT_EQ(form_->ReportSqlText(), before);
    EXPECT_EQ(GridRows(form_->DBGridHarv), 3);
  }
  // Seven rows means the chosen farm's five plus one row for each of the two other farms, so no
  // bad input removed anything.
  EXPECT_EQ(Count("select count(*) from harvest_op_table"), 7);
}

TEST_F(ReportFormTest, NoKindChosenSearchAndPrintDoNothing) {
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  Click(form_->Print1);
  for (forms::BoundGrid* grid : Grids(*form_)) EXPECT_FALSE(grid->isVisible());
  // With no kind chosen, Print does not even open the printer's document.
  EXPECT_FALSE(form_->ReportPrinter().DocumentOpen());
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// Right after opening, the irrigation source holds no row: the title and header alone.
TEST_F(ReportFormTest, IrrigationPrintedRightAfterOpeningIsTitleAndHeaderAlone) {
  ASSERT_TRUE(pdftest::HavePdfToText()) << "pdftotext (poppler-utils, scripts/setup) is needed";
  MarkOtherFarms("irrigation_op_table");
  ChooseKind("رى");
  Click(form_->Print1);
  // Two lines are printed: the title and the header.
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2);
  // Any other farm's row that reached the page would be read here as n2 or g11.
  EXPECT_EQ(PrintedRemarks(), std::vector<std::string>{});
}

// Before any search the harvest source holds the whole table, every farm's rows; a search
// narrows it to the chosen farm's rows between the two dates, and a second print goes on in
// the same document.
TEST_F(ReportFormTest, HarvestPrintedBeforeAnySearchHoldsTheRowsOfEveryFarm) {
  ASSERT_TRUE(pdftest::HavePdfToText()) << "pdftotext (poppler-utils, scripts/setup) is needed";
  MarkOtherFarms("harvest_op_table");
  ChooseKind("حصاد");
  Click(form_->Print1);
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  Click(form_->Print1);
  // PrintedRemarks closes the form once, so both prints land in one PDF. The first print holds all
  // seven rows in table order, and the second only the three March rows.
  EXPECT_EQ(PrintedRemarks(), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", "n2", "g11",
                                                        "r2", "r3", "r4"}));
}

TEST_F(ReportFormTest, ClosingTheFormHandsThePagesOverAndSaysWhereTheFileIs) {
  ChooseKind("حصاد");
  Click(form_->Print1);
  Click(form_->Quit);
  EXPECT_FALSE(form_->isVisible());
  // The PDF is written into the test's temporary folder under this fixed name.
  const std::string pdf = dir_.File("تقرير العمليات.pdf");
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  // The path is isolated left to right after the Arabic sentence, and reads so: its folders
  // and its name in their order.
  const std::string shown = dialogs_.Shown()[0].text;
  // The sentence is followed by U+2066 (left-to-right isolate) and the text must end with U+2069
  // (pop directional isolate), so the path keeps its left-to-right order inside the Arabic line.
  EXPECT_EQ(shown.rfind("لا توجد طابعة مثبتة، فحفظ التقرير في الملف: \u2066", 0), 0u) << shown;
  EXPECT_TRUE(shown.ends_with("\u2069")) << shown;
  EXPECT_EQ(guitest::PathPartsFromTheLeft(shown, pdf), guitest::PathParts(pdf));
  EXPECT_EQ(dialogs_.Shown()[0].description, shown);
  EXPECT_EQ(dialogs_.Shown()[0].pictureNames, std::vector<std::string>{"معلومة"});
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the file's leading "%PDF-" signature is checked.
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

TEST_F(ReportFormTest, ClosingWithNothingPrintedSaysNothing) {
  Click(form_->Quit);
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir_.File("تقرير العمليات.pdf"))));
}

TEST_F(ReportFormTest, ACellChangedInTheGridIsStoredInItsRow) {
  ChooseKind("رى");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  // Row 1 of the search is ioid 3. Column 3 is water_qty in the irrigation order remark1, advisor,
  // unit, water_qty, date1.
  EditCell(form_->DBGridIrr, 1, 3, "42.5");  // water_qty of the second row
  // Count returns long long, so the stored 42.5 is checked here as 42; the grid cell keeps the
  // full text.
  EXPECT_EQ(Count("select water_qty from irrigation_op_table where gid = 10 and did = 100 and "
                  "fid = 1 and ioid = 3"),
            42);
  EXPECT_EQ(Cell(form_->DBGridIrr, 1, "water_qty"), "42.5");
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(ReportFormTest, ARefusedCellIsToldAndTheRowStaysAsItWas) {
  ChooseKind("رى");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  // The value is set after the search, so the check below sees this 7 and not the seeded value.
  Exec("update irrigation_op_table set water_qty = 7 where ioid = 3 and fid = 1 and gid = 10");
  // Text that is not a number is put into the numeric quantity column.
  EditCell(form_->DBGridIrr, 1, 3, "كثير");
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("تعذر تنفيذ العملية على قاعدة البيانات"),
            std::string::npos);
  EXPECT_EQ(Count("select water_qty from irrigation_op_table where gid = 10 and did = 100 and "
                  "fid = 1 and ioid = 3"),
            7);
}

TEST_F(ReportFormTest, ARowAddedInTheGridBelongsToTheChosenFarmWithItsNextId) {
  ChooseKind("حصاد");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  QTableView* view = form_->DBGridHarv->View();
  const int line = form_->DBGridHarv->Model()->NewRowLine();
  ASSERT_EQ(line, 3);
  EXPECT_EQ(view->model()->headerData(line, Qt::Vertical).toString().toStdString(), "*");
  // Column 0 of the harvest grid is the remark.
  EditCell(form_->DBGridHarv, line, 0, "جديد");  // the remark
  EXPECT_TRUE(dialogs_.Shown().empty());
  // The new row takes the chosen farm's largest hoid, 5, plus one.
  EXPECT_EQ(Count("select hoid from harvest_op_table where remark = 'جديد' and gid = 10 and "
                  "did = 100 and fid = 1"),
            6);
  EXPECT_EQ(Count("select count(*) from harvest_op_table"), 8);
  // After the insert the grid shows four rows, so the empty line moves down to 4.
  EXPECT_EQ(form_->DBGridHarv->Model()->NewRowLine(), 4);
}

TEST_F(ReportFormTest, ARowAddedWhenNoIdIsLeftIsRefusedAndNothingIsStored) {
  // The chosen farm's largest hoid becomes 32767. That row is dated 01/04 and stays outside the
  // search, but the next id would still be 32768.
  Exec(
      "update harvest_op_table set hoid = 32767 where gid = 10 and did = 100 and fid = 1 and "
      "hoid = 5");
  ChooseKind("حصاد");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  const int line = form_->DBGridHarv->Model()->NewRowLine();
  ASSERT_EQ(line, 3);
  EditCell(form_->DBGridHarv, line, 0, "جديد");
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text,
            "لا يمكن تسجيل عملية اخرى لهذه المزرعة: بلغ رقم العملية الحد الاقصى 32767");
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
  EXPECT_EQ(Count("select count(*) from harvest_op_table"), 7);
  EXPECT_EQ(Count("select count(*) from harvest_op_table where remark = 'جديد'"), 0);
  // The empty line stays at 3 and the grid keeps its three rows, because nothing was added.
  EXPECT_EQ(form_->DBGridHarv->Model()->NewRowLine(), 3);
  EXPECT_EQ(GridRows(form_->DBGridHarv), 3);
}

}  // namespace
}  // namespace reptest
