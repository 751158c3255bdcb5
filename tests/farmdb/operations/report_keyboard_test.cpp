// The report's grids from the keyboard: Tab from the control before a grid enters it, Tab and
// Shift+Tab leave it for the form's next and previous control from any cell, the arrows move
// between its cells, and a cell being edited keeps what was typed when Tab leaves the grid.
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <ostream>
#include <string>

#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support_gui/farm_forms.h"

namespace reptest {
namespace {

using farmdb::frmRep;

struct KindGrid {
  const char* name;
  const char* opText;
  forms::BoundGrid* frmRep::*grid;
};

void PrintTo(const KindGrid& c, std::ostream* os) { *os << c.name; }

std::string NameOf(const QWidget* widget) {
  if (widget == nullptr) return "nothing";
  const std::string name = widget->objectName().toStdString();
  return name.empty() ? widget->metaObject()->className() : name;
}

class ReportKeyboardTest : public ReportFormTest {
 protected:
  // The user chooses the kind and searches March 2024: the chosen farm's three rows of March
  // show, with the empty line for a new row below them.
  forms::BoundGrid* Search(const char* opText, forms::BoundGrid* frmRep::*grid) {
    ChooseKind(opText);
    TypeDate(form_->Date1, "01/03/2024");
    TypeDate(form_->Date2, "31/03/2024");
    Click(form_->Search1);
    return form_.get()->*grid;
  }
  // A key pressed on the widget that has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
    Settle();
  }
  // The user reaches the grid from Search1 with Tab, past Print1 and Quit.
  void TabIntoGrid(forms::BoundGrid* grid) {
    form_->Search1->setFocus(Qt::MouseFocusReason);
    for (QWidget* next : {static_cast<QWidget*>(form_->Print1), static_cast<QWidget*>(form_->Quit),
                          static_cast<QWidget*>(grid->View())}) {
      Press(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), next) << NameOf(QApplication::focusWidget());
    }
  }
  static QModelIndex Current(const forms::BoundGrid* grid) { return grid->View()->currentIndex(); }
  static QModelIndex At(const forms::BoundGrid* grid, int row, int column) {
    return grid->Model()->index(row, column);
  }
};

class ReportGridKeysTest : public ReportKeyboardTest,
                           public ::testing::WithParamInterface<KindGrid> {};

TEST_P(ReportGridKeysTest, TabAndShiftTabLeaveTheGridFromItsFirstAndLastCell) {
  forms::BoundGrid* grid = Search(GetParam().opText, GetParam().grid);
  ASSERT_TRUE(grid->isVisible());
  ASSERT_NO_FATAL_FAILURE(TabIntoGrid(grid));
  const int lastRow = grid->Model()->rowCount() - 1;  // the line for a new row
  const int lastColumn = grid->Model()->columnCount() - 1;

  struct Way {
    const char* name;
    Qt::Key cellKey;  // with Ctrl: to the grid's first or last cell
    int row, column;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* reached;
  };
  const Way ways[] = {
      {"Tab from the first cell", Qt::Key_Home, 0, 0, Qt::Key_Tab, Qt::NoModifier, form_->Date1},
      {"Shift+Tab from the last cell", Qt::Key_End, lastRow, lastColumn, Qt::Key_Backtab,
       Qt::ShiftModifier, form_->Quit},
      {"Tab from the last cell", Qt::Key_End, lastRow, lastColumn, Qt::Key_Tab, Qt::NoModifier,
       form_->Date1},
      {"Shift+Tab from the first cell", Qt::Key_Home, 0, 0, Qt::Key_Backtab, Qt::ShiftModifier,
       form_->Quit},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Back into the grid from where the last way left the focus: Shift+Tab from the form's
    // first box, Tab from Quit.
    if (QApplication::focusWidget() != grid->View()) {
      const bool fromQuit = QApplication::focusWidget() == form_->Quit;
      Press(fromQuit ? Qt::Key_Tab : Qt::Key_Backtab,
            fromQuit ? Qt::NoModifier : Qt::ShiftModifier);
      ASSERT_EQ(QApplication::focusWidget(), grid->View());
    }
    Press(way.cellKey, Qt::ControlModifier);
    ASSERT_EQ(Current(grid), At(grid, way.row, way.column));
    Press(way.key, way.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), way.reached) << NameOf(QApplication::focusWidget());
  }
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_P(ReportGridKeysTest, TheArrowsMoveBetweenCellsAndCtrlTabStaysInTheCell) {
  forms::BoundGrid* grid = Search(GetParam().opText, GetParam().grid);
  ASSERT_NO_FATAL_FAILURE(TabIntoGrid(grid));
  Press(Qt::Key_Home, Qt::ControlModifier);
  // Right to left: Left moves on to the next column.
  struct Step {
    Qt::Key key;
    int row, column;
  };
  for (const Step& step :
       {Step{Qt::Key_Down, 1, 0}, Step{Qt::Key_Left, 1, 1}, Step{Qt::Key_Left, 1, 2},
        Step{Qt::Key_Right, 1, 1}, Step{Qt::Key_Up, 0, 1}}) {
    Press(step.key);
    EXPECT_EQ(QApplication::focusWidget(), grid->View());
    EXPECT_EQ(Current(grid), At(grid, step.row, step.column));
  }
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
    Press(Qt::Key_Tab, modifiers);
    EXPECT_EQ(QApplication::focusWidget(), grid->View());
    EXPECT_EQ(Current(grid), At(grid, 0, 1));
    EXPECT_EQ(grid->View()->indexWidget(Current(grid)), nullptr) << "no editor opened";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportGridKeysTest,
    ::testing::Values(KindGrid{"Irrigation", "رى", &frmRep::DBGridIrr},
                      KindGrid{"Fertilization", "تسميد", &frmRep::DBGridFer},
                      KindGrid{"Caring", "عناية", &frmRep::DBGridCare},
                      KindGrid{"Protection", "وقاية", &frmRep::DBGridProtec},
                      KindGrid{"DiagnosisTreatment", "تشخيص و علاج", &frmRep::DBGridDiaTre},
                      KindGrid{"Harvest", "حصاد", &frmRep::DBGridHarv}),
    [](const ::testing::TestParamInfo<KindGrid>& kind) { return std::string(kind.param.name); });

// A cell being edited when Tab or Shift+Tab leaves the grid: what was typed is stored once, in
// the row the editor stood on, for the chosen farm; the other farms' rows stay as they were.
struct EditCase {
  const char* name;
  bool newLine;  // typed on the line for a new row, else on the first row shown
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool toQuit;  // Shift+Tab reaches Quit, Tab the first date box
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class ReportEditThenTabTest : public ReportKeyboardTest,
                              public ::testing::WithParamInterface<EditCase> {};

TEST_P(ReportEditThenTabTest, KeepsWhatWasTypedAndStoresItOnce) {
  const EditCase& c = GetParam();
  const std::string farm = "gid = 10 and did = 100 and fid = 1";
  Exec("create table writes (what TEXT)");
  Exec(
      "create trigger added after insert on harvest_op_table "
      "begin insert into writes values ('insert'); end");
  Exec(
      "create trigger changed after update on harvest_op_table "
      "begin insert into writes values ('update'); end");
  const auto others =
      guitest::StoredRows("select * from harvest_op_table where not (" + farm + ") order by rowid");

  forms::BoundGrid* grid = Search("حصاد", &frmRep::DBGridHarv);
  ASSERT_NO_FATAL_FAILURE(TabIntoGrid(grid));
  Press(c.newLine ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_Home);  // the remark, the row's first column
  const int row = Current(grid).row();
  ASSERT_EQ(Current(grid), At(grid, c.newLine ? grid->Model()->NewRowLine() : 0, 0));
  TypeKeys("جديد");  // the first letter opens the cell's editor
  ASSERT_NE(grid->View()->indexWidget(Current(grid)), nullptr) << "the cell is being edited";
  ASSERT_EQ(QApplication::focusWidget(), grid->View()->indexWidget(Current(grid)));
  Press(c.key, c.modifiers);

  EXPECT_EQ(QApplication::focusWidget(),
            c.toQuit ? static_cast<QWidget*>(form_->Quit) : static_cast<QWidget*>(form_->Date1))
      << NameOf(QApplication::focusWidget());
  EXPECT_EQ(grid->View()->indexWidget(At(grid, row, 0)), nullptr) << "the editor closed";
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(Cell(grid, row, "remark"), "جديد");
  EXPECT_EQ(Count("select count(*) from writes"), 1);
  EXPECT_EQ(Count("select count(*) from writes where what = '" +
                  std::string(c.newLine ? "insert" : "update") + "'"),
            1);
  EXPECT_EQ(Count("select hoid from harvest_op_table where remark = 'جديد' and " + farm),
            c.newLine ? 6 : 2);
  EXPECT_EQ(Count("select count(*) from harvest_op_table where remark = 'جديد'"), 1);
  EXPECT_EQ(
      guitest::StoredRows("select * from harvest_op_table where not (" + farm + ") order by rowid"),
      others);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReportEditThenTabTest,
    ::testing::Values(EditCase{"TabFromARow", false, Qt::Key_Tab, Qt::NoModifier, false},
                      EditCase{"ShiftTabFromARow", false, Qt::Key_Backtab, Qt::ShiftModifier, true},
                      EditCase{"TabFromTheNewLine", true, Qt::Key_Tab, Qt::NoModifier, false},
                      EditCase{"ShiftTabFromTheNewLine", true, Qt::Key_Backtab, Qt::ShiftModifier,
                               true}),
    [](const ::testing::TestParamInfo<EditCase>& c) { return std::string(c.param.name); });

// The database refuses the row: Tab out of the cell being edited tells the user why, stores
// nothing and leaves the user in the form.
TEST_F(ReportKeyboardTest, ARefusedCellIsToldWhenTabLeavesTheGrid) {
  Exec(
      "create trigger refuse before insert on harvest_op_table "
      "begin select raise(abort, 'injected'); end");
  const auto before = guitest::StoredRows("select * from harvest_op_table order by rowid");
  forms::BoundGrid* grid = Search("حصاد", &frmRep::DBGridHarv);
  ASSERT_NO_FATAL_FAILURE(TabIntoGrid(grid));
  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_Home);
  TypeKeys("جديد");
  ASSERT_NE(grid->View()->indexWidget(Current(grid)), nullptr);
  Press(Qt::Key_Tab);

  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_NE(dialogs_.Shown()[0].text.find("injected"), std::string::npos)
      << dialogs_.Shown()[0].text;
  EXPECT_EQ(guitest::StoredRows("select * from harvest_op_table order by rowid"), before);
  EXPECT_EQ(GridRows(grid), 3);
  EXPECT_EQ(grid->View()->indexWidget(Current(grid)), nullptr) << "the editor closed";
  // Back in the form from the message, the user is in the grid, on the cell, and Tab leaves.
  guitest::ActivateUnlessModal(form_.get());
  EXPECT_EQ(QApplication::focusWidget(), grid->View()) << NameOf(QApplication::focusWidget());
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form_->Date1) << NameOf(QApplication::focusWidget());
}

}  // namespace
}  // namespace reptest
