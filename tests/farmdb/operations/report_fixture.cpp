/*
 * Sets up tests of the report form: a fresh database in a temporary directory, made the working
 * directory so that relative file names resolve there, with the same seven rows in each report
 * kind's table, a fixed farm, and an empty printer list before frmRep is shown. The helpers drive
 * the kind list, the date boxes and the grid cells with the mouse and keys, with Settle after each
 * step. PrintedRemarks quits the form and reads the words of the PDF found in the temporary
 * directory. TearDown unloads the form and restores the old working directory last.
 */
#include "tests/farmdb/operations/report_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/pdf_words.h"
#include "tests/support_gui/lists.h"

namespace reptest {

namespace {

// Five rows of farm 10/100/1 with ids 1 to 5, plus one row of farm 2 and one of governorate 11
// that share id 1 and 15/03/2024. The dates lie around month ends, from 28/02 to 01/04.
void InsertOperations(db::Database& database) {
  struct Row {
    int gid, did, fid, id;
    const char* date;
  };
  const Row rows[] = {
      {10, 100, 1, 1, "28/02/2024"}, {10, 100, 1, 2, "01/03/2024"}, {10, 100, 1, 3, "15/03/2024"},
      {10, 100, 1, 4, "31/03/2024"}, {10, 100, 1, 5, "01/04/2024"}, {10, 100, 2, 1, "15/03/2024"},
      {11, 100, 1, 1, "15/03/2024"},
  };
  for (const farmdb::ReportKind& kind : farmdb::ReportKinds()) {
    // The irrigation table names its remark column remark1; the remark is "r" followed by the id,
    // so r1 is written three times until MarkOtherFarms relabels the other farms' rows.
    const std::string remark = kind.table == "irrigation_op_table" ? "remark1" : "remark";
    for (const Row& r : rows) {
      database.Execute("insert into " + kind.table + " (gid, did, fid, " + kind.idColumn + ", " +
                           kind.dateColumn + ", " + remark + ") values (?, ?, ?, ?, ?, ?)",
                       {std::int64_t{r.gid}, std::int64_t{r.did}, std::int64_t{r.fid},
                        std::int64_t{r.id}, r.date, "r" + std::to_string(r.id)});
    }
  }
}

}  // namespace

void ReportFormTest::SetUp() {
  SetUpNoWait();
  // Tests that must not wait for activation call SetUpNoWait directly.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void ReportFormTest::SetUpNoWait() {
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  // The old directory is kept for TearDown, and the database is then opened by a relative name
  // inside the temporary directory.
  oldDir_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_.path());
  farmdb::AppDb = db::Database::Open("db2_97.mdb");
  InsertOperations(*farmdb::AppDb);
  farmdb::RegisterFarmProvider({[] {
                                  return farmdb::FarmKey{10, 100, 1};
                                },
                                [] { return std::string("مزرعة الصوب"); }});
  farmdb::MsgShowing = 0;
  // No printer is installed, whatever the machine has.
  forms::Printer::SetPrinterList([] { return std::vector<forms::PrinterEntry>{}; });
  form_ = std::make_unique<farmdb::frmRep>();
  form_->ShowModeless();
  QApplication::setActiveWindow(form_.get());
}

void ReportFormTest::TearDown() {
  if (form_) {
    // Unload rather than hide, before the printer list, provider and database are cleared.
    form_->Unload();
    form_.reset();
  }
  forms::Printer::SetPrinterList(nullptr);
  farmdb::WithdrawFarmProvider();
  farmdb::AppDb.reset();
  std::filesystem::current_path(oldDir_);
}

void ReportFormTest::Exec(const std::string& sql) { farmdb::AppDb->Execute(sql); }

// Takes a whole query, not a table name, and gives -1 when it returns no row.
long long ReportFormTest::Count(const std::string& sql) {
  auto rs = farmdb::AppDb->OpenRecordset(sql);
  if (rs->Eof()) return -1;
  return static_cast<long long>(rs->Field(rs->FieldNames().at(0)).AsNumber());
}

void ReportFormTest::ChooseKind(const std::string& opText) {
  // The entry must exist before it is picked with the mouse, and the list must show it afterwards.
  const int at = form_->OpList->findText(QString::fromStdString(opText), Qt::MatchExactly);
  ASSERT_GE(at, 0) << "no kind " << opText;
  ASSERT_TRUE(guitest::PickWithMouse(form_->OpList, opText));
  Settle();
  ASSERT_EQ(form_->OpList->Text(), opText);
}

void ReportFormTest::TypeDate(forms::TextBox* box, const std::string& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, QString::fromStdString(text));
  // Tab focus to the kind list leaves the date box, so its leave handling runs.
  form_->OpList->setFocus(Qt::TabFocusReason);
  Settle();
}

void ReportFormTest::Click(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void ReportFormTest::TypeKeys(const std::string& text) {
  for (const QChar ch : QString::fromStdString(text)) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

void ReportFormTest::EditCell(forms::BoundGrid* grid, int row, int column,
                              const std::string& text) {
  QTableView* view = grid->View();
  // Clicks the centre of the cell and requires it to become current; F2 opens the editor, Ctrl+A
  // selects the editor's text so the typed keys replace it, and Return commits.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    view->visualRect(view->model()->index(row, column)).center());
  Settle();
  ASSERT_EQ(view->currentIndex(), view->model()->index(row, column));
  QTest::keyClick(view, Qt::Key_F2);
  Settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  TypeKeys(text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
}

void ReportFormTest::Settle() {
  QApplication::processEvents();
  QTest::qWait(10);
}

int ReportFormTest::GridRows(const forms::BoundGrid* grid) const {
  forms::BoundGridModel* model = grid->Model();
  while (model->canFetchMore(QModelIndex())) model->fetchMore(QModelIndex());
  const int line = model->NewRowLine();
  return line >= 0 ? line : model->rowCount();
}

std::string ReportFormTest::Cell(const forms::BoundGrid* grid, int row,
                                 const std::string& column) const {
  forms::BoundGridModel* model = grid->Model();
  const auto& columns = model->Columns();
  // The column is found by its dataField; an unknown name records a failure and gives "".
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].dataField == column) {
      return model->index(row, static_cast<int>(c)).data().toString().toStdString();
    }
  }
  ADD_FAILURE() << "no column " << column;
  return {};
}

void ReportFormTest::MarkOtherFarms(const std::string& table) {
  const std::string remark = table == "irrigation_op_table" ? "remark1" : "remark";
  // Farm 2's rows become n2 and governorate 11's become g11, so r1 to r5 are left to farm 1 alone.
  Exec("update " + table + " set " + remark + " = 'n2' where gid = 10 and did = 100 and fid = 2");
  Exec("update " + table + " set " + remark + " = 'g11' where gid = 11");
}

std::vector<std::string> ReportFormTest::PrintedRemarks() {
  // Quit is clicked first; the words are then read from the PDF in the temporary directory.
  Click(form_->Quit);
  const std::vector<std::string> remarks{"r1", "r2", "r3", "r4", "r5", "n2", "g11"};
  std::vector<std::string> printed;
  for (const pdftest::Word& word : pdftest::Words(dir_.File("تقرير العمليات.pdf"))) {
    for (const std::string& remark : remarks) {
      // Known remarks are kept in the order their words appear, repeats included, and every other
      // word is ignored.
      if (word.text == remark) printed.push_back(remark);
    }
  }
  return printed;
}

}  // namespace reptest
