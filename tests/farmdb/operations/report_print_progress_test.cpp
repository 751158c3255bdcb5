// A long print shows its progress in the toolkit's progress dialog: the walk through the rows
// (with a Cancel button that leaves nothing of the print in the report) and the drawing of the
// pages when the form closes (which cannot be cancelled). The print goes on, every row once and
// in order, while the dialog is drawn and its events are handled.
#include <sqlite3.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/forms/progress.h"
#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support/other_program.h"
#include "tests/support/pdf_words.h"
#include "tests/support_gui/farm_forms.h"

namespace reptest {
namespace {

// Enough rows for the dialog to be looked at many times during the walk and the drawing.
constexpr int kRows = 1500;

// What the user sees of the progress dialog while it is up, looked at each time the dialog
// handles its events.
struct SeenDialog {
  std::string title;
  std::string caption;
  std::vector<std::string> buttons;
  bool rightToLeft = false;
  bool knownTotal = false;  // a bar that fills, rather than one that only moves
};

class ProgressWatch {
 public:
  explicit ProgressWatch(QWidget* owner) : owner_(owner) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
    // The program pauses its reads whenever an event loop is about to wait for the user.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &timer_, [this] {
                       if (Dialog() != nullptr) ++waitsWhileUp_;
                     });
  }

  // Called at each look while the dialog is up.
  std::function<void(QProgressDialog&)> onLook;

  const std::vector<SeenDialog>& Seen() const { return seen_; }
  int WaitsWhileUp() const { return waitsWhileUp_; }
  void Clear() { seen_.clear(); }

 private:
  QProgressDialog* Dialog() const {
    auto* dialog = owner_->findChild<QProgressDialog*>(QStringLiteral("Progress"));
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  }
  void Look() {
    QProgressDialog* dialog = Dialog();
    if (dialog == nullptr) return;
    SeenDialog seen{dialog->windowTitle().toStdString(),
                    dialog->labelText().toStdString(),
                    {},
                    dialog->layoutDirection() == Qt::RightToLeft,
                    dialog->maximum() > 0};
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->isVisible()) seen.buttons.push_back(button->text().toStdString());
    }
    seen_.push_back(seen);
    if (onLook) onLook(*dialog);
  }

  QWidget* owner_;
  QTimer timer_;
  std::vector<SeenDialog> seen_;
  int waitsWhileUp_ = 0;
};

class ReportProgressTest : public ReportFormTest {
 protected:
  void SetUp() override {
    ReportFormTest::SetUp();
    forms::Progress::SetShowAfter(0);
    dialogs_.LetBe("Progress");
    // The farm's rows among another farm's of the same directorate, ids and dates.
    db::Transaction rows(*farmdb::AppDb);
    for (int id = 100; id < 100 + kRows; ++id) {
      for (const int fid : {1, 2}) {
        Exec(
            "insert into irrigation_op_table (gid, did, fid, ioid, date1, remark1) values "
            "(10, 100, " +
            std::to_string(fid) + ", " + std::to_string(id) + ", '10/03/2024', '" +
            (fid == 1 ? "p" : "q") + std::to_string(id) + "')");
      }
    }
    rows.Commit();
  }
  void TearDown() override {
    forms::Progress::SetShowAfter(showAfter_);
    ReportFormTest::TearDown();
  }

  void SearchIrrigation() {
    ChooseKind("رى");
    TypeDate(form_->Date1, "01/03/2024");
    TypeDate(form_->Date2, "31/03/2024");
    Click(form_->Search1);
  }

  // The printed words of the report's PDF that begin with the letter, in printed order.
  std::vector<std::string> Printed(char letter) {
    std::vector<std::string> words;
    for (const pdftest::Word& word : pdftest::Words(dir_.File("تقرير العمليات.pdf"))) {
      if (!word.text.empty() && word.text[0] == letter) words.push_back(word.text);
    }
    return words;
  }

  static std::vector<std::string> FarmRemarks() {
    std::vector<std::string> remarks;
    for (int id = 100; id < 100 + kRows; ++id) remarks.push_back("p" + std::to_string(id));
    return remarks;
  }

  const int showAfter_ = forms::Progress::ShowAfter();
};

TEST_F(ReportProgressTest, ALongPrintShowsItsProgressAndPrintsEveryRowOnceInOrder) {
  SearchIrrigation();
  guitest::WaitForUser();
  ProgressWatch watch(form_.get());
  // Were the program to wait while the dialog is up, its reads would be paused: the print
  // goes on right after such a pause too.
  watch.onLook = [](QProgressDialog&) { db::Database::PauseAllReads(); };
  Click(form_->Print1);

  ASSERT_FALSE(watch.Seen().empty()) << "the dialog never showed";
  for (const SeenDialog& seen : watch.Seen()) {
    EXPECT_EQ(seen.caption, "جاري طباعة التقرير");
    EXPECT_EQ(seen.title, "جاري طباعة التقرير");
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"إلغاء"});
    EXPECT_TRUE(seen.rightToLeft);
  }
  EXPECT_EQ(watch.WaitsWhileUp(), 0) << "the dialog waited for the user during the print";
  EXPECT_EQ(form_->findChild<QProgressDialog*>(QStringLiteral("Progress")), nullptr)
      << "the dialog outlived the print";
  // Title, header, the fixture's three rows in the range and the farm's added rows.
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2 + 3 + kRows);
  EXPECT_TRUE(dialogs_.Shown().empty());

  // The pages are drawn when the form closes: a bar that fills, and no way to stop it.
  watch.Clear();
  bool escaped = false;
  watch.onLook = [&escaped](QProgressDialog& dialog) {
    if (escaped) return;
    escaped = true;
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
  Click(form_->Quit);
  ASSERT_TRUE(escaped) << "the drawing showed no dialog";
  ASSERT_GE(watch.Seen().size(), 2u) << "Escape closed the dialog";
  for (const SeenDialog& seen : watch.Seen()) {
    EXPECT_EQ(seen.caption, "جاري طباعة التقرير");
    EXPECT_TRUE(seen.buttons.empty());
    EXPECT_TRUE(seen.knownTotal);
    EXPECT_TRUE(seen.rightToLeft);
  }
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_EQ(Printed('p'), FarmRemarks());
  EXPECT_TRUE(Printed('q').empty()) << "another farm's rows were printed";
}

TEST_F(ReportProgressTest, AGridReadWhileThePrintGoesOnNeitherSkipsNorRepeatsARow) {
  SearchIrrigation();
  // The user pages down the grid far enough that its first rows are no longer held.
  auto* view = form_->DBGridIrr->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 1)).center());
  for (int i = 0; i < 200 && view->model()->rowCount() < 900; ++i) {
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  ASSERT_GE(view->model()->rowCount(), 900);
  guitest::WaitForUser();

  ProgressWatch watch(form_.get());
  // While the dialog is up, a screen reader reads the grid's first rows (the grid shares the
  // print's rows).
  std::vector<std::string> heard;
  watch.onLook = [view, &heard](QProgressDialog&) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    for (const int row : {40, 100, 200}) {
      QAccessibleInterface* cell = table->tableInterface()->cellAt(row, 0);
      ASSERT_NE(cell, nullptr);
      heard.push_back(cell->text(QAccessible::Name).toStdString());
    }
  };
  Click(form_->Print1);
  ASSERT_FALSE(heard.empty()) << "the dialog never showed";
  watch.onLook = nullptr;
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), 2 + 3 + kRows);
  // Once the print is over, the grid reads those rows when asked.
  QAccessibleInterface* later =
      QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(40, 0);
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->text(QAccessible::Name).isEmpty());

  dialogs_.Clear();
  Click(form_->Quit);
  EXPECT_EQ(Printed('p'), FarmRemarks());
  EXPECT_TRUE(Printed('q').empty()) << "another farm's rows were printed";
}

TEST_F(ReportProgressTest, ACancelledPrintLeavesNothingOfItAndSaysSo) {
  // A print before it stays: the harvest table's rows, too few to show the dialog.
  ChooseKind("حصاد");
  Click(form_->Print1);
  const long before = form_->ReportPrinter().LinesPrinted();
  ASSERT_EQ(before, 2 + 7);

  SearchIrrigation();
  guitest::WaitForUser();
  ProgressWatch watch(form_.get());
  int looks = 0;
  watch.onLook = [&looks](QProgressDialog& dialog) {
    // The user lets it run a little, then presses Cancel.
    if (++looks != 3) return;
    auto* cancel = dialog.findChild<QAbstractButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  };
  Click(form_->Print1);

  ASSERT_GE(looks, 3) << "the print ended before the user could cancel it";
  EXPECT_EQ(form_->ReportPrinter().LinesPrinted(), before);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[0].text, "ألغيت الطباعة، فلم يطبع شيء");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "information");
  // The read of the print is over: the connection is back in autocommit, and another program
  // can write once the program waits.
  EXPECT_NE(sqlite3_get_autocommit(farmdb::AppDb->handle()), 0);
  guitest::WaitForUser();
  OtherProgram other(dir_.File("db2_97.mdb"));
  EXPECT_EQ(other.Write("update irrigation_op_table set remark1 = 'x' where ioid = 1"), SQLITE_OK);

  // The report handed over holds the harvest rows alone.
  dialogs_.Clear();
  Click(form_->Quit);
  EXPECT_EQ(Printed('r'), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", "r1", "r1"}));
  EXPECT_TRUE(Printed('p').empty());
}

}  // namespace
}  // namespace reptest
