// The calendar speaks Arabic whatever the system's locale, and a screen reader names its parts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "platform/forms/controls.h"
#include "tests/support_gui/accessibility.h"

namespace {

const char* const kMonths[] = {"يناير", "فبراير", "مارس",  "أبريل",  "مايو",   "يونيو",
                               "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};

class CalendarTest : public ::testing::TestWithParam<QLocale::Language> {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(CalendarTest, ShowsArabicMonthAndDayNamesWithTheDigitsOfTheBoxes) {
  forms::Calendar calendar;
  calendar.SetValue(rt::Date{2024, 3, 15});
  // The month button and the menu of months it opens.
  auto* month = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text().toStdString(), "مارس");
  ASSERT_NE(month->menu(), nullptr);
  std::vector<std::string> months;
  for (QAction* item : month->menu()->actions()) months.push_back(item->text().toStdString());
  EXPECT_EQ(months, std::vector<std::string>(std::begin(kMonths), std::end(kMonths)));
  auto* year = calendar.findChild<QToolButton*>("qt_calendar_yearbutton");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->text().toStdString(), "2024");

  // The day headings, from Saturday, and the days.
  auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_NE(days, nullptr);
  const QAbstractItemModel* model = days->model();
  std::vector<std::string> headings;
  for (int column = 0; column < model->columnCount(); ++column) {
    headings.push_back(model->index(0, column).data().toString().toStdString());
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"س", "ح", "ن", "ث", "ر", "خ", "ج"}));
  bool fifteenth = false;
  for (int row = 1; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      fifteenth |= model->index(row, column).data().toString() == QLatin1String("15");
    }
  }
  EXPECT_TRUE(fifteenth) << "days are written in the boxes' digits";
}

INSTANTIATE_TEST_SUITE_P(SystemLocales, CalendarTest,
                         ::testing::Values(QLocale::C, QLocale::German, QLocale::English));

// The parts of a calendar a user reaches (a button, or a control that takes the focus) that a
// screen reader would announce without a name.
std::vector<std::string> UnnamedParts(const forms::Calendar& calendar) {
  std::vector<std::string> unnamed;
  for (QWidget* part : calendar.findChildren<QWidget*>()) {
    const bool reached =
        part->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(part) != nullptr;
    if (reached && part->isVisibleTo(&calendar) && guitest::AccessibleName(part).empty()) {
      unnamed.push_back(part->objectName().toStdString() + " (" + part->metaObject()->className() +
                        ")");
    }
  }
  return unnamed;
}

TEST(CalendarNames, NoPartAUserReachesIsUnnamedWhileTheDaysOrTheYearAreChosen) {
  forms::Calendar calendar;
  calendar.SetValue(rt::Date{2024, 3, 15});
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  EXPECT_EQ(guitest::AccessibleName(&calendar), "التقويم");
  struct Case {
    const char* part;
    const char* name;
  };
  const Case cases[] = {
      {"qt_calendar_prevmonth", "الشهر السابق"},  {"qt_calendar_nextmonth", "الشهر التالي"},
      {"qt_calendar_monthbutton", "مارس"},        {"qt_calendar_yearbutton", "2024"},
      {"qt_calendar_calendarview", "أيام الشهر"},
  };
  for (const Case& c : cases) {
    auto* part = calendar.findChild<QWidget*>(c.part);
    ASSERT_NE(part, nullptr) << c.part;
    EXPECT_EQ(guitest::AccessibleName(part), c.name) << c.part;
  }
  // The table of days is the program's table: its days named by their numbers.
  auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "أيام الشهر");
  EXPECT_EQ(UnnamedParts(calendar), std::vector<std::string>{});

  // A click on the year opens the box the year is typed into.
  QTest::mouseClick(calendar.findChild<QToolButton*>("qt_calendar_yearbutton"), Qt::LeftButton);
  auto* year = calendar.findChild<QSpinBox*>("qt_calendar_yearedit");
  ASSERT_NE(year, nullptr);
  ASSERT_TRUE(year->isVisible());
  EXPECT_EQ(guitest::AccessibleName(year), "السنة");
  EXPECT_EQ(UnnamedParts(calendar), std::vector<std::string>{});
}

}  // namespace
