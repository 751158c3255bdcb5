// A form opens inside its screen's available area, and every control of a form larger than
// that area can still be reached by the keyboard and the mouse.
#include <gtest/gtest.h>
#include <ostream>

#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "platform/forms/builders.h"
#include "platform/forms/form.h"
#include "platform/forms/menubar.h"
#include "platform/forms/screen_room.h"
#include "tests/support_gui/farm_forms.h"

namespace {

// A frame as a desktop's window manager draws it: a title bar and thin borders.
const QMargins kFrame(4, 30, 4, 4);

// A form of 600 x 450 pixels with a column of boxes down its right side and a row of buttons
// along its bottom, the last of them in its far corner.
struct BigForm {
  forms::Form form;
  std::vector<QWidget*> controls;
  explicit BigForm(bool withMenu = false) {
    form.setWindowTitle("نموذج كبير");
    form.SetBorder(forms::Border::FixedSingle, false, false);
    form.SetClientSizeTwips(9000, 6750);
    const forms::Style style;
    for (int row = 0; row < 10; ++row) {
      controls.push_back(forms::MakeTextBox(&form, "box" + std::to_string(row),
                                            {6000, 150 + row * 540, 2700, 330}, style));
    }
    for (int i = 0; i < 4; ++i) {
      controls.push_back(forms::MakeButton(&form, "button" + std::to_string(i), "زر",
                                           {6300 - i * 2100, 6150, 1500, 450}, style));
    }
    if (withMenu) {
      auto* bar = new forms::MenuBar(&form, style);
      bar->AddItem(bar->AddMenu("Menu1", "&ملف"), "Item1", "إنهاء");
    }
  }
  ~BigForm() { form.Unload(); }
  // The window with its frame around its client area, as the room's frame puts it.
  QRect Framed() const { return form.geometry().marginsAdded(kFrame); }
  // Whether the whole control can be seen in the form's window.
  bool InView(QWidget* control) const {
    QRect seen(control->mapTo(&form, QPoint(0, 0)), control->size());
    for (QWidget* up = control->parentWidget(); up != &form; up = up->parentWidget()) {
      seen &= QRect(up->mapTo(&form, QPoint(0, 0)), up->size());
    }
    return seen.size() == control->size();
  }
};

class ScreenFitTest : public ::testing::Test {
 protected:
  void TearDown() override { forms::SetScreenRoom(std::nullopt); }
  void Room(const QRect& available) { forms::SetScreenRoom(forms::ScreenRoom{available, kFrame}); }
};

TEST_F(ScreenFitTest, AFormThatFitsKeepsItsSizeAndItsControlsStayOnTheForm) {
  Room(QRect(0, 0, 1024, 768));
  BigForm f;
  ASSERT_TRUE(guitest::ShowActive(f.form));
  EXPECT_EQ(f.form.size(), QSize(600, 450));
  EXPECT_EQ(f.controls.back()->parentWidget(), &f.form) << "nothing scrolls";
  EXPECT_EQ(f.form.findChild<QScrollArea*>(), nullptr);
}

struct SmallRoom {
  const char* name;
  QRect available;
  QSize size;  // the client size the form takes, less the scroll bars it adds room for
  bool scrollsAcross;
  bool scrollsDown;
};

void PrintTo(const SmallRoom& c, std::ostream* os) { *os << c.name; }

class SmallRoomTest : public ScreenFitTest, public ::testing::WithParamInterface<SmallRoom> {};

TEST_P(SmallRoomTest, TheFormTakesTheRoomAndScrollsEveryControlIntoViewAsTheKeyboardReachesIt) {
  const SmallRoom& room = GetParam();
  Room(room.available);
  BigForm f;
  ASSERT_TRUE(guitest::ShowActive(f.form));
  EXPECT_TRUE(room.available.contains(f.Framed())) << "the window with its frame is on screen";
  // A form that scrolls one way only is made wider or higher by the other way's bar.
  const int bar = f.form.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize bars((room.scrollsDown && !room.scrollsAcross) ? bar : 0,
                   (room.scrollsAcross && !room.scrollsDown) ? bar : 0);
  EXPECT_EQ(f.form.size(), room.size + bars);
  auto* scroller = f.form.findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->horizontalScrollBar()->maximum() > 0, room.scrollsAcross);
  EXPECT_EQ(scroller->verticalScrollBar()->maximum() > 0, room.scrollsDown);

  // Tab goes through the controls in their order; each is in view when it has the focus.
  f.controls.front()->setFocus(Qt::TabFocusReason);
  for (QWidget* control : f.controls) {
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_TRUE(f.InView(control)) << control->objectName().toStdString();
    QTest::keyClick(control, Qt::Key_Tab);
  }
  // Given the focus by the program, the first box is scrolled back into view.
  f.controls.front()->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(f.InView(f.controls.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SmallRoomTest,
    ::testing::Values(
        // Too low: the form takes a vertical scroll bar's width more and scrolls down only.
        SmallRoom{"TooLow", QRect(0, 0, 1024, 300), QSize(600, 300 - 34), false, true},
        // Too narrow: it scrolls across only.
        SmallRoom{"TooNarrow", QRect(0, 0, 400, 768), QSize(400 - 8, 450), true, false},
        // Both, on a screen whose panel takes its top and left.
        SmallRoom{"TooSmall", QRect(40, 24, 400, 300), QSize(400 - 8, 300 - 34), true, true}),
    [](const auto& room) { return std::string(room.param.name); });

TEST_F(ScreenFitTest, TheWheelScrollsTheControlsOfAFormTooLowForTheScreen) {
  Room(QRect(0, 0, 1024, 300));
  BigForm f;
  ASSERT_TRUE(guitest::ShowActive(f.form));
  QWidget* last = f.controls.back();
  ASSERT_FALSE(f.InView(last));
  // The wheel turned over the form between its controls.
  auto* scroller = f.form.findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  QWidget* under = scroller->viewport();
  for (int turn = 0; turn < 10 && !f.InView(last); ++turn) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
  }
  EXPECT_TRUE(f.InView(last));
}

TEST_F(ScreenFitTest, TheMenuBarStaysAboveTheScrollingControlsAcrossTheWholeForm) {
  Room(QRect(0, 0, 400, 300));
  BigForm f(true);
  auto* bar = f.form.findChild<forms::MenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QPoint firstBox = f.controls.front()->pos();
  ASSERT_TRUE(guitest::ShowActive(f.form));
  EXPECT_EQ(bar->parentWidget(), &f.form);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, f.form.width(), bar->height()));
  auto* scroller = f.form.findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->y(), bar->height());
  f.controls.back()->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(f.InView(f.controls.back()));
  EXPECT_GE(f.controls.back()->mapTo(&f.form, QPoint(0, 0)).y(), bar->height());
  EXPECT_EQ(f.controls.front()->pos(), firstBox - QPoint(0, bar->height()))
      << "the controls keep their places below the bar";
}

TEST_F(ScreenFitTest, ATableLargerThanTheViewKeepsItsCurrentCellInViewAsTheArrowsMoveIt) {
  Room(QRect(0, 0, 400, 300));
  forms::Form form;
  form.setWindowTitle("جدول كبير");
  form.SetBorder(forms::Border::FixedSingle, false, false);
  form.SetClientSizeTwips(12300, 10500);
  // A table shown whole, as the climate grid is: it does not scroll itself.
  auto* table = new QTableWidget(20, 12, &form);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalHeader()->setDefaultSectionSize(60);
  table->verticalHeader()->setDefaultSectionSize(30);
  table->setGeometry(20, 20, 780, 660);
  ASSERT_TRUE(guitest::ShowActive(form));
  auto cellSeen = [&] {
    const QRect cell = table->visualRect(table->currentIndex());
    QRect seen(table->viewport()->mapTo(&form, cell.topLeft()), cell.size());
    for (QWidget* up = table->viewport(); up != &form; up = up->parentWidget()) {
      seen &= QRect(up->mapTo(&form, QPoint(0, 0)), up->size());
    }
    return seen.size() == cell.size();
  };
  table->setCurrentCell(0, 0);
  table->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(cellSeen());
  // Right to left: the next column is to the left.
  for (int col = 1; col < 12; ++col) {
    QTest::keyClick(table, Qt::Key_Left);
    ASSERT_EQ(table->currentColumn(), col);
    EXPECT_TRUE(cellSeen()) << "column " << col;
  }
  for (int row = 1; row < 20; ++row) {
    QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(table->currentRow(), row);
    EXPECT_TRUE(cellSeen()) << "row " << row;
  }
  form.Unload();
}

TEST_F(ScreenFitTest, AFormPlacedPartlyOffTheScreenIsMovedOntoIt) {
  const QRect available(0, 24, 1024, 744);
  Room(available);
  for (const QPoint designed : {QPoint(700, 500), QPoint(-50, 0), QPoint(100, 100)}) {
    BigForm f;
    f.form.move(designed);
    ASSERT_TRUE(guitest::ShowActive(f.form));
    EXPECT_TRUE(available.contains(f.Framed())) << designed.x() << ", " << designed.y();
    EXPECT_EQ(f.form.size(), QSize(600, 450));
    if (available.contains(QRect(designed, f.form.size()).marginsAdded(kFrame))) {
      EXPECT_EQ(f.form.pos(), designed) << "a form that is on the screen stays where it is";
    }
  }
}

}  // namespace
